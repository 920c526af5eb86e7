#pragma once

#include <string_view>

/// The names of the shop's categories. They are configuration keys and deep-link targets, compared exactly.
namespace ShopCategory {

inline constexpr const char* PREMIUM = "Premium";
inline constexpr const char* WORKERS = "Workers";
inline constexpr const char* BLACK_MARKET_WORKERS = "BlackMarket";
inline constexpr const char* DYNAMIC_SALE = "DynamicSale";
inline constexpr const char* HIDDEN = "Hidden";
inline constexpr const char* LOOT_CRATE = "CharacterCrates";
inline constexpr const char* TIME_WARP = "TimeWarp";
inline constexpr const char* SUBSCRIPTION = "Subscription";
inline constexpr const char* EVENT_PASS = "EventPass";
inline constexpr const char* EXPEDITION_BOOST = "Expedition";

/// Whether a deep link of this name leads into the shop screen.
bool Contains(std::string_view category);

} // namespace ShopCategory
