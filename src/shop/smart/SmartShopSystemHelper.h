#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "shop/config/IShopItemConfig.h"
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"

class BaseShopItemConfig;
class DynamicShopCategoryConfig;
class PurchaseCounterShopItemModel;
struct RewardCostConfig;
class SmartShopCategoryConfig;
class SmartShopItemModel;
class SmartWorkerCardShopItemConfig;
class WorkerConfig;
enum class WorkerRarity;

/// The shop's generated offers: it builds the items of the smart categories, keeps their saved models (filed by
/// category and item name in the save of the current mode), answers the timers of every item with a window and a
/// cooldown, and does the bookkeeping of every successful purchase. It holds no state of its own.
namespace SmartShopSystemHelper {

/// Empty when the category built nothing.
ShopItemConfigs BuildSmartShopItemConfigs(const SmartShopCategoryConfig& category);

/// Copies into `result` every field of `type` that is set in `templateItem` and not yet in `result`; conditions are
/// appended to those of `result`. Both are whole objects of that class.
void ApplyTemplateValues(const TypeInfo* type, const void* templateItem, void* result);

/// A new item seeded from the template's fields of class `TTemplate`: each field that the template sets and the new
/// item does not yet is copied, and the template's conditions are added to the item's. A template of another class
/// seeds nothing.
template <class T, class TTemplate = T>
std::shared_ptr<T> BuildShopItemFromTemplate(const IShopItemConfig* templateItem) {
    auto result = std::make_shared<T>();
    if (const auto* source = dynamic_cast<const TTemplate*>(templateItem))
        ApplyTemplateValues(TypeInfo::Find(typeid(TTemplate)), source, static_cast<TTemplate*>(result.get()));
    return result;
}

std::shared_ptr<SmartShopItemModel> GetShopItemModel(const IShopItemConfig& item);
/// Warns and stores nothing without a category or a model.
void RecordSmartShopItem(const std::string& shopCategory, std::shared_ptr<SmartShopItemModel> model,
                         bool createIfEmpty = false);

// The stamps and timers of an item with a window and a cooldown, in server seconds. An item without a saved timed
// model reads 0 throughout.

int GetSmartDisplayTimestamp(const IShopItemConfig& item);
void SetSmartDisplayTimestamp(const IShopItemConfig& item, int timestamp);
int GetCoolddownStartTimestamp(const IShopItemConfig& item);
/// A crate without a model gets one; any other item without a timed model only warns.
void SetSmartCooldownTimestamp(const IShopItemConfig& item, int timestamp);
/// Negative once the window has passed with no cooldown recorded; 0 without a window.
int GetRemainingActiveTimer(const IShopItemConfig& item);
/// Negative once the cooldown is over; 0 without a cooldown stamp.
int GetRemainingCooldownTimer(const IShopItemConfig& item);
/// True for an item without a window.
bool HasCoolddownTimeExpired(const IShopItemConfig& item);

/// Whether the upkeep removes the generated item now. A window that has just ended unbought instead gets its cooldown
/// stamped and the item queued for the "expired" interstitial.
bool CanArchiveShopItemModel(const std::shared_ptr<IShopItemConfig>& item);

/// Only for black-market items; 0 for others.
int GetSmartShopItemPurchaseCount(const IShopItemConfig& item);
void ModifySmartShopItemPurchaseCount(const IShopItemConfig& item, int delta);

/// After every successful purchase, of any road: the purchase counters, the limits, and the cooldown of a timed item.
void RecordSuccessPurchaseStats(const IShopItemConfig* item);
bool CanBeRepurchased(const IShopItemConfig& item);

/// The factor of a reward's loot odds: the `lootModifier` of a smart category once for every saved model of it that
/// offers the reward, or the worker's rarity; 1 when none does.
float GetSmartLootOddModifierForReward(const std::string& rewardName);

// The names under which saved models list the rewards they offer.

/// Empty, after a warning, for a kind of reward that has no such name.
std::string GetRewardName(const IReward& reward);
std::string GetWorkerNameFromReward(const IReward& reward);
/// Empty for a reward without a rarity.
std::string GetWorkerRarityFromReward(const IReward& reward);
std::string GetNameFromWorkerNameOrRarityReward(const IReward& reward);
std::string GetNameFromResourceReward(const IReward& reward);

// What rewards are worth in a cost resource. Randomized rewards are worth nothing.

double CalculateRewardsCost(const Rewards& rewards, const RewardCostConfig* costConfig);
double CalculateCostForWorkerReward(const IReward& reward, const RewardCostConfig* costConfig);
double CalculateCostForResourceReward(const IReward& reward, const RewardCostConfig* costConfig);

// The black market and the worker upgrade bundle.

ShopItemConfigs BuildSmartWorkerCardShopItemConfigs(const SmartShopCategoryConfig& category);
/// The black market's draw: its saved models, topped up to `count` by workers the player needs for automation.
std::vector<std::shared_ptr<PurchaseCounterShopItemModel>>
GetWorkerConfigsForBlackMarketShopItemConfigs(const std::vector<WorkerRarity>& rarities, int count);
/// Each rarity asked for (any, without a list) with the names of that rarity. `compare` orders the names of each.
std::map<WorkerRarity, std::vector<std::string>>
GroupAndSortWorkerNamesByRarity(const std::vector<std::string>& workerNames,
                                const std::optional<std::vector<WorkerRarity>>& rarities,
                                bool (*compare)(const std::string&, const std::string&) = nullptr);
/// The worker who lacks more cards for the level that automation asks of it goes first.
bool SortWorkerNamesForSmartWorkerShopItemConfigs(const std::string& first, const std::string& second);
/// Null for a worker at the level cap.
std::shared_ptr<WorkerUpgradeBundleShopItemConfig>
BuildWorkerUpgradeBundleShopItemConfig(const std::shared_ptr<const WorkerConfig>& workerConfig);

/// A list holding the category's current sale item, or an empty one.
ShopItemConfigs BuildSmartSaleShopItemConfigs(const DynamicShopCategoryConfig& category);

} // namespace SmartShopSystemHelper
