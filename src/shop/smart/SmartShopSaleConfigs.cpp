/*
 * Builds the item of a timed sale and the saved model that marks its window. The sale first works
 * out its base rewards, from a reward set or from what the player's workers lack for automation.
 * It then lays its own values over a template item, adds the included items and derives a price
 * from what everything is worth. For a window without a model, one is recorded under the category
 * and the sale's name, and the finished item may at last be converted to a real-money one. The
 * subclasses decide the rewards and the kind of model; the base class keeps the order of steps.
 */
#include "shop/smart/SmartShopSaleConfigs.h"

#include <algorithm>
#include <unordered_set>

#include "engine/reflect/Describe.h"
#include "framework/time/TimeManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/smart/DynamicShopItemConfigs.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/models/SmartShopItemModels.h"
#include "state/user/UserManager.h"

DESCRIBE(SmartShopSaleConfig, Object, name, prereqs, resourceNameCost, durationTime, cooldownTime, offerValue,
         localizationOverride, iapConverter, includedShopItemNames, revealPrefabKey, economyEventTypeOverride,
         economyEventContextOverride, economyEventSummaryOverride);
DESCRIBE(DynamicPriceSmartShopSaleConfig, SmartShopSaleConfig, rewardSet);
DESCRIBE(DynamicWorkerRewardSmartShopSaleConfig, DynamicPriceSmartShopSaleConfig, maxWorkers, minWorkerLevelDelta,
         addWorkersResources);

namespace {

// Looked up by name on each use, so the sale holds no pointer to another item; callers test the
// result for null.
std::shared_ptr<IShopItemConfig> FindShopItem(const std::string& itemName) {
    return ShopManager::instance().GetShopItemConfig(itemName);
}

} // namespace

// The rewards are worked out in full just to see whether there are some, and the included items
// are looked up only when there are none.
bool SmartShopSaleConfig::CanBuildNewShopItemConfig(const SmartShopItemModel* model) const {
    return !BuildBaseRewards(model).empty() || std::ranges::any_of(includedShopItemNames, [](const std::string& item) {
        return FindShopItem(item) != nullptr;
    });
}

std::shared_ptr<IShopItemConfig> SmartShopSaleConfig::BuildShopItemConfig(const std::string& categoryName,
                                                                          std::shared_ptr<SmartShopItemModel> model,
                                                                          const IShopItemConfig* templateItem) const {
    const Rewards rewards = BuildBaseRewards(model.get());
    if (rewards.empty() && includedShopItemNames.empty()) {
        // A window whose sale has neither rewards nor included items loses its saved model, so it
        // does not linger in the category.
        if (model)
            UserManager::instance().RemoveSmartShopItemModel(categoryName, model->name);
        return nullptr;
    }
    const auto built = BuildShopItemConfig(categoryName, rewards, templateItem);
    if (!built) {
        Log::Error("Failed to create DynamicRewardsShopItemConfig; dynamicRewardShopItem is not set");
        return nullptr;
    }
    // Recording happens before the conversion, because the model is made from the built item,
    // whose name and category are already set. A given model means that the window is open and
    // keeps its start time.
    if (!model)
        SmartShopSystemHelper::RecordSmartShopItem(categoryName, BuildShopItemModel(*built), true);

    // The pointer has the base type because the conversion may put an item of another class in its
    // place. If the conversion yields nothing, the item stays on sale at its resource price.
    std::shared_ptr<BaseShopItemConfig> item = built;
    if (iapConverter) {
        if (auto converted = iapConverter->ConvertToIAP(built, offerValue))
            item = std::move(converted);
        else
            Log::Warning("Failed to convert " + built->className() +
                         " to IAPConverterShopItemConfig; iAPConverterShopItemConfig is not set.");
    }
    item->economyEventContextOverride = "DynamicBundle";
    return item;
}

