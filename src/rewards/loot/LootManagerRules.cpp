// Rolls of the tables that rules build, and the count of what those have granted.

#include <cfloat>

#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "state/models/StatisticModel.h"

namespace {

using Table = LootManager::Table;
using TableOfRule = Table (ILootTableRule::*)(int, double) const;

/// Named after the first table, or with `joinNames` after all of them.
Table JoinTables(const LootTableRules& rules, TableOfRule tableOf, int prestigeLevel, bool joinNames,
                 LootTableRules& rulesUsed) {
    // The first table found is adopted and then extended in place. This relies on each rule
    // answering a new table, or the entries of other rules would pile up in one that a rule keeps.
    Table joined;
    for (const auto& rule : AllOfType<ILootTableRule>(rules)) {
        // DBL_MAX is a cap of at least 1 that no amount exceeds, so loots keep their full size.
        const Table table = ((*rule).*tableOf)(prestigeLevel, DBL_MAX);
        if (!table)
            continue;
        // Recorded only along with a table, so a null result means that nothing was added to the
        // list.
        rulesUsed.push_back(rule);
        if (!joined) {
            joined = table;
            continue;
        }
        // Weights are not levelled between rules: tables with total odds of 10 and 30 give the
        // second rule three quarters of the joined weight.
        joined->lootOdds.insert(joined->lootOdds.end(), table->lootOdds.begin(), table->lootOdds.end());
        if (joinNames)
            joined->name += table->name;
    }
    return joined;
}

} // namespace

StringMap<double> LootManager::GetStatisticNamesForGrantedRewards() {
    StringMap<double> values;
    for (const auto& [name, statistic] :
         StatisticManager::instance().GetStatisticModelsWithPrefix(LOOT_TABLE_RULE_REWARD_PREFIX))
        if (statistic)
            values[name] = statistic->prestige;
    return values;
}

// A reward the rule does not know has no name and is not counted. Neither is an amount below 1:
// 0.5 is dropped, while 1.5 is added as 1.5.
void LootManager::TryUpdateSmartLootData(const IReward& reward, const ILootTableRule& rule) {
    const auto [name, amount] = rule.GetRewardNameAndAmount(reward);
    if (!name.empty() && amount >= 1)
        StatisticManager::instance().ModifyStatistic(GetGrantedRewardStatisticName(name), amount);
}

Rewards LootManager::RollForLootTableRule(const ILootTableRule& rule, int prestigeLevel, bool apply) const {
    // A cap of 0 is below 1 and so limits nothing.
    return RollForLootTableRuleInternal(rule, prestigeLevel, apply, 0);
}

Rewards LootManager::RollForLootTableRulePack(const ILootTableRule& rule, int prestigeLevel, bool apply,
                                              double packRewardCap) const {
    // A pack without a cap passes -1, where a plain roll passes 0. Both mean no limit, yet a rule
    // can tell the two apart.
    return RollForLootTableRuleInternal(rule, prestigeLevel, apply, packRewardCap > 0 ? packRewardCap : -1);
}

Rewards LootManager::RollForLootTableRuleInternal(const ILootTableRule& rule, int prestigeLevel, bool apply,
                                                  double packRewardCap) const {
    Table table = rule.GetLootTableConfig(prestigeLevel, packRewardCap);
    // The fallback replaces a missing table, not a failed roll: when the roll below gives nothing,
    // there is no second try.
    if (!table)
        table = rule.GetFallbackLootTableConfig(prestigeLevel, packRewardCap);
    const auto rolled = table ? RollForGrant(table, apply) : std::nullopt;
    // Without `apply` the roll still takes place, but its reward is not handed back.
    if (!rolled || !apply)
        return {};
    // The count follows what was really granted, which may differ from the reward rolled when that
    // is decided as it is applied.
    const Rewards granted = rolled->GetAppliedRewards();
    for (const auto& reward : granted)
        TryUpdateSmartLootData(*reward, rule);
    return granted;
}

Table LootManager::CombineLootTableConfigForRules(const LootTableRules& rules, int prestigeLevel,
                                                  LootTableRules& rulesUsed) {
    // Entries left by an earlier call would otherwise be credited with this roll.
    rulesUsed.clear();
    if (Table table = JoinTables(rules, &ILootTableRule::GetLootTableConfig, prestigeLevel, false, rulesUsed))
        return table;
    // Reached only when no rule has a regular table; a single one that has shuts out the fallbacks
    // of all the others. The first pass has then added no rule, so the list holds just those of
    // this pass.
    return JoinTables(rules, &ILootTableRule::GetFallbackLootTableConfig, prestigeLevel, true, rulesUsed);
}

Rewards LootManager::RollForRewardsOnCombinedRewardRules(const LootTableRules& rules, int prestigeLevel,
                                                         bool apply) const {
    LootTableRules rulesUsed;
    const Table table = CombineLootTableConfigForRules(rules, prestigeLevel, rulesUsed);
    const auto rolled = table ? RollForGrant(table, apply) : std::nullopt;
    if (!rolled) {
        Log::Warning("Failed to roll for rewards; {} is not set", table ? "rolledLootReward" : "lootTableConfig");
        return {};
    }
    // The statistics stay untouched here, as nothing was granted.
    if (!apply)
        return {rolled->reward};
    const Rewards granted = rolled->GetAppliedRewards();
    // The joined table does not tell which rule an entry came from, so each reward is offered to
    // every rule used. A rule that does not know it answers no name and counts nothing.
    for (const auto& reward : granted)
        for (const auto& rule : rulesUsed)
            TryUpdateSmartLootData(*reward, *rule);
    return granted;
}
