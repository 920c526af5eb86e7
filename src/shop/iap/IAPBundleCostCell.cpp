#include "shop/iap/IAPBundleCostCell.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/Label.h"
#include "shop/iap/IAPManager.h"

DESCRIBE(IAPBundleCostCell, BaseBehaviour, costText);

void IAPBundleCostCell::OnCreate() {
    Listen(IAPManager::lateInitialization, &IAPBundleCostCell::OnLateInitialization);
}

void IAPBundleCostCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    iapBundleName = data->iapBundleName;
    amount = IAPManager::instance().GetRealMoneyPrice(iapBundleName);
    Refresh();
}

void IAPBundleCostCell::Refresh() {
    if (data)
        SetText(costText.get(), IAPManager::instance().GetFormattedProductPrice(iapBundleName), true);
}
