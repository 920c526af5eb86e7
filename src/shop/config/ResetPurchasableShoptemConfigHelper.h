#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "shop/config/PurchaseItemLimitResetConfig.h"

/// Keeps the purchase counts and times of limited things in the save of the current game mode, counts purchases,
/// resets the counts when a new window or refill period has begun, and answers whether one more purchase is allowed.
/// No key is built for an empty name: reads then give 0 and writes are skipped.
namespace ResetPurchasableShoptemConfigHelper {

inline constexpr const char* PURCHASE_COUNTER = "_purchase_counter";
inline constexpr const char* PURCHASE_REFILL_COUNTER = "_purchase_refill_counter";
inline constexpr const char* LAST_PURCHASE = "_last_purchase";
inline constexpr const char* FIRST_PURCHASE = "_first_purchased";

using Purchasable = IResetPurchasableShopItemConfig;
using OnPurchasableItemReset = std::function<void(const std::unordered_set<const Purchasable*>&)>;

/// Empty for an empty name.
std::string BuildPurchaseCounterLimitKey(const Purchasable& item);

int GetPurchaseCounter(const Purchasable& item);
void SetPurchaseCounter(const Purchasable& item, int value);
void IncrementPurchaseCounter(const Purchasable& item);

std::string GetLastPurchaseTimerKey(const Purchasable& item);
int GetLastPurchaseTimer(const Purchasable& item);
void SetLastPurchaseTimer(const Purchasable& item, int value);
std::string GetFirstPurchaseTimerKey(const Purchasable& item);
/// 0 while no refill period runs.
int GetFirstPurchaseTimer(const Purchasable& item);
void SetFirstPurchaseTimer(const Purchasable& item, int value);
std::string GetPurchaseRefillCounterKey(const Purchasable& item);
int GetPurchaseRefillCounter(const Purchasable& item);
void SetPurchaseRefillCounter(const Purchasable& item, int value);
void IncrementPurchaseRefillCounter(const Purchasable& item);

/// 0 while no refill period runs.
int GetTimeSinceFirstPurchase(const Purchasable& item);
/// Below 0 once the period is over and before the next reset.
int GetTimeRemainingUntilRefill(const Purchasable& item);
/// When the limit window in force ends, else the first end date still ahead among the item's conditions, else 0.
int GetEndPeriodTimestamp(const Purchasable& item);

/// Clears the purchase count once a window holds now that the last purchase lies outside of.
bool TryResetPurchaseCounter(const Purchasable& item);
/// Clears the refill count once the refill period is over, or at once when forced.
bool TryRefillPurchaseItemCounter(const Purchasable& item, bool force = false);
/// One of the two resets at most.
bool TryResetPurchaseCounters(const Purchasable& item);
/// After a completed purchase. Whether anything was counted.
bool TryIncrementPurchaseCounters(const Purchasable& item);
bool CanBePurchase(const Purchasable& item);
/// Each distinct entry once; the callback hears of those reset, when there are any.
void ResetPurchaseCounters(const std::vector<std::shared_ptr<Purchasable>>& items,
                           const OnPurchasableItemReset& callback = {});

} // namespace ResetPurchasableShoptemConfigHelper
