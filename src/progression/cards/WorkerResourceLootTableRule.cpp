/*
 * Works out what the workers' required levels cost in the level-up resource and offers the part
 * that is not yet granted as loot. BuildLootOddsConfigs adds up the needs per worker, scales them,
 * subtracts the granted amount and puts one main entry ahead of the fallback. What the player
 * holds changes the odds but not the amount left.
 */
#include "progression/cards/WorkerResourceLootTableRule.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "framework/util/ConvertUtil.h"
#include "progression/cards/AutomationNeeds.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/loot/ResourceLoots.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(WorkerResourceRuleConfig, BaseRewardRuleConfig, resourceGrantMultiplier, ignoreResourcesInWallet);

namespace {

constexpr const char* RESOURCE = WorkerManager::LEVEL_UP_RESOURCE;

std::shared_ptr<ILoot> MakeLoot(double least, double most) {
    // Equal bounds, such as 1 and 1, become a fixed loot instead of a range.
    if (least < most)
        return std::make_shared<ResourceRangeLoot>(RESOURCE, least, most);
    return std::make_shared<ResourceLoot>(RESOURCE, least);
}

double GetCumulativeCost(const std::string& workerName, int level) {
    const WorkerManager& workers = WorkerManager::instance();
    // A level of 0 or less costs nothing, and no rarity is looked up for it.
    return level > 0 ? workers.GetCumulativeResourceCost(workers.GetWorkerRarity(workerName), level) : 0;
}

double Total(const StringMap<double>& amounts) {
    double total = 0;
    for (const auto& [worker, amount] : amounts)
        total += amount;
    return total;
}

} // namespace

std::shared_ptr<ILootTableRule> WorkerResourceRuleConfig::BuildRewardRule() const {
    return std::make_shared<WorkerResourceLootTableRule>(*this);
}

WorkerResourceLootTableRule::WorkerResourceLootTableRule(const WorkerResourceRuleConfig& config)
    : BaseLootTableRule(config), m_resourceGrantMultiplier(config.resourceGrantMultiplier),
      m_ignoreResourcesInWallet(config.ignoreResourcesInWallet) {}

ILootTableRule::NameAndAmount WorkerResourceLootTableRule::GetRewardNameAndAmount(const IReward& reward) const {
    const auto* resource = reward.As<ResourceReward>();
    return resource ? NameAndAmount{resource->resourceName, resource->amount} : NameAndAmount();
}

StringMap<double> WorkerResourceLootTableRule::GetRewardCountsToGrantByWorker(int prestigeLevel) {
    StringMap<double> needs;
    for (const auto& [worker, level] : AutomationNeeds::GetWorkerLevels(prestigeLevel)) {
        // The first entry of a worker counts; a repeat is logged and skipped so that it cannot
        // overwrite the need.
        if (needs.contains(worker)) {
            Log::Warning("Failed to get resources needed for worker {} duplicated entry", worker);
            continue;
        }
        const double cost = GetCumulativeCost(worker, level);
        const double previous =
            GetCumulativeCost(worker, AutomationNeeds::GetPreviousWorkerLevel(worker, prestigeLevel));
        // With a cost of 500 and an earlier cost of 200 the need is 300. With an earlier cost of
        // 500 or 700 it is the full 500, so the difference never becomes 0 or negative through the
        // earlier level.
        needs[worker] = previous < cost ? cost - previous : cost;
    }
    if (needs.empty())
        Log::Warning(
            "Failed to calculate delta cards needed since last automation level; resourcesToAutomateLevel is not set");
    return needs;
}

StringMap<double> WorkerResourceLootTableRule::GetCurrentMaxPossibleRewards() const {
    const auto needs = GetRewardCountsToGrantByWorker(PrestigeManager::instance().GetTotalPrestigeLevel());
    return needs.empty() ? StringMap<double>() : StringMap<double>{{RESOURCE, Total(needs)}};
}

float WorkerResourceLootTableRule::GetLootTableRuleOddsValue(double total) const {
    // Dividing only from 1 upwards avoids a division by 0 and odds inflated by a fraction. A total
    // of 600 gives 3 when 200 is held, and 600 when 0.5 is held or the wallet is ignored.
    const double held = m_ignoreResourcesInWallet ? 0 : ResourceManager::instance().GetResourceAmount(RESOURCE);
    return ConvertUtil::ToSingle(held >= 1 ? total / held : total);
}

LootOdds WorkerResourceLootTableRule::BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const {
    const double total = Total(GetRewardCountsToGrantByWorker(prestigeLevel)) * m_resourceGrantMultiplier;
    const double left = total - GetGrantedAmount(RESOURCE);
    const float odds = GetLootTableRuleOddsValue(total);
    // This returns before the fallback is added, so once the need is granted the rule offers
    // nothing at all.
    if (left <= 0 || !CheckOdds(odds))
        return {};
    // A maximum below 1 means no maximum. If the pack cap does not bite, 120.7 left gives 100
    // under a maximum of 100, and 120 under a maximum of 0.
    const double most =
        std::floor(Capped(maxRewardAmount >= 1 ? std::min(left, maxRewardAmount) : left, packRewardCap));
    LootOdds entries = GetFallbackLootOdds(prestigeLevel, packRewardCap);
    entries.insert(entries.begin(),
                   std::make_shared<LootOddsConfig>(odds, MakeLoot(Capped(minRewardAmount, packRewardCap), most)));
    return entries;
}

LootOdds WorkerResourceLootTableRule::GetFallbackLootOdds(int, double packRewardCap) const {
    // Covers the amounts up to the minimum at which the main entry starts: a minimum of 20 gives 1
    // to 20, unless the pack cap is lower.
    if (minRewardAmount > 0)
        return {std::make_shared<LootOddsConfig>(fallbackOdds, MakeLoot(1, Capped(minRewardAmount, packRewardCap)))};
    Log::Warning(
        "Failed to build fallback LootOddsConfig for loot table rule {}; minRewardAmountCap cannot be less than 0",
        className());
    return {};
}
