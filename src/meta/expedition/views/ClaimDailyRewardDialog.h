#pragma once

#include "ui/dialogs/ConfirmDialog.h"

/// Offers today's reward of the expedition. The back key leaves it open: the day is claimed through it.
class ClaimDailyRewardDialog : public ConfirmDialog {
public:
    bool IgnoresBackKey() const override { return true; }
};

namespace DialogHelper {

/// Over the expedition, which it hides.
ClaimDailyRewardDialog* DisplayClaimDailyRewardDialog(std::shared_ptr<ConfirmDialog::Options> options);

} // namespace DialogHelper
