#pragma once

#include <optional>
#include <string>

#include "ui/dialogs/BaseDialog.h"

/// An empty dialog that opens the shop from within a flow of dialogs, and closes itself when the player is back where
/// the shop was opened, so that the dialog beneath it comes back there. The back key leaves the shop as it does without
/// a dialog.
class ShopScreenProxyDialog : public BaseDialog {
public:
    struct Options {
        /// Empty opens the shop at the top.
        std::string shopCategoryName;
        /// For the report of the visit: the view the player came from and its button. An empty origin stands for the
        /// view in front.
        std::string origin;
        std::string subNavElement;
    };

    void Populate(std::optional<Options> options);
    bool AnswerBackKey() override;

    const std::optional<Options>& options() const { return m_options; }
    bool hasLoadedShop = false;

protected:
    void OnUpdate() override;

private:
    std::optional<Options> m_options;
    /// The class of the screen beneath the shop, empty for the board.
    std::string m_openedOver;
};
