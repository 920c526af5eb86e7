#pragma once

#include "rewards/loot/BaseLootTableRule.h"

class WorkerCardsRuleConfig : public BaseRewardRuleConfig {
public:
    std::shared_ptr<ILootTableRule> BuildRewardRule() const override;

    /// The workers of so many earlier prestige levels are offered too.
    int prestigeLevelPadding = 0;
    /// Files may hold it; it has no effect.
    float prestigeLevelPaddingOddsMultiplier = 0;
    /// The padding also reaches the coming levels.
    bool allowUpcomingPresigeLevels = false;
};

class WorkerCardsPrestigeMilestoneRewardRuleConfig : public WorkerCardsRuleConfig {
public:
    std::shared_ptr<ILootTableRule> BuildRewardRule() const override;

    /// Divides the largest loot to give the smallest.
    double minDivider = 0;
    /// Divides a worker's need to give the largest loot.
    double maxDivider = 0;
};

class WorkerOnPrestigeRewardRuleConfig : public BaseRewardRuleConfig {
public:
    std::shared_ptr<ILootTableRule> BuildRewardRule() const override;
};

class BaseWorkerCardLootTableRule : public BaseLootTableRule {
public:
    using BaseLootTableRule::BaseLootTableRule;

    NameAndAmount GetRewardNameAndAmount(const IReward& reward) const override;

protected:
    int GetSmallestLoot(const std::string& workerName, int prestigeLevel, double packRewardCap) const;
};

/// Offers the cards that this prestige level's automation needs beyond the earlier levels', until the rules have
/// granted as many. It does not look at the cards that the player holds.
class WorkerCardsLootTableRule : public BaseWorkerCardLootTableRule {
public:
    /// Cards by worker: `NO_NEED` when an earlier level asked as much, and 0 for a worker of the padding.
    using Needs = StringMap<int>;
    static constexpr int NO_NEED = -1;

    explicit WorkerCardsLootTableRule(const WorkerCardsRuleConfig& config);

    static Needs GetRewardCountsToGrantByWorker(int prestigeLevel);
    Needs GetRewardCountsToGrantByWorkerWithinPrestigeLevelPadding(int prestigeLevel) const;
    StringMap<double> GetCurrentMaxPossibleRewards() const override;

protected:
    LootOdds BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const override;
    LootOdds GetFallbackLootOdds(int prestigeLevel, double packRewardCap) const override;

private:
    static StringMap<int> GetCardsForAutomationByWorker(int prestigeLevel);
    float GetLootTableRuleOddsValue(int need, const Needs& needs) const;
    int GetMaxLootRewardAmount(const std::string& workerName, int need, int prestigeLevel) const;
    std::shared_ptr<ILoot> GetLootForRewardName(const std::string& workerName, int need, double packRewardCap,
                                                int prestigeLevel) const;

    int m_prestigeLevelPadding;
    bool m_allowUpcomingPresigeLevels;
};

/// The same in smaller portions, for quests.
class WorkerCardsPrestigeMilestonRewardRule : public WorkerCardsLootTableRule {
public:
    explicit WorkerCardsPrestigeMilestonRewardRule(const WorkerCardsPrestigeMilestoneRewardRuleConfig& config);

    double GetMinRewardAmount(const std::string& workerName, int prestigeLevel) const override;
    double GetMaxRewardAmount(const std::string& workerName, int prestigeLevel) const override;

private:
    double m_minDivider;
    double m_maxDivider;
};

/// Offers every worker whom an automation has needed so far, at equal odds and without end.
class WorkerOnPrestigeLootTableRule : public BaseWorkerCardLootTableRule {
public:
    using BaseWorkerCardLootTableRule::BaseWorkerCardLootTableRule;

protected:
    LootOdds BuildLootOddsConfigs(int prestigeLevel, double packRewardCap) const override;
};
