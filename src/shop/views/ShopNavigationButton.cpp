#include "shop/views/ShopNavigationButton.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"

DESCRIBE(ShopNavigationButton, BaseNavigationButton, icon, limitedTimeBundleDisplay, freeCrateDisplay, buttonBackground,
         highlightedButtonBackground, shopItemIcon, freeCrateIcon);

BaseNavigationButton::Highlight ShopNavigationButton::TryHighlight() {
    return Highlight::NotMine;
}

void ShopNavigationButton::ShowDefaultDisplay() {}

void ShopNavigationButton::ShowLimitedTimeBundle(const IShopItemConfig*) {}

void ShopNavigationButton::ShowFreeCrate(const IShopItemConfig*) {}

std::string ShopNavigationButton::GetDisplayName() const {
    return {};
}

void ShopNavigationButton::Select() {
    BaseNavigationButton::Select();
}

bool ShopNavigationButton::ShouldShowLimitedTimeBundle() {
    return false;
}
