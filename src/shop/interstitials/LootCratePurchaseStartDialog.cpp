#include "shop/interstitials/LootCratePurchaseStartDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(LootCratePurchaseStartDialog, ConfirmDialog, shopItemIcon, featureRewardContainer, featurePackRollRewardPrefab,
         resourcesRewardCellLayout, workersRewardCellLayout, costPanel, resourceCostCellPrefab, iAPBundleCostCellPrefab,
         chestPfxContainer, tutorialPointerTarget);

void LootCratePurchaseStartDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}
