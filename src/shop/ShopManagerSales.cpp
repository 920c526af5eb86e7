// The state of the timed sales that the shop keeps: the dynamic bundle in force and when it started, the day marks
// of the sale interstitials and their queues, all in the save of the current game mode.

#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "shop/ShopManager.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/models/SmartShopItemModels.h"
#include "state/user/UserManager.h"

void ShopManager::MarkDynamicSaleSeen() {
    UserManager::instance().SetTimer(LAST_SEEN_DYNAMIC_SALE_KEY, TimeManager::instance().GetServerTime());
}

std::string ShopManager::GetActiveDynamicBundleName() const {
    return UserManager::instance().GetTag(ACTIVE_DYNAMIC_SALE_BUNDLE_NAME);
}

void ShopManager::SetActiveDynamicBundleName(const std::string& bundleName) {
    UserManager::instance().SetTag(ACTIVE_DYNAMIC_SALE_BUNDLE_NAME, bundleName);
}

int ShopManager::GetStartActiveDynamicBundleTime() const {
    return UserManager::instance().GetTimer(ACTIVE_DYNAMIC_SALE_BUNDLE_TIMESTAMP);
}

void ShopManager::SetStartActiveDynamicBundleTime(int timestamp) {
    UserManager::instance().SetTimer(ACTIVE_DYNAMIC_SALE_BUNDLE_TIMESTAMP, timestamp);
}

bool ShopManager::HasActiveDynamicBundleExpired(const std::string& categoryName, const std::string& bundleName) const {
    const int start = GetStartActiveDynamicBundleTime();
    if (bundleName.empty() || bundleName != GetActiveDynamicBundleName() || start <= 0)
        return true;
    const auto category = std::dynamic_pointer_cast<DynamicShopCategoryConfig>(GetShopCategoryConfig(categoryName));
    const auto bundle = category ? category->GetDynamicSaleBundle(bundleName) : nullptr;
    return !bundle || int64_t{TimeManager::instance().GetServerTime()} - start >= bundle->duration;
}

void ShopManager::ResetDynamicBundles() {
    // Resetting removes items, so the categories are walked on a copy.
    for (const auto& category : ShopCategoryConfigs(m_shopCategoryConfigs))
        if (category && category->Is<DynamicShopCategoryConfig>())
            ResetDynamicBundle(category);
}

void ShopManager::ResetDynamicBundle(const std::shared_ptr<ShopCategoryConfig>& category) {
    if (!category)
        return;
    if (const auto* items = GetShopItemConfigsInCategory(category->name))
        for (const auto& item : ShopItemConfigs(*items))
            RemoveShopItemConfig(item);
    UserManager::instance().ResetSmartShopCategory(category->name);
    SetActiveDynamicBundleName({});
    SetStartActiveDynamicBundleTime(0);
}

namespace {

/// At most one item a day for each interstitial, and only while the shop lets them be shown.
void Queue(std::map<GameMode, std::shared_ptr<IShopItemConfig>>& queue, const std::shared_ptr<IShopItemConfig>& item,
           const char* dayMark) {
    ShopManager& shop = ShopManager::instance();
    UserManager& user = UserManager::instance();
    if (!item || user.GetFlag(dayMark) || !shop.SaleBundleInterstitialEnabled())
        return;
    user.SetFlag(dayMark, true);
    queue[GameModeRecord::current().gameMode] = item;
}

} // namespace

std::string ShopManager::NewBundleMark(const IShopItemConfig& item) {
    // A sale comes back under its name in each window; its start tells one window from the next.
    const auto window = std::dynamic_pointer_cast<TimedShopItemModel>(SmartShopSystemHelper::GetShopItemModel(item));
    return window ? fmt::format("{}@{}", item.GetName(), window->activeStartTimestamp) : item.GetName();
}

void ShopManager::QueueNewDynamicShopCategoryItemDialogForDisplay(
    const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    // The same window, built again at a later start or on a later day, is the offer the player has already seen.
    if (shopItemConfig && UserManager::instance().GetTag(LAST_NEW_BUNDLE_SHOWN) == NewBundleMark(*shopItemConfig))
        return;
    Queue(m_newDynamicBundleItemByCategory, shopItemConfig, DAILY_NEW_BUNDLE_DISPLAYED);
}

void ShopManager::QueueExpiredDynamicShopCategoryItemDialogForDisplay(
    const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    Queue(m_expiredDynamicBundleItemByCategory, shopItemConfig, DAILY_EXPIRED_BUNDLE_DISPLAYED);
}

bool ShopManager::GetDailyNewBundleDisplayedFlag() const {
    return UserManager::instance().GetFlag(DAILY_NEW_BUNDLE_DISPLAYED);
}

void ShopManager::SetDailyNewBundleDisplayedFlag(bool value) {
    UserManager::instance().SetFlag(DAILY_NEW_BUNDLE_DISPLAYED, value);
}

bool ShopManager::GetDailyExpiredBundleDisplayedFlag() const {
    return UserManager::instance().GetFlag(DAILY_EXPIRED_BUNDLE_DISPLAYED);
}

void ShopManager::SetDailyExpiredBundleDisplayedFlag(bool value) {
    UserManager::instance().SetFlag(DAILY_EXPIRED_BUNDLE_DISPLAYED, value);
}
