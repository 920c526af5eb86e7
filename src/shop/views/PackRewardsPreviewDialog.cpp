#include "shop/views/PackRewardsPreviewDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "rewards/packs/PackRewards.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(PackRewardsPreviewDialog, ConfirmDialog, rewardIcon, resourcesRewardCellLayout, workersRewardCellLayout,
         chestPfxContainer);

void PackRewardsPreviewDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}
