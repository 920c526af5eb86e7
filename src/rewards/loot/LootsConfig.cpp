/*
 * Looks up configured rewards by investment type, prestige level or pack name; nothing is rolled
 * or granted here. The level look-ups share ForLevel, which falls back to lower levels, whereas
 * investment types and pack names need an exact key. A miss is logged and answered with null or an
 * empty list.
 */
#include "rewards/loot/LootsConfig.h"

#include "engine/reflect/Describe.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/packs/PackRewards.h"
#include "state/models/InvestmentType.h"

DESCRIBE(LootsConfig, void, lootTableNameFallback, lootTables, investmentPurchaseReward, prestigeMilestones,
         softWallMilestones, prestigeChestName, onPrestigeRewards, packRewards);

namespace {

/// The entry of the highest level up to `level` that has one.
template <class Value>
Value ForLevel(const std::map<int, Value>& byLevel, int level, std::string_view what, std::string_view field) {
    // upper_bound finds the first key above `level`, and the reverse iterator starts just before
    // it: with keys 1, 5 and 10, level 7 starts at 5 and goes down to 1 if 5 holds nothing. Level
    // 0 starts at rend and finds nothing.
    for (auto entry = std::make_reverse_iterator(byLevel.upper_bound(level)); entry != byLevel.rend(); ++entry)
        if (entry->second)
            return entry->second;
    if (byLevel.empty())
        Log::Warning("Failed to get {}; {} is not set", what, field);
    else
        Log::Warning("Failed to get {}; missing data for prestige level {}", what, level);
    return {};
}

} // namespace

std::shared_ptr<IReward> LootsConfig::GetInvestmentPurchaseReward(InvestmentType type) const {
    auto reward = ValueOr(investmentPurchaseReward, type);
    if (investmentPurchaseReward.empty())
        Log::Warning("Failed to get IReward; investmentPurchaseReward is not set");
    else if (!reward)
        Log::Warning("Failed to get IReward; missing data for investment type {}", type);
    return reward;
}

std::shared_ptr<IReward> LootsConfig::GetPrestigeMilestoneReward(int prestigeLevel) const {
    const auto level = PrestigeManager::instance().GetLevelConfig(prestigeLevel);
    // A level without a config counts as an ordinary one. A soft wall does not fall back to
    // `prestigeMilestones`, so its reward can be null.
    if (!level || !level->isSoftWall)
        return ForLevel(prestigeMilestones, prestigeLevel, "IReward", "prestigeMilestones");
    if (!softWallMilestones)
        Log::Warning("Failed to get IReward; missing data for soft wall level");
    return softWallMilestones;
}

Rewards LootsConfig::GetOnPrestigeDerivedReward(int prestigeLevel) const {
    // An optional that holds an empty list counts as found: it ends the search, and the level pays
    // nothing.
    return ForLevel(onPrestigeRewards, prestigeLevel, "list of IReward", "onPrestigeRewards").value_or(Rewards());
}

std::shared_ptr<PackRewards> LootsConfig::GetPackRewardsWithName(const std::string& name) const {
    if (name.empty()) {
        Log::Warning("Failed to get PackRewards; name is not set");
        return nullptr;
    }
    auto pack = ValueOr(packRewards, name);
    if (!pack)
        Log::Warning("Failed to get PackRewards; data is not set for {}", name);
    return pack;
}
