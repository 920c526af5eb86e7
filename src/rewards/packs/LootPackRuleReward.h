#pragma once

#include "rewards/loot/LootTableRuleRewards.h"

/// Rolls its rules in turn, for up to `maxRolls` passes, until they have given `packSize`; and each extra rule once.
class LootPackRuleReward : public LootTableRuleReward {
public:
    Sprite GetIcon() const override;

    /// What the extra rules gave, then what the pack gave.
    Rewards RollForDerivedRewards(int prestigeLevel, bool apply) const;
    Rewards RollForPack(int prestigeLevel, bool apply) const;
    Rewards RollForExtraRewards(int prestigeLevel, bool apply) const;
    const LootTableRules& GetExtraRewardRules() const;
    bool CanKeepRollingPack(double granted, int passes) const { return granted < packSize && passes < maxRolls; }
    /// A preview: the workers' resource and the least number of cards.
    Rewards GetPackDisplayRewards() const;

    double packSize = 1;
    RewardRuleConfigs extraRuleConfigs;

private:
    /// The application count is not used.
    bool Grant(const Application& application, Outcome& outcome) const override;
    /// Built from the configuration on first use.
    mutable std::optional<LootTableRules> m_extraRewardRules;
};
