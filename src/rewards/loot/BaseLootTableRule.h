#pragma once

#include <cfloat>

#include "rewards/loot/ILootTableRule.h"
#include "state/prerequisites/IPrerequisite.h"

/// A rule as a file holds it. A kind is a class under this one with a member table.
class BaseRewardRuleConfig : public Object {
public:
    virtual std::shared_ptr<ILootTableRule> BuildRewardRule() const = 0;

    /// The weight of each fallback entry.
    float fallbackOdds = 10;
    Prerequisites prereqs;
    // The bounds of one loot.
    double minRewardAmount = 1;
    double maxRewardAmount = DBL_MAX;
};

using RewardRuleConfigs = std::vector<std::shared_ptr<BaseRewardRuleConfig>>;

class BaseLootTableRule : public ILootTableRule {
public:
    explicit BaseLootTableRule(const BaseRewardRuleConfig& config);

    bool IsEnabled() const final;
    std::shared_ptr<LootTableConfig> GetLootTableConfig(int prestigeLevel, double packRewardCap) const final;
    std::shared_ptr<LootTableConfig> GetFallbackLootTableConfig(int prestigeLevel, double packRewardCap) const final;
    NameAndAmount GetRewardNameAndAmount(const IReward&) const override { return {}; }

    virtual double GetMinRewardAmount(const std::string& /*rewardName*/, int /*prestigeLevel*/) const {
        return minRewardAmount;
    }
    virtual double GetMaxRewardAmount(const std::string& /*rewardName*/, int /*prestigeLevel*/) const {
        return maxRewardAmount;
    }
    /// The most that the rule could give on the player's prestige level, by reward name.
    virtual StringMap<double> GetCurrentMaxPossibleRewards() const { return {}; }

    const float fallbackOdds;
    const Prerequisites prereqs;
    const double minRewardAmount;
    const double maxRewardAmount;

protected:
    virtual LootOdds BuildLootOddsConfigs(int /*prestigeLevel*/, double /*packRewardCap*/) const { return {}; }
    virtual LootOdds GetFallbackLootOdds(int /*prestigeLevel*/, double /*packRewardCap*/) const { return {}; }

    static double Capped(double amount, double packRewardCap) {
        return packRewardCap >= 1 ? std::min(amount, packRewardCap) : amount;
    }
    /// What the rules have granted of it on this prestige level.
    static double GetGrantedAmount(const std::string& rewardName);
    /// Warns of odds that are not above 0.
    static bool CheckOdds(float odds);

private:
    void ModifyLootOddsByShopItem(const LootOdds& entries) const;
};
