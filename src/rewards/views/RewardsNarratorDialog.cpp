/*
 * Shows granted rewards under a narrator's message, with one button that reads OK; the purchase
 * helper fills in the message and narrator, and Populate the rest.
 */
#include "rewards/views/RewardsNarratorDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "rewards/views/RewardCell.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(RewardsNarratorDialog, NarratorConfirmDialog, rewardCellLayout);

void RewardsNarratorDialog::Populate(std::shared_ptr<Options> options, const Rewards& rewards) {
    if (options) {
        // The options are changed before the base class receives them. The caller's own object is
        // modified.
        options->forceClose = true;
        options->cancelButtonText = LocalizationManager::instance().GetText("OK");
        options->cancelButtonBackgroundSprite = SpriteManager::instance().LoadSprite("ButtonGreen");
    }
    NarratorConfirmDialog::Populate(options);
    // The cells are filled even when the options are null.
    if (rewardCellLayout)
        rewardCellLayout->PopulateCells(rewards);
}

RewardsNarratorDialog* DialogHelper::DisplayPurchaseCompleteDialog(Rewards rewards) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText("AlertMessage_", "PurchaseComplete");
    options->narratorOptions = CommonNarrator::SAFFRON_NEUTRAL;
    return Display<RewardsNarratorDialog>(false, options, rewards);
}
