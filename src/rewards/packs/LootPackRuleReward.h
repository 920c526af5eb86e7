#pragma once

#include "rewards/loot/LootTableRuleRewards.h"

/// Rolls its rules in turn, for up to `maxRolls` passes, until they have given `packSize`; and each extra rule once.
class LootPackRuleReward : public LootTableRuleReward {
public:
    /// The application count is not used.
    void Apply(int applicationCount = 1, bool displayMessage = false, Node* dooberOriginTransform = nullptr,
               int modifierIndex = 0) override;
    Sprite GetIcon() const override;

    /// What the extra rules gave, then what the pack gave.
    Rewards RollForDerivedRewards(int prestigeLevel, bool apply);
    Rewards RollForPack(int prestigeLevel, bool apply);
    Rewards RollForExtraRewards(int prestigeLevel, bool apply);
    const LootTableRules& GetExtraRewardRules();
    bool CanKeepRollingPack(double granted, int passes) const { return granted < packSize && passes < maxRolls; }
    /// A preview: the workers' resource and the least number of cards.
    Rewards GetPackDisplayRewards() const;

    double packSize = 1;
    RewardRuleConfigs extraRuleConfigs;

private:
    std::optional<LootTableRules> m_extraRewardRules;
};
