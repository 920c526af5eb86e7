#include "shop/views/PurchaseCompletedConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(PurchaseCompletedConfirmDialog, ConfirmDialog, rewardCellLayout);

void PurchaseCompletedConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}
