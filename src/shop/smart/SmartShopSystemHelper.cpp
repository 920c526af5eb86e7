/*
 * Holds the shared rules of generated shop items: building them by category, filling them from
 * templates, and reading and writing their saved models. An item holds no state of its own here;
 * its category and name lead to a model kept by the user manager, which carries the time stamps,
 * purchase count and reward names. A window runs from its start stamp, and a cooldown stamp later
 * than that closes it, whether set by a purchase or by the window's end. The remaining functions
 * name rewards, lower or raise loot odds by what is on offer, and convert rewards into a price.
 */
#include "shop/smart/SmartShopSystemHelper.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/Serializer.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "progression/cards/RandomWorkerCardRewards.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "shop/ShopManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/RewardCostConfig.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

namespace SmartShopSystemHelper {

namespace {

// Stamps and remaining times all use the server's clock, so their differences do not depend on the
// device's time.
int Now() {
    return TimeManager::instance().GetServerTime();
}

/// Times are added in 64 bits and brought back into the range of a stamp.
int Clamped(int64_t seconds) {
    return static_cast<int>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Null for an item without a window and cooldown; the pointer form of the cast makes this a plain
// test instead of an exception.
const ITimePeriodShopItemConfig* TimePeriodOf(const IShopItemConfig& item) {
    return dynamic_cast<const ITimePeriodShopItemConfig*>(&item);
}

// Null both when nothing is saved for the item and when its model is of another kind.
std::shared_ptr<TimedShopItemModel> TimedModelOf(const IShopItemConfig& item) {
    return std::dynamic_pointer_cast<TimedShopItemModel>(GetShopItemModel(item));
}

std::shared_ptr<PurchaseCounterShopItemModel> CounterModelOf(const IShopItemConfig& item) {
    return std::dynamic_pointer_cast<PurchaseCounterShopItemModel>(GetShopItemModel(item));
}

} // namespace

// The category's type picks the builder, and the sale builder runs only if nothing has been built
// yet. A category of neither type gets an empty list.
ShopItemConfigs BuildSmartShopItemConfigs(const SmartShopCategoryConfig& category) {
    ShopItemConfigs built;
    if (category.Is<SmartWorkerCardShopCategoryConfig>())
        built = BuildSmartWorkerCardShopItemConfigs(category);
    if (const auto* sale = category.As<DynamicShopCategoryConfig>(); sale && built.empty())
        built = BuildSmartSaleShopItemConfigs(*sale);
    return built;
}

// Fills gaps in `result` from the template, field by field. Both pointers must refer to objects
// that have the fields of `type`, since nothing checks the untyped pointers.
void ApplyTemplateValues(const TypeInfo* type, const void* templateItem, void* result) {
    if (!type) {
        Log::Warning("Cannot apply template values; fieldInfos is null.");
        return;
    }
    const Remapper copier;
    type->VisitFields(templateItem, result, [&](const Field& field, const void* from, void* to) {
        const ValueOps& ops = *field.ops;
        // A blank template field says nothing about the result, so it neither overwrites nor adds.
        if (ops.isBlank(from))
            return;
        // The type is checked as well as the name, because the casts below are valid only for a
        // Prerequisites field. Conditions are the one field that accumulates: the template's are
        // appended to the item's own.
        if (field.name == "prereqs" && ops.type == typeid(Prerequisites)) {
            const auto& conditions = *static_cast<const Prerequisites*>(from);
            auto& own = *static_cast<Prerequisites*>(to);
            own.insert(own.end(), conditions.begin(), conditions.end());
        } else if (ops.isBlank(to)) {
            // A value already set on the result wins over the template's.
            ops.copy(from, to, copier);
        }
    });
}

// Category and name together are the key, so both must be set on the item before it is looked up.
std::shared_ptr<SmartShopItemModel> GetShopItemModel(const IShopItemConfig& item) {
    return UserManager::instance().GetSmartShopItemModel(item.GetCategory(), item.GetName());
}

// A missing category or model ends in a warning and saves nothing, so callers may pass on the null
// that BuildShopItemModel returns for an item without rewards.
void RecordSmartShopItem(const std::string& shopCategory, std::shared_ptr<SmartShopItemModel> model,
                         bool createIfEmpty) {
    if (shopCategory.empty())
        return Log::Warning("Cannot record smart shop item data; shopCategory is not set");
    if (!model)
        return Log::Warning("Cannot record smart shop item data; shopItemModel is not set");
    UserManager::instance().TryUpdateSmartShopItemModels(shopCategory, std::move(model), createIfEmpty);
}

int GetSmartDisplayTimestamp(const IShopItemConfig& item) {
    const auto model = TimedModelOf(item);
    // The 0 for a missing model reads as "never started" in GetRemainingActiveTimer.
    return model ? model->activeStartTimestamp : 0;
}

void SetSmartDisplayTimestamp(const IShopItemConfig& item, int timestamp) {
    // Only an existing timed model can be stamped; unlike the cooldown setter, this one creates
    // none.
    if (const auto model = TimedModelOf(item))
        model->activeStartTimestamp = timestamp;
    else
        Log::Warning("Cannot set activeStartTimestamp; timedShopItemModel is not set " + item.GetName());
}

int GetCoolddownStartTimestamp(const IShopItemConfig& item) {
    const auto model = TimedModelOf(item);
    // The 0 for a missing model means that no cooldown has begun.
    return model ? model->cooldownTimestamp : 0;
}

void SetSmartCooldownTimestamp(const IShopItemConfig& item, int timestamp) {
    if (const auto model = TimedModelOf(item)) {
        model->cooldownTimestamp = timestamp;
    } else if (item.IsExactly<PackRewardsShopItemConfig>()) {
        // A crate is not generated, but keeps its cooldown among the generated items all the same.
        auto crate = std::make_shared<TimedShopItemModel>();
        crate->name = item.GetName();
        crate->cooldownTimestamp = timestamp;
        RecordSmartShopItem(item.GetCategory(), std::move(crate), true);
    } else {
        Log::Warning("Cannot set cooldownTimestamp; timedShopItemModel is not set " + item.GetName());
    }
}

// Seconds left in the window; it turns negative once the window has run out. Started at 1000 with
// a period of 600, it gives 100 at 1500 and -100 at 1700. It is 0 when there is no window, when it
// never started, or when a cooldown stamp later than the start has closed it.
int GetRemainingActiveTimer(const IShopItemConfig& item) {
    const auto* period = TimePeriodOf(item);
    const auto model = period ? TimedModelOf(item) : nullptr;
    if (!model || model->activeStartTimestamp <= 0 || model->activeStartTimestamp < model->cooldownTimestamp)
        return 0;
    return Clamped(int64_t{model->activeStartTimestamp} + period->GetActivePeriod() - Now());
}

// Seconds left to cool down, negative once over: a stamp of 1600 with a period of 300 gives 200 at
// 1700. Without a stamp it is 0.
int GetRemainingCooldownTimer(const IShopItemConfig& item) {
    const auto* period = TimePeriodOf(item);
    const int cooldown = period ? GetCoolddownStartTimestamp(item) : 0;
    if (cooldown <= 0)
        return 0;
    return Clamped(int64_t{cooldown} + period->GetCooldownPeriod() - Now());
}

// Items without a time period, and those that never began to cool down, count as expired.
bool HasCoolddownTimeExpired(const IShopItemConfig& item) {
    return !TimePeriodOf(item) || GetRemainingCooldownTimer(item) <= 0;
}

// This is more than a query: it also moves a timed item from its window into its cooldown and
// queues the expiry dialog. True means that the model may go, either because the cooldown is over
// or because the item's prerequisites no longer hold.
bool CanArchiveShopItemModel(const std::shared_ptr<IShopItemConfig>& item) {
    if (!item)
        return false;
    const auto* period = TimePeriodOf(*item);
    if (period) {
        const int display = GetSmartDisplayTimestamp(*item);
        // A cooldown stamp later than the start means that the window is closed, so only the
        // cooldown decides and the prerequisites are not looked at.
        if (display < GetCoolddownStartTimestamp(*item))
            return GetRemainingCooldownTimer(*item) <= 0;
        // Shown at 1000 for 600 seconds, the item gets the cooldown stamp 1600, even if this runs
        // later. The next call then finds 1000 below 1600 and takes the branch above, so the
        // dialog is not queued again for this window.
        if (GetRemainingActiveTimer(*item) <= 0) {
            // The window ended unbought: it cools down from its end, and stays on show meanwhile.
            SetSmartCooldownTimestamp(*item, Clamped(int64_t{display} + period->GetActivePeriod()));
            ShopManager::instance().QueueExpiredDynamicShopCategoryItemDialogForDisplay(item);
            return false;
        }
    }
    // Reached by items without a period and by those whose window is still running; they stay as
    // long as their prerequisites are met.
    if (PrerequisiteHelper::CheckPrerequisites(item->GetPrerequisites()))
        return false;
    if (period)
        ShopManager::instance().QueueExpiredDynamicShopCategoryItemDialogForDisplay(item);
    return true;
}

// Only worker card items of exactly this class are counted; any other item reports 0.
int GetSmartShopItemPurchaseCount(const IShopItemConfig& item) {
    if (!item.IsExactly<SmartWorkerCardShopItemConfig>())
        return 0;
    const auto model = CounterModelOf(item);
    return model ? model->purchaseCount : 0;
}

void ModifySmartShopItemPurchaseCount(const IShopItemConfig& item, int delta) {
    if (!item.IsExactly<SmartWorkerCardShopItemConfig>())
        return;
    // The sum is made in 64 bits and clamped, so the count stops at the limits of an int instead
    // of overflowing.
    if (const auto model = CounterModelOf(item))
        model->purchaseCount = Clamped(int64_t{model->purchaseCount} + delta);
    else
        Log::Warning("Cannot set purchaseCount; counterShopItemModel is not set for " + item.GetName());
}

// A null item is still counted, under "Purchase_unknown", but the steps that need an item are
// skipped.
void RecordSuccessPurchaseStats(const IShopItemConfig* item) {
    UserManager& user = UserManager::instance();
    const std::string counter = "Purchase_" + (item ? item->GetName() : std::string("unknown"));
    user.IncrementCounter(counter, GameMode::Default);
    // The second call names no mode and runs only outside the default mode, so a purchase made in
    // the default mode is counted once.
    if (GameModeRecord::current().gameMode != GameMode::Default)
        user.IncrementCounter(counter);
    if (!item)
        return;
    if (const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(item))
        ResetPurchasableShoptemConfigHelper::TryIncrementPurchaseCounters(*limited);
    // Buying closes the window early: with a start of 1000 and a purchase at 1200, the cooldown
    // stamp is the later one and the active timer reads 0 from then on.
    if (TimePeriodOf(*item))
        SetSmartCooldownTimestamp(*item, Now());
}

bool CanBeRepurchased(const IShopItemConfig& item) {
    const auto* purchasable = item.As<PurchasableShopItemConfig>();
    if (!purchasable)
        return false;
    // The exact type check makes the static cast valid. Worker card items decide by their own
    // rule; the others need both the rebuy flag and a cost.
    if (item.IsExactly<SmartWorkerCardShopItemConfig>())
        return static_cast<const SmartWorkerCardShopItemConfig&>(item).CanBeRepurchased();
    return purchasable->canRebuy && purchasable->GetCost() != nullptr;
}

// The modifiers of all matching saved models are multiplied together. With a modifier of 0.5, a
// reward found in two models gets 0.25. It is 1, no change, for an empty name or when no models
// are saved.
float GetSmartLootOddModifierForReward(const std::string& rewardName) {
    const auto* categories = rewardName.empty() ? nullptr : UserManager::instance().GetSmartShopItemModelsByCategory();
    if (!categories)
        return 1;
    std::vector<std::string> names{rewardName};
    // Rewards given by rarity are saved under the rarity's name, so a worker is also searched for
    // under its own rarity. A model holding both names counts twice.
    if (const auto worker = WorkerManager::instance().GetWorkerConfig(rewardName, true);
        worker && worker->rarity != WorkerRarity::None)
        names.push_back(EnumName(worker->rarity));

    float factor = 1;
    for (const std::string& name : names)
        for (const auto& [categoryName, models] : *categories) {
            const auto category = std::dynamic_pointer_cast<SmartShopCategoryConfig>(
                ShopManager::instance().GetShopCategoryConfig(categoryName));
            // Models can be saved under categories that are not generated, as for crates; these
            // have no loot modifier.
            if (!category)
                continue;
            for (const auto& [itemName, model] : models)
                if (model && model->rewardNames.contains(name))
                    factor *= category->lootModifier;
        }
    return factor;
}

std::string GetWorkerNameFromReward(const IReward& reward) {
    if (reward.Is<WorkerCardReward>() || reward.Is<WorkerCardRangeReward>())
        return dynamic_cast<const IWorkerCardReward&>(reward).GetWorkerName();
    return {};
}

std::string GetWorkerRarityFromReward(const IReward& reward) {
    // A rarity of None gives an empty name, so that it is never recorded as if it were a real
    // rarity.
    if (const auto* rarityReward = reward.As<BaseWorkerRarityCardReward>();
        rarityReward && rarityReward->rarity != WorkerRarity::None)
        return EnumName(rarityReward->rarity);
    return {};
}

// A specific worker's name takes precedence; the rarity is the fallback.
std::string GetNameFromWorkerNameOrRarityReward(const IReward& reward) {
    std::string name = GetWorkerNameFromReward(reward);
    return name.empty() ? GetWorkerRarityFromReward(reward) : name;
}

std::string GetNameFromResourceReward(const IReward& reward) {
    if (const auto* resource = dynamic_cast<const IResourceReward*>(&reward);
        resource && (reward.Is<ResourceReward>() || reward.Is<ResourceRangeReward>()))
        return resource->GetResourceName();
    return {};
}

std::string GetRewardName(const IReward& reward) {
    if (std::string name = GetNameFromWorkerNameOrRarityReward(reward); !name.empty())
        return name;
    // The type is tested again so that a resource reward with an empty name returns quietly and
    // does not reach the warning about unsupported types.
    if (reward.Is<ResourceReward>() || reward.Is<ResourceRangeReward>())
        return GetNameFromResourceReward(reward);
    Log::Warning("Cannot get reward name; " + reward.className() + " is not supported");
    return {};
}

// Null rewards are skipped, and so are indeterminate ones, which add nothing to the price. Without
// a cost config the sum is 0.
double CalculateRewardsCost(const Rewards& rewards, const RewardCostConfig* costConfig) {
    double cost = 0;
    for (const auto& reward : rewards) {
        if (!reward)
            continue;
        if (reward->Is<BaseIndeterminateReward>()) {
            Log::Warning("Cannot calculate reward cost; " + reward->className() +
                         " cannot be appreciate it correctly as extends BaseIndeterminateReward");
            continue;
        }
        // Both converters receive the reward, and one that does not handle its type contributes 0.
        cost += CalculateCostForWorkerReward(*reward, costConfig) + CalculateCostForResourceReward(*reward, costConfig);
    }
    return cost;
}

double CalculateCostForWorkerReward(const IReward& reward, const RewardCostConfig* costConfig) {
    if (!costConfig)
        return 0;
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(&reward);
    if (!cards) {
        Log::Warning("Failed to caculate cost for reward; reward does not implement interface IWorkerCardReward");
        return 0;
    }
    const WorkerRarity rarity = cards->GetWorkerRarity();
    // The cards are priced at the reward's MaxAmount. A reward without a definite rarity has no
    // rate to convert by and costs 0.
    return rarity == WorkerRarity::None ? 0 : costConfig->ConvertRewardCost(rarity, cards->MaxAmount());
}

double CalculateCostForResourceReward(const IReward& reward, const RewardCostConfig* costConfig) {
    const auto* resource = reward.As<ResourceReward>();
    return resource && costConfig ? costConfig->ConvertRewardCost(resource->resourceName, resource->amount) : 0;
}

// A sale category shows at most one item at a time, so the list has one entry or none.
ShopItemConfigs BuildSmartSaleShopItemConfigs(const DynamicShopCategoryConfig& category) {
    if (auto item = category.BuildShopItemConfig())
        return {std::move(item)};
    return {};
}

} // namespace SmartShopSystemHelper
