#pragma once

#include <climits>
#include <string>

#include "engine/core/Collections.h"

class ShopCategoryConfig;

/// How a shop category is presented: whether its cell is shown, what covers its items and when it resets.
namespace ShopCategoryUIHelper {

/// What `GetTimeUntilReset` answers for a category without a reset countdown.
inline constexpr int NO_RESET = INT_MIN;

bool IsActiveShopCategory(const ShopCategoryConfig* category);
/// Seconds; `NO_RESET` without a countdown.
int GetTimeUntilReset(const ShopCategoryConfig* category);
/// Whether an overlay covers the category's items.
bool CanOverlayShopItems(const ShopCategoryConfig* category);
std::string GetOverlayShopItemsText(const ShopCategoryConfig* category);
StringMap<std::string> GetOverlayTextReplacementTexts(const std::string& categoryName);

} // namespace ShopCategoryUIHelper
