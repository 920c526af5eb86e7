#include "shop/views/ShopViewKinds.h"

#include "shop/config/IShopItemConfig.h"
#include "shop/config/ShopCategoryConfig.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopItemUIHelper.h"

// TODO(shop): the smart shop's timers, black market and sales, and the real-money items, as they come.
namespace ShopViewKinds {

bool HasTimePeriods(const IShopItemConfig& item) {
    return dynamic_cast<const ITimePeriodShopItemConfig*>(&item) != nullptr;
}

int GetCooldownPeriod(const IShopItemConfig& item) {
    const auto* timed = dynamic_cast<const ITimePeriodShopItemConfig*>(&item);
    return timed ? timed->GetCooldownPeriod() : 0;
}

int GetRemainingActiveTimer(const IShopItemConfig&) {
    return 0;
}

int GetRemainingCooldownTimer(const IShopItemConfig&) {
    return 0;
}

bool IsShownByActiveWindow(const IShopItemConfig&) {
    return false;
}

bool IsBlackMarketCard(const IShopItemConfig*) {
    return false;
}

int GetBlackMarketPurchaseCount(const IShopItemConfig&) {
    return 0;
}

int GetBlackMarketMaxPurchases(const IShopItemConfig&) {
    return 0;
}

bool IsBlackMarketCategory(const ShopCategoryConfig*) {
    return false;
}

bool IsWorkerUpgradeBundle(const IShopItemConfig*) {
    return false;
}

PurchaseStartConfirmDialog* StackBlackMarketConfirmDialog(bool hideCurrentDialog) {
    return ViewManager::instance().StackDialog<PurchaseStartConfirmDialog>(hideCurrentDialog);
}

ConfirmDialog* DisplayCrateConfirmDialog(const std::shared_ptr<IShopItemConfig>&, const ConfirmDialog::Options&, bool) {
    return nullptr;
}

bool IsDynamicSaleCategory(const ShopCategoryConfig*) {
    return false;
}

bool IsExactlyDynamicSaleCategory(const ShopCategoryConfig&) {
    return false;
}

int GetBundleNotifierDisplayCooldown(const ShopCategoryConfig*) {
    return 0;
}

std::shared_ptr<const SaleInfo> FindSale(const IShopItemConfig&) {
    return nullptr;
}

std::string GetStaticBundleRevealPrefabKey(const IShopItemConfig&) {
    return {};
}

std::string GetIAPBundleName(const IShopItemConfig*) {
    return {};
}

bool IsExactlyIAPRewardItem(const IShopItemConfig*) {
    return false;
}

Component* PopulateIAPBundleCostCell(Node* costPanel, const Template& cellPrefab, const std::string&) {
    ShopItemUIHelper::CanPopulateCostCell(costPanel, cellPrefab);
    return nullptr;
}

} // namespace ShopViewKinds
