#include "shop/iap/IAPBundleCostCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "shop/iap/IAPManager.h"

DESCRIBE(IAPBundleCostCell, BaseBehaviour, costText);

void IAPBundleCostCell::OnCreate() {
    Listen(IAPManager::lateInitialization, &IAPBundleCostCell::OnLateInitialization);
}

void IAPBundleCostCell::Populate(std::shared_ptr<ICellData> cellData) {
    BaseCell::Populate(cellData);
    const auto* bundle = dynamic_cast<const CellData*>(cellData.get());
    if (!bundle)
        return;
    iapBundleName = bundle->iapBundleName;
    amount = IAPManager::instance().GetRealMoneyPrice(iapBundleName);
    ShowPrice();
}

// What the bundle cannot be bought for stands where its price would: a store that is not up has no price to show.
void IAPBundleCostCell::ShowPrice() {
    if (iapBundleName.empty())
        return;
    const IAPManager& iap = IAPManager::instance();
    const auto refusal = iap.QueryPurchase(iapBundleName);
    SetText(costText, refusal ? refusal->LocalizeTitle() : iap.GetFormattedProductPrice(iapBundleName), true);
}
