/*
 * Turns rule configurations into loot rules once, then rolls them as one combined table. Grant
 * passes the current total prestige level and a true `apply` to RollForDerivedRewards, which other
 * callers can run with values of their own.
 */
#include "rewards/loot/LootTableRuleRewards.h"

#include "engine/reflect/Describe.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"

DESCRIBE(LootTableRuleReward, BaseIndeterminateReward, ruleConfigs, maxRolls);
DESCRIBE(CombineLootTableRuleReward, LootTableRuleReward);
// Passes are rolled one by one; 0 or below rolls one rule.
DESCRIBE_RANGE(LootTableRuleReward, maxRolls, INT_MIN, RewardAmounts::MOST_DRAWS);

const LootTableRules& LootTableRuleReward::GetRewardRules() const {
    if (!m_ruleRewards) {
        // The built list is kept even when it is empty, so the warning comes once, and later edits
        // to `ruleConfigs` do not reach it.
        if (ruleConfigs.empty())
            Log::Warning("Failed to build reward rules for {}; ruleConfigs is not set", className());
        m_ruleRewards = BuildRules(ruleConfigs);
    }
    return *m_ruleRewards;
}

LootTableRules LootTableRuleReward::BuildRules(const RewardRuleConfigs& configs) {
    LootTableRules rules;
    // Null entries are left out, so a rule's index can differ from that of its config.
    for (const auto& config : configs)
        if (config)
            rules.push_back(config->BuildRewardRule());
    return rules;
}

int LootTableRuleReward::GetPrestigeLevel() {
    return PrestigeManager::instance().GetTotalPrestigeLevel();
}

bool CombineLootTableRuleReward::Grant(const Application&, Outcome& outcome) const {
    return Report(outcome, RollForDerivedRewards(GetPrestigeLevel(), true));
}

Rewards CombineLootTableRuleReward::RollForDerivedRewards(int prestigeLevel, bool apply) const {
    const LootTableRules& rules = GetRewardRules();
    Rewards rewards;
    // With `maxRolls` at 0 or below the loop does not run and the list stays empty.
    for (int roll = 0; roll < maxRolls; ++roll)
        RewardHelper::Append(rewards,
                             LootManager::instance().RollForRewardsOnCombinedRewardRules(rules, prestigeLevel, apply));
    return rewards;
}