// Starts from the template, then overwrites a value only where the sale sets one: times from 1 up,
// an offer value from 2 up, and strings and prerequisites that are not empty. Anything else stays
// as the template left it. Null only for an empty category name.
std::shared_ptr<DynamicRewardsShopItemConfig>
SmartShopSaleConfig::BuildShopItemConfig(const std::string& categoryName, const Rewards& rewards,
                                         const IShopItemConfig* templateItem) const {
    if (categoryName.empty()) {
        Log::Error("Failed to create DynamicRewardsShopItemConfig; categoryName is not set");
        return nullptr;
    }
    auto item = SmartShopSystemHelper::BuildShopItemFromTemplate<DynamicRewardsShopItemConfig, DynamicShopItemConfig>(
        templateItem);
    item->name = name;
    item->category = categoryName;
    if (durationTime >= 1)
        item->durationTime = durationTime;
    if (cooldownTime >= 1)
        item->cooldownPeriod = cooldownTime;
    // The sale's conditions replace those taken from the template; the two lists are not merged.
    if (!prereqs.empty())
        item->prereqs = prereqs;
    if (offerValue >= 2)
        item->offerValue = offerValue;
    if (!localizationOverride.empty())
        item->localizationKeyOverride = localizationOverride;
    // Each pair joins a field of the item to the sale's override for it, so one loop applies the
    // same rule to all three.
    for (auto [field, value] : {std::pair{&item->economyEventTypeOverride, &economyEventTypeOverride},
                                {&item->economyEventContextOverride, &economyEventContextOverride},
                                {&item->economyEventSummaryOverride, &economyEventSummaryOverride}})
        if (!value->empty())
            *field = *value;
    // Names that match no shop item are passed over without a message.
    for (const std::string& included : includedShopItemNames)
        if (auto bundled = FindShopItem(included))
            item->SetBundleShopItemName(std::move(bundled));
    // AddBaseRewards keeps only its first list, so it is called at most once on this new item.
    if (!rewards.empty())
        item->AddBaseRewards(rewards);

    // A worth of 900 with an offer value of 3 gives a price of 300; with an offer value of 0 or 1
    // it stays 900. A worth of 1 or less leaves the template's cost untouched.
    if (const double cost = CalculateActualCost(rewards); cost > 1) {
        item->resourceCostName = resourceNameCost;
        item->resourceCostAmount = offerValue >= 2 ? cost / offerValue : cost;
    }
    return item;
}

// Without a conversion config for `resourceNameCost` the rewards count as 0. Included items that
// are missing, or whose cost is not a ResourceCost, add nothing.
double SmartShopSaleConfig::CalculateActualCost(const Rewards& rewards) const {
    const auto conversion = ShopManager::instance().GetRewardCostConfig(resourceNameCost);
    double cost = SmartShopSystemHelper::CalculateRewardsCost(rewards, conversion.get());
    for (const std::string& included : includedShopItemNames)
        if (const auto item = FindShopItem(included))
            if (const auto price = std::dynamic_pointer_cast<ResourceCost>(item->GetCost()))
                cost += price->GetAmount();
    return cost;
}

// Adds the names to those already in the model, which must not be null.
// GetSmartLootOddModifierForReward later searches them; rewards without a name are left out.
std::shared_ptr<SmartShopItemModel> SmartShopSaleConfig::NameRewards(std::shared_ptr<SmartShopItemModel> model,
                                                                     const IShopItemConfig& item) {
    for (const auto& reward : item.GetRewards())
        if (reward)
            if (std::string rewardName = SmartShopSystemHelper::GetRewardName(*reward); !rewardName.empty())
                model->rewardNames.insert(std::move(rewardName));
    return model;
}

// The model plays no part here: the rewards are read from the named set on every call.
Rewards DynamicPriceSmartShopSaleConfig::BuildBaseRewards(const SmartShopItemModel* /*model*/) const {
    return RewardHelper::GetRewardsFromRewardSet(rewardSet);
}

std::shared_ptr<SmartShopItemModel>
DynamicPriceSmartShopSaleConfig::BuildShopItemModel(const IShopItemConfig& item) const {
    if (item.GetRewards().empty())
        return nullptr;
    // A saved timed model is reused with its start time, so building again does not restart the
    // window. A missing model, or one of another type, is replaced by a new one that starts now.
    auto model = std::dynamic_pointer_cast<TimedShopItemModel>(SmartShopSystemHelper::GetShopItemModel(item));
    if (!model) {
        model = std::make_shared<TimedShopItemModel>();
        model->name = item.GetName();
        model->activeStartTimestamp = TimeManager::instance().GetServerTime();
    }
    return NameRewards(std::move(model), item);
}

