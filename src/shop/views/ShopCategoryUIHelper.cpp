#include "shop/views/ShopCategoryUIHelper.h"

namespace ShopCategoryUIHelper {

bool IsActiveShopCategory(const ShopCategoryConfig* category) {
    return category != nullptr;
}

int GetTimeUntilReset(const ShopCategoryConfig*) {
    return NO_RESET;
}

bool CanOverlayShopItems(const ShopCategoryConfig*) {
    return false;
}

std::string GetOverlayShopItemsText(const ShopCategoryConfig*) {
    return {};
}

StringMap<std::string> GetOverlayTextReplacementTexts(const std::string&) {
    return {};
}

} // namespace ShopCategoryUIHelper
