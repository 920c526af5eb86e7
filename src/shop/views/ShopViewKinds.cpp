/*
 * Answers the shop views' questions about item and category kinds by testing their run-time types,
 * so that the views need not include the concrete classes. Most functions are a cast followed by
 * one read, with 0, false, null or an empty string when the kind does not fit. Those about an
 * item's sale first look up its category through ShopManager. No state is kept here; timers and
 * purchase counts come from SmartShopSystemHelper.
 */
#include "shop/views/ShopViewKinds.h"

#include "shop/config/IShopItemConfig.h"
#include "shop/config/ShopCategoryConfig.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopItemUIHelper.h"

#include "shop/ShopManager.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/iap/IAPBundleCostCell.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/interstitials/LootCratePurchaseStartDialog.h"
#include "shop/interstitials/SmartWorkerPurchaseStartConfirmDialog.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/SmartShopSaleConfigs.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"

namespace ShopViewKinds {

namespace {

// The returned pointer is into the object that `holder` owns, so the caller must keep `holder`
// alive for as long as it uses the result. It is null when the category is missing or of another
// kind.
const DynamicShopCategoryConfig* DynamicCategoryOf(const IShopItemConfig& item,
                                                   std::shared_ptr<ShopCategoryConfig>& holder) {
    holder = ShopManager::instance().GetShopCategoryConfig(item.GetCategory());
    return dynamic_cast<const DynamicShopCategoryConfig*>(holder.get());
}

} // namespace

bool HasTimePeriods(const IShopItemConfig& item) {
    return dynamic_cast<const ITimePeriodShopItemConfig*>(&item) != nullptr;
}

int GetCooldownPeriod(const IShopItemConfig& item) {
    const auto* timed = dynamic_cast<const ITimePeriodShopItemConfig*>(&item);
    return timed ? timed->GetCooldownPeriod() : 0;
}

int GetRemainingActiveTimer(const IShopItemConfig& item) {
    return SmartShopSystemHelper::GetRemainingActiveTimer(item);
}

int GetRemainingCooldownTimer(const IShopItemConfig& item) {
    return SmartShopSystemHelper::GetRemainingCooldownTimer(item);
}

bool IsShownByActiveWindow(const IShopItemConfig& item) {
    // The comparison is strict. A rest begun at 100 with a display at 200 gives true; a rest begun
    // at 300, or at exactly 200, gives false.
    return SmartShopSystemHelper::GetCoolddownStartTimestamp(item) <
           SmartShopSystemHelper::GetSmartDisplayTimestamp(item);
}

bool IsBlackMarketCard(const IShopItemConfig* item) {
    // Matches the exact class, so a type derived from it does not count. The null test must come
    // first, because typeid on a dereferenced null pointer throws.
    return item && typeid(*item) == typeid(SmartWorkerCardShopItemConfig);
}

int GetBlackMarketPurchaseCount(const IShopItemConfig& item) {
    return SmartShopSystemHelper::GetSmartShopItemPurchaseCount(item);
}

int GetBlackMarketMaxPurchases(const IShopItemConfig& item) {
    const auto* card = dynamic_cast<const SmartWorkerCardShopItemConfig*>(&item);
    // Unlike IsBlackMarketCard, this cast also accepts derived card types. An item of another kind
    // gives 0.
    return card ? card->maxPurchases : 0;
}

bool IsBlackMarketCategory(const ShopCategoryConfig* category) {
    // A cast of a null pointer is null, so a missing category simply answers false.
    return dynamic_cast<const SmartWorkerCardShopCategoryConfig*>(category) != nullptr;
}

bool IsWorkerUpgradeBundle(const IShopItemConfig* item) {
    return dynamic_cast<const WorkerUpgradeBundleShopItemConfig*>(item) != nullptr;
}

PurchaseStartConfirmDialog* StackBlackMarketConfirmDialog(bool hideCurrentDialog) {
    return ViewManager::instance().StackDialog<SmartWorkerPurchaseStartConfirmDialog>(hideCurrentDialog);
}

ConfirmDialog* DisplayCrateConfirmDialog(const std::shared_ptr<IShopItemConfig>& crate,
                                         const ConfirmDialog::Options& buttons, bool hideCurrentDialog) {
    // The cast shares ownership with `crate`. It gives null both for a null crate and for an item
    // that is no pack, and then no dialog opens.
    auto pack = std::dynamic_pointer_cast<PackRewardsShopItemConfig>(crate);
    if (!pack)
        return nullptr;
    auto options = std::make_shared<LootCratePurchaseStartDialog::Options>();
    // Assigns just the base part of the options, the buttons; the crate is the derived part and is
    // set separately.
    static_cast<ConfirmDialog::Options&>(*options) = buttons;
    options->shopItemConfig = std::move(pack);
    return DialogHelper::Display<LootCratePurchaseStartDialog>(hideCurrentDialog,
                                                               std::shared_ptr<ConfirmDialog::Options>(options));
}

bool IsDynamicSaleCategory(const ShopCategoryConfig* category) {
    return dynamic_cast<const DynamicShopCategoryConfig*>(category) != nullptr;
}

bool IsExactlyDynamicSaleCategory(const ShopCategoryConfig& category) {
    return typeid(category) == typeid(DynamicShopCategoryConfig);
}

int GetBundleNotifierDisplayCooldown(const ShopCategoryConfig* category) {
    const auto* dynamic = dynamic_cast<const DynamicShopCategoryConfig*>(category);
    // The navigation button takes 0 or less as "do not advertise", so a category of another kind
    // is never announced.
    return dynamic ? dynamic->bundleNotifierDisplayCooldown : 0;
}

std::shared_ptr<const SaleInfo> FindSale(const IShopItemConfig& item) {
    std::shared_ptr<ShopCategoryConfig> holder;
    const DynamicShopCategoryConfig* category = DynamicCategoryOf(item, holder);
    // The sale is looked up by the running bundle's name together with the item's name, so the
    // same item can have different terms from one bundle to the next.
    const auto sale = category ? category->GetSmartShopSaleConfig(ShopManager::instance().GetActiveDynamicBundleName(),
                                                                  item.GetName())
                               : nullptr;
    if (!sale)
        return nullptr;
    // The fields are copied out, so the result stays valid after the category held above is
    // released.
    auto info = std::make_shared<SaleInfo>();
    info->name = sale->name;
    info->revealPrefabKey = sale->revealPrefabKey;
    info->offerValue = sale->offerValue;
    // For other kinds of sale the list stays empty, even if the sale itself names items.
    if (dynamic_cast<const DynamicPriceSmartShopSaleConfig*>(sale.get()))
        info->includedShopItemNames = sale->includedShopItemNames;
    return info;
}

std::string GetStaticBundleRevealPrefabKey(const IShopItemConfig& item) {
    std::shared_ptr<ShopCategoryConfig> holder;
    const DynamicShopCategoryConfig* category = DynamicCategoryOf(item, holder);
    std::shared_ptr<StaticSaleBundleConfig> bundle;
    // The tests run from left to right: the lookup fills `bundle`, which is therefore checked
    // after it and before its key is read.
    return category && category->TryGetStaticBundleConfig(item, bundle) && bundle ? bundle->GetRevealPrefabKey()
                                                                                  : std::string();
}

std::string GetIAPBundleName(const IShopItemConfig* item) {
    const auto* iap = dynamic_cast<const IAPShopItemConfig*>(item);
    return iap ? iap->GetIAPBundleName() : std::string();
}

bool IsExactlyIAPRewardItem(const IShopItemConfig* item) {
    // Exact class again, with null ruled out before typeid.
    return item && typeid(*item) == typeid(IAPRewardShopItemConfig);
}

Component* PopulateIAPBundleCostCell(Node* costPanel, const Template& cellPrefab, const std::string& iapBundleName) {
    // The cell gets its own data object holding a copy of the name, so the caller's string need
    // not outlive the call.
    auto bundle = std::make_shared<IAPBundleCostCell::CellData>();
    bundle->iapBundleName = iapBundleName;
    return ShopItemUIHelper::PopulateCostCell<IAPBundleCostCell>(costPanel, cellPrefab, bundle);
}

} // namespace ShopViewKinds
