/*
 * Chooses what the shop's navigation button advertises and opens the shop at that offer.
 * TryHighlight tries the dynamic sale first and a free crate second, and hands the item it finds
 * to the matching Show method, which switches the button's nodes. Select later reads which offer
 * node is active, so the tap leads to what the player sees. displayType records the same choice
 * for the display name and the dynamic link, so nodes and displayType have to change together.
 */
#include "shop/views/ShopNavigationButton.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/time/TimeManager.h"
#include "shop/ShopManager.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopScreen.h"
#include "shop/views/ShopViewKinds.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE(ShopNavigationButton, BaseNavigationButton, icon, limitedTimeBundleDisplay, freeCrateDisplay, buttonBackground,
         highlightedButtonBackground, shopItemIcon, freeCrateIcon);

namespace {

// Takes the first match in the category's own order and skips null entries. The result is null
// when the category has no list or nothing in it qualifies, so callers must be ready for null.
std::shared_ptr<IShopItemConfig> FirstItemOf(const std::string& categoryName, bool freeOnly) {
    ShopManager& shop = ShopManager::instance();
    if (const auto* items = shop.GetShopItemConfigsInCategory(categoryName))
        for (const auto& item : *items)
            if (item && (!freeOnly || shop.IsFreeShopItem(item)))
                return item;
    return nullptr;
}

} // namespace

bool ShopNavigationButton::ShouldShowLimitedTimeBundle() {
    ShopManager& shop = ShopManager::instance();
    if (!shop.IsActiveShopCategory("DynamicSale"))
        return false;
    const auto category = shop.GetShopCategoryConfig("DynamicSale");
    // A null category, or one of another kind, yields 0 here, so the test below turns it away
    // without a separate null check.
    const int cooldown = ShopViewKinds::GetBundleNotifierDisplayCooldown(category.get());
    if (!ShopViewKinds::IsDynamicSaleCategory(category.get()) || cooldown <= 0)
        return false;
    const int lastSeen = UserManager::instance().GetTimer(ShopManager::LAST_SEEN_DYNAMIC_SALE_KEY);
    // Widening to 64 bits before the subtraction keeps it from overflowing an int. With a cooldown
    // of 3600 and a last view at 10000, the sale stays quiet at 13599 and is due at 13600.
    return int64_t{TimeManager::instance().GetServerTime()} - lastSeen >= cooldown;
}

BaseNavigationButton::Highlight ShopNavigationButton::TryHighlight() {
    if (ShouldShowLimitedTimeBundle()) {
        const auto bundle = FirstItemOf("DynamicSale", false);
        ShowLimitedTimeBundle(bundle.get());
        // A sale that is due but has no item ends the search with Nobody; the free crate is not
        // tried in its place.
        return bundle ? Highlight::Mine : Highlight::Nobody;
    }
    if (ShopManager::instance().IsFreeCrateAvailable()) {
        const auto crate = FirstItemOf("CharacterCrates", true);
        ShowFreeCrate(crate.get());
        return crate ? Highlight::Mine : Highlight::Nobody;
    }
    return Highlight::NotMine;
}

void ShopNavigationButton::ShowDefaultDisplay() {
    SetActive(icon.get(), true, true);
    SetActive(buttonBackground.get(), true, true);
    SetActive(limitedTimeBundleDisplay.get(), false, true);
    SetActive(freeCrateDisplay.get(), false, true);
    SetActive(highlightedButtonBackground.get(), false, true);
    displayType = DisplayType::Default;
}

// A null item leaves the nodes and displayType as they were, which is why TryHighlight can pass on
// its result unchecked.
void ShopNavigationButton::ShowLimitedTimeBundle(const IShopItemConfig* item) {
    if (!item)
        return;
    SetActive(icon.get(), false, true);
    SetActive(freeCrateDisplay.get(), false, true);
    SetActive(limitedTimeBundleDisplay.get(), true, true);
    SetActive(highlightedButtonBackground.get(), true, true);
    SetSprite(shopItemIcon, ShopItemUIHelper::GetIcon(item), true);
    SetActive(shopItemIcon, true, true);
    displayType = DisplayType::LimitedBundle;
}

void ShopNavigationButton::ShowFreeCrate(const IShopItemConfig* item) {
    if (!item)
        return;
    SetActive(icon.get(), false, true);
    SetActive(limitedTimeBundleDisplay.get(), false, true);
    SetActive(highlightedButtonBackground.get(), true, true);
    SetSprite(freeCrateIcon, ShopItemUIHelper::GetIcon(item), true);
    SetActive(freeCrateDisplay.get(), true, true);
    displayType = DisplayType::FreeCrate;
}

std::string ShopNavigationButton::GetDisplayName() const {
    switch (displayType) {
    case DisplayType::LimitedBundle:
        return "LimitedBundle";
    case DisplayType::FreeCrate:
        return "FreeCrate";
    default:
        return {};
    }
}

void ShopNavigationButton::Select() {
    BaseNavigationButton::Select();
    std::string category;
    // The sale is tested first, as in TryHighlight. With neither offer showing, the category stays
    // empty and the shop opens at its top.
    if (limitedTimeBundleDisplay && limitedTimeBundleDisplay->activeSelf())
        category = "DynamicSale";
    else if (freeCrateDisplay && freeCrateDisplay->activeSelf())
        category = "CharacterCrates";
    // The category is captured by value, so the callback does not depend on this function's local
    // still being there when the screen arrives.
    ViewManager::instance().LoadScreen<ShopScreen>([category](BaseScreen& screen) {
        if (auto* shop = dynamic_cast<ShopScreen*>(&screen))
            shop->MoveToShopCategory(category);
    });
}
