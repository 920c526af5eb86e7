// The weighted roll.

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "rewards/BaseReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "rewards/loot/LootsConfig.h"

namespace {

// Lets the filters below treat a null entry like one that cannot be rolled.
bool IsValid(const std::shared_ptr<LootOddsConfig>& entry) {
    return entry && entry->IsValid();
}

} // namespace

LootManager::Table LootManager::GetLootTableConfig(const std::string& lootTableName) const {
    // An empty name only warns here. The lookup still runs and finds nothing, because the index
    // takes no table without a name.
    if (lootTableName.empty())
        Log::Warning("Failed to get loot rule; lootTableName is not set");
    return ValueOr(m_lootTableConfigsByName, lootTableName);
}

bool LootManager::IsLootTableValid(const Table& table) {
    return table && std::ranges::any_of(table->lootOdds, IsValid);
}

LootManager::Table LootManager::GetValidLootTableConfig(const Table& table) {
    if (!table)
        return nullptr;
    // The filter works on a copy, so an entry that cannot be rolled now stays in the configured
    // table and can take part again later.
    auto valid = std::make_shared<LootTableConfig>(*table);
    std::erase_if(valid->lootOdds, [](const auto& entry) { return !IsValid(entry); });
    return valid->lootOdds.empty() ? nullptr : valid;
}

// Tries the valid entries first, then the configured fallback table, and last the table as it
// came. For a table that is not null the answer is not null either, which RollForGrant relies on
// when it dereferences it.
LootManager::Table LootManager::GetTableToRoll(const Table& table) const {
    if (Table valid = GetValidLootTableConfig(table))
        return valid;
    // Reads m_config directly, since GetConfig may load and cannot be called from a const method.
    // Without a config the name is empty and the lookup gives null.
    const Table fallback = GetLootTableConfig(m_config ? m_config->lootTableNameFallback : "");
    return fallback ? fallback : table;
}

std::optional<RewardGrant> LootManager::RollForGrant(const Table& table, bool apply, int modifierIndex) const {
    if (!table) {
        Log::Warning("Cannot roll for reward; loot table config is null.");
        return std::nullopt;
    }
    const Table rolled = GetTableToRoll(table);
    // The random value picks a point on the total weight: odds of 10 and 30 with a value of 0.5
    // give 20 out of 40. The total and Pick must use the same modifierIndex, or the threshold
    // would be measured against other weights than those it is compared with.
    const float threshold = rolled->GetTotalOdds(modifierIndex) * Service<Random>().Value();
    const LootOddsConfig* winner = rolled->Pick(threshold, modifierIndex);
    if (!winner || !winner->loot) {
        // Names the table asked for, even when the fallback was the one rolled.
        Log::Error("Failed to roll for loot from table {} with a roll of {}", table->name, threshold);
        return std::nullopt;
    }
    auto reward = winner->loot->GetReward();
    if (!reward)
        return std::nullopt;
    // With `apply` the player has the reward from here on, so a caller must not apply it again. A
    // refused grant counts as a failed roll.
    RewardGrant grant = apply ? reward->Apply() : RewardGrant::Given(reward);
    return grant.refused ? std::nullopt : std::optional(std::move(grant));
}

std::optional<RewardGrant> LootManager::RollForGrant(const std::string& lootTableName, bool apply,
                                                     int modifierIndex) const {
    if (const Table table = GetLootTableConfig(lootTableName))
        return RollForGrant(table, apply, modifierIndex);
    Log::Warning("Cannot roll for reward; loot table \"{}\" is null.", lootTableName);
    return std::nullopt;
}

// A failed roll is skipped and not repeated, so a count of 5 may yield 3 grants, and a count of 0
// or below yields none. The table is filtered anew for each roll, so a loot that runs out on the
// way drops out of the later ones.
RewardGrants LootManager::RollForGrants(const Table& table, int count, bool apply, bool combine, bool sort,
                                        int modifierIndex) const {
    if (!table) {
        Log::Warning("Cannot roll for rewards; loot table config is null.");
        return {};
    }
    RewardGrants grants;
    for (int roll = 0; roll < count; ++roll)
        if (auto grant = RollForGrant(table, apply, modifierIndex))
            grants.push_back(std::move(*grant));
    // Arranged after the loop, when the grants have already been made, so combining and sorting
    // shape only the answer.
    return RewardHelper::Arrange(std::move(grants), combine, sort);
}

std::shared_ptr<IReward> LootManager::RollForReward(const Table& table, bool apply, int modifierIndex) const {
    const auto grant = RollForGrant(table, apply, modifierIndex);
    return grant ? grant->reward : nullptr;
}

std::shared_ptr<IReward> LootManager::RollForReward(const std::string& lootTableName, bool apply,
                                                    int modifierIndex) const {
    const auto grant = RollForGrant(lootTableName, apply, modifierIndex);
    return grant ? grant->reward : nullptr;
}

// Stops at the first success, so with `apply` at most one table grants its reward. An unknown
// name, a failed roll or a refused grant moves on to the next name.
std::shared_ptr<IReward> LootManager::RollForReward(const std::vector<std::string>& lootTableNames, bool apply,
                                                    int modifierIndex) const {
    for (const std::string& name : lootTableNames)
        if (auto reward = RollForReward(name, apply, modifierIndex))
            return reward;
    return nullptr;
}

Rewards LootManager::RollForRewards(const Table& table, int count, bool apply, bool combine, bool sort,
                                    int modifierIndex) const {
    Rewards rewards;
    // Follows the arranged grants, so with `combine` the list may be shorter than the number of
    // successful rolls.
    for (const RewardGrant& grant : RollForGrants(table, count, apply, combine, sort, modifierIndex))
        rewards.push_back(grant.reward);
    return rewards;
}

Rewards LootManager::RollForRewards(const std::string& lootTableName, int count, bool apply, bool combine, bool sort,
                                    int modifierIndex) const {
    // The name is resolved once for all the rolls, so an unknown one warns once and not for each
    // roll.
    if (const Table table = GetLootTableConfig(lootTableName))
        return RollForRewards(table, count, apply, combine, sort, modifierIndex);
    Log::Warning("Cannot roll for rewards; loot table \"{}\" is null.", lootTableName);
    return {};
}
