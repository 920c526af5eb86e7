#include "shop/views/PurchaseStartConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "rewards/views/RewardCell.h"
#include "ui/widgets/IconAndLabelBehaviour.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

DESCRIBE(PurchaseStartConfirmDialog, ConfirmDialog, costPanel, resourceCostCellPrefab, iAPBundleCostCellPrefab,
         iconAndLabelBehaviour, shopItemPrefab, message);
DESCRIBE(RewardBundlePurchaseConfirmDialog, PurchaseStartConfirmDialog, rewardCellLayout);

void PurchaseStartConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}

void PurchaseStartConfirmDialog::RefreshMessageText() {}

Template PurchaseStartConfirmDialog::GetShopItemPrefab(const IShopItemConfig&) const {
    return {};
}

void PurchaseStartConfirmDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
}

void RewardBundlePurchaseConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    PurchaseStartConfirmDialog::Populate(std::move(options));
}

namespace DialogHelper {

PurchaseStartConfirmDialog* DisplayPurchaseStartedConfirmDialog(std::shared_ptr<const IShopItemConfig>,
                                                                const std::string&, Action, bool, bool) {
    return nullptr;
}

ConfirmDialog* DisplayLootCratePurchaseStartDialog(std::shared_ptr<const IShopItemConfig>, const std::string&, Action,
                                                   bool, bool) {
    return nullptr;
}

} // namespace DialogHelper
