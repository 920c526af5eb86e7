#pragma once

#include "rewards/BaseIndeterminateReward.h"
#include "rewards/loot/BaseLootTableRule.h"

/// A reward that owns loot rules. By itself it grants nothing.
class LootTableRuleReward : public BaseIndeterminateReward {
public:
    /// Built on first use.
    const LootTableRules& GetRewardRules() const;

    RewardRuleConfigs ruleConfigs;
    int maxRolls = 1;

protected:
    static LootTableRules BuildRules(const RewardRuleConfigs& configs);
    static int GetPrestigeLevel();

private:
    /// Built from the configuration on first use.
    mutable std::optional<LootTableRules> m_ruleRewards;
};

/// `maxRolls` rolls of one table made of all its rules' entries, whatever the application count.
class CombineLootTableRuleReward : public LootTableRuleReward {
public:
    Rewards RollForDerivedRewards(int prestigeLevel, bool apply) const;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
