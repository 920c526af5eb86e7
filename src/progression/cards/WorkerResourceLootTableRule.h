#pragma once

#include "rewards/loot/BaseLootTableRule.h"

class WorkerResourceRuleConfig : public BaseRewardRuleConfig {
public:
    std::shared_ptr<ILootTableRule> BuildRewardRule() const override;

    /// How many times the need is offered in all.
    double resourceGrantMultiplier = 1;
    /// Without it the odds fall as the player holds more.
    bool ignoreResourcesInWallet = false;
};

/// Offers the resource that raises the workers to what this prestige level's automation needs, until the rules have
/// granted as much.
class WorkerResourceLootTableRule : public BaseLootTableRule {
public:
    explicit WorkerResourceLootTableRule(const WorkerResourceRuleConfig& config);

    NameAndAmount GetRewardNameAndAmount(const IReward& reward) const override;
    StringMap<double> GetCurrentMaxPossibleRewards() const override;
    /// The cost beyond what an earlier level asked; the whole cost when that asked as much.
    static StringMap<double> GetRewardCountsToGrantByWorker(int prestigeLevel);

protected:
    LootOdds BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const override;
    LootOdds GetFallbackLootOdds(int prestigeLevel, double packRewardCap) const override;

private:
    float GetLootTableRuleOddsValue(double total) const;

    double m_resourceGrantMultiplier;
    bool m_ignoreResourcesInWallet;
};
