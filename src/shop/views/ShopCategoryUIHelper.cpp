/*
 * Answers how a category is to be presented, without keeping any state: each call asks the
 * managers anew, so a cell that refreshes gets the present answer. Visibility comes from the shop
 * and the items' prerequisites, the countdown from the daily reset, and the overlay from the
 * player's investments.
 */
#include "shop/views/ShopCategoryUIHelper.h"

#include "content/text/LocalizationManager.h"
#include "framework/util/TimeHelper.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "shop/ShopManager.h"
#include "shop/views/ShopViewKinds.h"
#include "state/prerequisites/PrerequisiteHelper.h"

namespace ShopCategoryUIHelper {

namespace {

constexpr std::string_view TIME_WARP = "TimeWarp";

/// A dynamic sale stays in view while it holds an item that is not timed and may be shown.
bool HasUntimedActiveItem(const ShopCategoryConfig& category) {
    const auto* items = ShopManager::instance().GetShopItemConfigsInCategory(category.name);
    if (!items)
        return false;
    // One fitting item is enough. An item with time periods does not count, even while one of its
    // periods is running.
    for (const auto& item : *items)
        if (item && !ShopViewKinds::HasTimePeriods(*item) &&
            PrerequisiteHelper::CheckPrerequisites(item->GetPrerequisites()))
            return true;
    return false;
}

} // namespace

// A category named "Hidden" stays out of view even if the manager calls it active. The manager's
// yes is enough for others; its no can still be overruled for a dynamic sale by an untimed item.
bool IsActiveShopCategory(const ShopCategoryConfig* category) {
    if (!category || category->name == "Hidden")
        return false;
    if (ShopManager::instance().IsActiveShopCategory(category->name))
        return true;
    return ShopViewKinds::IsDynamicSaleCategory(category) && HasUntimedActiveItem(*category);
}

// The black market alone has a countdown, and it runs to the daily reset. Callers should test for
// a value above zero, as NO_RESET is a large negative number.
int GetTimeUntilReset(const ShopCategoryConfig* category) {
    if (!ShopViewKinds::IsBlackMarketCategory(category))
        return NO_RESET;
    return TimeHelper::GetTimeRemainingUntilEvent(StatisticManager::instance().GetDailyResetTimer());
}

bool CanOverlayShopItems(const ShopCategoryConfig* category) {
    return category && category->name == TIME_WARP && !InvestmentManager::instance().HasMinimumAutomation();
}

std::string GetOverlayShopItemsText(const ShopCategoryConfig* category) {
    if (!category)
        return {};
    return LocalizationManager::instance().GetPrefixedText("ShopCategoryOverlayText_", category->name,
                                                           GetOverlayTextReplacementTexts(category->name));
}

// Fills the names of the active seller and collector into the TimeWarp text. One that is not
// active leaves its key out of the map, and other categories get an empty map.
StringMap<std::string> GetOverlayTextReplacementTexts(const std::string& categoryName) {
    StringMap<std::string> replacements;
    if (categoryName != TIME_WARP)
        return replacements;
    const InvestmentManager& investments = InvestmentManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    if (const auto seller = investments.GetActiveSellerConfig())
        replacements["seller"] = texts.GetPrefixedText("InvestmentName_", seller->name);
    if (const auto collector = investments.GetActiveCollectorConfig())
        replacements["collector"] = texts.GetPrefixedText("InvestmentName_", collector->name);
    return replacements;
}

} // namespace ShopCategoryUIHelper
