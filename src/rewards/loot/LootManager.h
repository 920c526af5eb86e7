#pragma once

#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"
#include "rewards/loot/ILootTableRule.h"

class PackRewards;
struct LootsConfig;
enum class InvestmentType;

/// Rolls loot tables and rules, and knows the rewards of milestones. With `apply` a rolled reward is granted once,
/// without a message. A roll that fails logs why, and gives nothing.
class LootManager : public BaseManager<LootManager> {
public:
    using Table = std::shared_ptr<LootTableConfig>;

    static constexpr const char* LOOT_TABLE_RULE_REWARD_PREFIX = "LootTableRuleReward_";

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    /// The current game mode's, loaded on first use.
    std::shared_ptr<LootsConfig> GetConfig();

    std::shared_ptr<IReward> GetInvestmentPurchaseMilestoneReward(InvestmentType type);
    std::shared_ptr<IReward> GetPrestigeMilestoneReward(int prestigeLevel);
    Rewards GetOnPrestigeReward(int prestigeLevel);
    Template GetPrestigeChestPrefab();
    std::shared_ptr<PackRewards> GetPackRewardsWithName(const std::string& name);

    // Tables: LootManagerTables.cpp

    Table GetLootTableConfig(const std::string& lootTableName) const;
    /// Whether any entry has a loot that has not run out.
    static bool IsLootTableValid(const Table& table);
    bool IsLootTableValid(const std::string& lootTableName) const {
        return IsLootTableValid(GetLootTableConfig(lootTableName));
    }
    /// A new table of the valid entries; null when there are none.
    static Table GetValidLootTableConfig(const Table& table);

    /// The roll, and with `apply` its grant; nothing when the roll fails or its grant is refused. Without `apply` the
    /// grant stands for the reward rolled.
    std::optional<RewardGrant> RollForGrant(const Table& table, bool apply, int modifierIndex = 0) const;
    std::optional<RewardGrant> RollForGrant(const std::string& lootTableName, bool apply, int modifierIndex = 0) const;
    RewardGrants RollForGrants(const Table& table, int count, bool apply, bool combine, bool sort,
                               int modifierIndex = 0) const;

    // The rewards rolled. What those granted, when they are decided as they are applied, is in their grants.

    std::shared_ptr<IReward> RollForReward(const Table& table, bool apply, int modifierIndex = 0) const;
    std::shared_ptr<IReward> RollForReward(const std::string& lootTableName, bool apply, int modifierIndex = 0) const;
    /// The first roll that gives something.
    std::shared_ptr<IReward> RollForReward(const std::vector<std::string>& lootTableNames, bool apply,
                                           int modifierIndex = 0) const;
    Rewards RollForRewards(const Table& table, int count, bool apply, bool combine, bool sort,
                           int modifierIndex = 0) const;
    Rewards RollForRewards(const std::string& lootTableName, int count, bool apply, bool combine, bool sort,
                           int modifierIndex = 0) const;

    // Rules: LootManagerRules.cpp

    /// The statistic that counts what the rules have granted of a worker or a resource.
    static std::string GetGrantedRewardStatisticName(const std::string& rewardName) {
        return LOOT_TABLE_RULE_REWARD_PREFIX + rewardName;
    }
    /// Their values on this prestige level.
    static StringMap<double> GetStatisticNamesForGrantedRewards();
    static void TryUpdateSmartLootData(const IReward& reward, const ILootTableRule& rule);

    // One roll of the rule's table, or else of its fallback. Both answer what was granted: nothing without `apply`.
    Rewards RollForLootTableRule(const ILootTableRule& rule, int prestigeLevel, bool apply) const;
    Rewards RollForLootTableRulePack(const ILootTableRule& rule, int prestigeLevel, bool apply,
                                     double packRewardCap) const;

    /// The entries of all the rules' tables, or of their fallbacks when none has a table; else null.
    static Table CombineLootTableConfigForRules(const LootTableRules& rules, int prestigeLevel,
                                                LootTableRules& rulesUsed);
    /// Without `apply` it answers the rolled reward itself.
    Rewards RollForRewardsOnCombinedRewardRules(const LootTableRules& rules, int prestigeLevel, bool apply) const;

private:
    void CacheLootTableConfigsData();
    Table GetTableToRoll(const Table& table) const;
    Rewards RollForLootTableRuleInternal(const ILootTableRule& rule, int prestigeLevel, bool apply,
                                         double packRewardCap) const;

    std::shared_ptr<LootsConfig> m_config;
    StringMap<Table> m_lootTableConfigsByName;
};
