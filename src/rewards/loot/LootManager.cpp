/*
 * Holds the loot config of the current mode and an index of its tables by name. The getters for
 * milestones and packs go through GetConfig, which loads on demand, but the index is filled only
 * by PreInitialize. A lookup by name thus needs PreInitialize to have run.
 */
#include "rewards/loot/LootManager.h"

#include "content/assets/PrefabManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "rewards/loot/LootsConfig.h"

DESCRIBE_MANAGER(LootManager);

Routine LootManager::PreInitialize() {
    // Without this GetConfig would go on answering the config it already holds, and the index
    // would be rebuilt from the old mode.
    m_config = nullptr;
    if (GetConfig())
        CacheLootTableConfigsData();
    co_await NextFrame();
}

Routine LootManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine LootManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

// A load that gives null is not remembered, so the next call tries again.
std::shared_ptr<LootsConfig> LootManager::GetConfig() {
    if (!m_config)
        m_config = LoadConfigForMode<LootsConfig>("loot");
    return m_config;
}

void LootManager::CacheLootTableConfigsData() {
    // A mode without tables of its own goes on with those of the mode before.
    if (m_config->lootTables.empty())
        return;
    // Cleared only now that there are tables to replace the old ones, which the index keeps alive
    // after their config is dropped.
    m_lootTableConfigsByName.clear();
    for (size_t i = 0; i < m_config->lootTables.size(); ++i) {
        const Table& table = m_config->lootTables[i];
        if (!table)
            continue;
        // The first table of a name stays, since try_emplace does not replace; a later one is
        // logged with its index and left out.
        if (table->name.empty())
            Log::Error("Cannot add loot table config; lootTablaeName is not set");
        else if (!m_lootTableConfigsByName.try_emplace(table->name, table).second)
            Log::Error("Cannot add loot table config; duplicated entry for {} at index {} in config lootTablaeName",
                       table->name, i);
    }
}

// The call in the condition fills m_config, which is why it can be used directly after it. The
// getters below rely on the same order, and give an empty result when no config loads.
std::shared_ptr<IReward> LootManager::GetInvestmentPurchaseMilestoneReward(InvestmentType type) {
    return GetConfig() ? m_config->GetInvestmentPurchaseReward(type) : nullptr;
}

std::shared_ptr<IReward> LootManager::GetPrestigeMilestoneReward(int prestigeLevel) {
    return GetConfig() ? m_config->GetPrestigeMilestoneReward(prestigeLevel) : nullptr;
}

Rewards LootManager::GetOnPrestigeReward(int prestigeLevel) {
    return GetConfig() ? m_config->GetOnPrestigeDerivedReward(prestigeLevel) : Rewards();
}

Template LootManager::GetPrestigeChestPrefab() {
    return GetConfig() ? PrefabManager::instance().GetPrefab(m_config->prestigeChestName) : Template();
}

std::shared_ptr<PackRewards> LootManager::GetPackRewardsWithName(const std::string& name) {
    return GetConfig() ? m_config->GetPackRewardsWithName(name) : nullptr;
}
