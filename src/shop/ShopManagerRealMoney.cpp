// The real-money road, which the purchase manager carries from the store's sheet to the grant.
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPShopItemConfig.h"

bool ShopManager::IsRealMoneyItem(const IShopItemConfig& item, std::string* bundleName) {
    const auto* realMoney = dynamic_cast<const IAPShopItemConfig*>(&item);
    // The name is written only on a match, so on false the caller's string keeps what it held; a
    // null pointer asks for the yes or no alone.
    if (realMoney && bundleName)
        *bundleName = realMoney->GetIAPBundleName();
    return realMoney != nullptr;
}

bool ShopManager::IsRealMoneyConverterItem(const IShopItemConfig& item) {
    return item.Is<IAPConverterShopItemConfig>();
}

void ShopManager::PurchaseIAP(const std::shared_ptr<IShopItemConfig>& shopItemConfig, OnPurchaseSuccess callback,
                              const std::string& context) {
    if (!shopItemConfig) {
        Log::Warning("Invalid item");
        return;
    }
    if (!CanPurchaseShopItem(shopItemConfig)) {
        Log::Warning("Cannot purchase item");
        return;
    }
    std::string bundleName;
    IsRealMoneyItem(*shopItemConfig, &bundleName);
    // Sent only after both checks have passed, so a refused item raises no start event, and before
    // the store is asked.
    DispatchPurchaseStartEvent(shopItemConfig);
    // The lambda holds the item and the callback by value, so both outlive this call while the
    // store is still working.
    IAPManager::instance().Purchase(bundleName, context, Guard([this, shopItemConfig, callback](const IAPPurchase&) {
                                        OnPurchaseIAPCompletedSuccess(shopItemConfig, callback);
                                    }),
                                    shopItemConfig);
}

void ShopManager::OnPurchaseIAPCompletedSuccess(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                                const OnPurchaseSuccess& callback) {
    DispatchPurchaseCompleteEvent(shopItemConfig);
    // The rewards are read now, at completion, not when the purchase began.
    if (callback && shopItemConfig)
        callback(shopItemConfig, shopItemConfig->GetRewards());
}
