/*
 * Shows the daily claim as a confirm dialog whose texts and accept callback come from the caller's
 * options.
 */
#include "meta/expedition/views/ClaimDailyRewardDialog.h"

#include "engine/scene/ViewBinding.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(ClaimDailyRewardDialog, ConfirmDialog);

ClaimDailyRewardDialog* DialogHelper::DisplayClaimDailyRewardDialog(std::shared_ptr<ConfirmDialog::Options> options) {
    return DisplayWithButtons<ClaimDailyRewardDialog>(options, {}, true, "claim daily reward");
}
