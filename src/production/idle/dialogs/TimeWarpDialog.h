#pragma once

#include "ui/dialogs/ConfirmDialog.h"

/// Sells one time warp of the shop from the board. It stays open until the purchase has succeeded.
class TimeWarpDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        std::string timeWarpShopItemName;
    };

    void Populate(std::shared_ptr<Options> options);
    void OnAcceptButtonClick() override;

    /// What the time warp would give.
    Ref<Label> rewardText;
};

namespace DialogHelper {

/// Hides the dialog on top. Null while the town does not earn by itself.
TimeWarpDialog* DisplayTimeWarpDialog(std::string timeWarpShopItemName);

} // namespace DialogHelper
