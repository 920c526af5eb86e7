/*
 * Completes the base dialog with the title, the item and the rewards of a purchase, taken from its
 * own kind of options.
 */
#include "shop/views/PurchaseCompletedConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(PurchaseCompletedConfirmDialog, ConfirmDialog, rewardCellLayout);

void PurchaseCompletedConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    const auto* own = dynamic_cast<const Options*>(options.get());
    // Plain options end here: the base part is filled, but the item, the rewards and the trigger
    // source stay untouched.
    if (!own)
        return Log::Warning("Cannot set rewards; options is not of type Options");
    if (own->titleText)
        SetTitleText(*own->titleText);
    shopItemConfig = own->shopItemConfig;
    if (rewardCellLayout)
        rewardCellLayout->PopulateCells(own->rewards, false);
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource("PurchaseCompletedConfirmDialog", true);
}
