#include "shop/interstitials/SmartWorkerPurchaseStartConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "progression/workers/WorkerManager.h"

DESCRIBE(SmartWorkerPurchaseStartConfirmDialog, PurchaseStartConfirmDialog, workerCellPrefab);

void SmartWorkerPurchaseStartConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    PurchaseStartConfirmDialog::Populate(std::move(options));
    // The worker's unlock or upgrade is shown once this dialog closes, and leads back to the screen in front.
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className(), true);
}

Template SmartWorkerPurchaseStartConfirmDialog::GetShopItemPrefab(const IShopItemConfig& /*item*/) const {
    return workerCellPrefab;
}