Rewards DynamicWorkerRewardSmartShopSaleConfig::BuildBaseRewards(const SmartShopItemModel* model) const {
    // Rewards saved with the window win over a new calculation, so the offer does not shift when
    // the player levels up a worker while it runs.
    if (const auto* fixed = dynamic_cast<const DynamicRewardShopItemModel*>(model); fixed && !fixed->rewards.empty())
        return RewardHelper::CombineRewards(fixed->rewards);

    Rewards rewards = RewardHelper::GetRewardsFromRewardSet(rewardSet);
    // With `maxWorkers` below 1 the sale gives the reward set alone.
    if (maxWorkers >= 1) {
        const PrestigeManager& prestige = PrestigeManager::instance();
        const WorkerManager& workers = WorkerManager::instance();
        const int level = prestige.GetTotalPrestigeLevel();

        struct Behind {
            std::string worker;
            int current = 0;
            int required = 0;
        };
        std::vector<Behind> behind;
        // A worker may be listed more than once; the set lets only its first entry through, so its
        // cards are not granted twice.
        std::unordered_set<std::string> seen;
        for (const std::string& worker : prestige.GetAutomationWorkersInPrestigeLevel(level)) {
            // A worker with no assigned investment has no automation level to reach and is passed
            // over.
            const std::string investment = worker.empty() ? "" : workers.GetAssignedInvestmentName(worker);
            if (investment.empty() || !seen.insert(worker).second)
                continue;
            const int required = prestige.GetWorkerAutomationLevelRequirement(level, investment, worker);
            const int current = workers.GetWorkerLevel(worker);
            // The gap must exceed the delta: with a delta of 2, a worker at level 5 that needs 8
            // counts, while one at level 6 does not.
            if (int64_t{required} - current > minWorkerLevelDelta)
                behind.push_back({worker, current, required});
        }
        // The workers nearest to automating their investment first.
        InsertionSort(behind, [](const Behind& a, const Behind& b) {
            return int64_t{a.required} - a.current < int64_t{b.required} - b.current;
        });
        // Cutting comes after sorting, so the workers dropped are those furthest from their
        // required level.
        if (std::ssize(behind) > maxWorkers)
            behind.resize(maxWorkers);

        double resource = 0;
        for (const Behind& entry : behind) {
            // The grant covers the levels between current and required: with totals of 100 and 340
            // cards for them it is 240. Only levels count here; cards in hand are not deducted.
            rewards.push_back(std::make_shared<WorkerCardReward>(
                entry.worker, workers.GetCumulativeCardsForLevel(entry.required) -
                                  workers.GetCumulativeCardsForLevel(entry.current)));
            if (addWorkersResources) {
                const WorkerRarity rarity = workers.GetWorkerRarity(entry.worker);
                resource += workers.GetCumulativeResourceCost(rarity, entry.required) -
                            workers.GetCumulativeResourceCost(rarity, entry.current);
            }
        }
        // The resource for all chosen workers is summed into a single reward, and none is added
        // when the sum is 0.
        if (!behind.empty() && resource > 0 && addWorkersResources)
            rewards.push_back(std::make_shared<ResourceReward>(WorkerManager::LEVEL_UP_RESOURCE, resource));
    }
    return RewardHelper::CombineRewards(rewards);
}

// Works like the base version, but with a model type that can also hold the rewards which
// BuildBaseRewards looks for first.
std::shared_ptr<SmartShopItemModel>
DynamicWorkerRewardSmartShopSaleConfig::BuildShopItemModel(const IShopItemConfig& item) const {
    const Rewards rewards = item.GetRewards();
    if (rewards.empty())
        return nullptr;
    auto model = std::dynamic_pointer_cast<DynamicRewardShopItemModel>(SmartShopSystemHelper::GetShopItemModel(item));
    if (!model) {
        model = std::make_shared<DynamicRewardShopItemModel>();
        model->name = name;
        model->activeStartTimestamp = TimeManager::instance().GetServerTime();
    }
    model->rewards = rewards;
    return NameRewards(std::move(model), item);
}
