/*
 * Turns a rule into a loot table at the moment it is asked. The prerequisites are checked first,
 * then the derived class supplies the entries, and an empty list ends in a warning and null.
 * Entries of the regular table are reweighted by the smart shop before they are wrapped; fallback
 * entries keep the weights they were built with.
 */
#include "rewards/loot/BaseLootTableRule.h"

#include "engine/reflect/Describe.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardAmounts.h"
#include "rewards/loot/LootManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(BaseRewardRuleConfig, Object, fallbackOdds, prereqs, minRewardAmount, maxRewardAmount);
DESCRIBE_RANGE(BaseRewardRuleConfig, fallbackOdds, -FLT_MAX, RewardAmounts::MOST_ODDS);

BaseLootTableRule::BaseLootTableRule(const BaseRewardRuleConfig& config)
    : fallbackOdds(config.fallbackOdds), prereqs(config.prereqs), minRewardAmount(config.minRewardAmount),
      maxRewardAmount(config.maxRewardAmount) {}

bool BaseLootTableRule::IsEnabled() const {
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

std::shared_ptr<LootTableConfig> BaseLootTableRule::GetLootTableConfig(int prestigeLevel, double packRewardCap) const {
    // A disabled rule answers null without a warning, here and for its fallback.
    if (!IsEnabled())
        return nullptr;
    LootOdds entries = BuildLootOddsConfigs(prestigeLevel, packRewardCap);
    if (entries.empty()) {
        Log::Warning("{} rewards already granted; cannot build LootTableConfig", className());
        return nullptr;
    }
    ModifyLootOddsByShopItem(entries);
    return std::make_shared<LootTableConfig>(className() + "_LootTable", std::move(entries));
}

std::shared_ptr<LootTableConfig> BaseLootTableRule::GetFallbackLootTableConfig(int prestigeLevel,
                                                                               double packRewardCap) const {
    if (!IsEnabled())
        return nullptr;
    LootOdds entries = GetFallbackLootOdds(prestigeLevel, packRewardCap);
    if (entries.empty()) {
        Log::Warning("Failed to build fallback LootTableConfig; fallbackLoots is not set");
        return nullptr;
    }
    return std::make_shared<LootTableConfig>(className() + "_Fallback", std::move(entries));
}

void BaseLootTableRule::ModifyLootOddsByShopItem(const LootOdds& entries) const {
    for (const auto& entry : entries)
        if (const auto sample = entry->loot->GetReward())
            entry->modifier *=
                SmartShopSystemHelper::GetSmartLootOddModifierForReward(GetRewardNameAndAmount(*sample).name);
}

// Reads the statistic that LootManager::TryUpdateSmartLootData raises, through the same name
// function.
double BaseLootTableRule::GetGrantedAmount(const std::string& rewardName) {
    return StatisticManager::instance().GetStatisticPrestigeValue(
        LootManager::GetGrantedRewardStatisticName(rewardName));
}

// Odds of 0 and NaN fail as well as negative ones.
bool BaseLootTableRule::CheckOdds(float odds) {
    if (odds > 0)
        return true;
    Log::Warning("Failed to add LootOddsConfig odds; invalid value {}", odds);
    return false;
}
