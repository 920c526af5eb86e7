/*
 * Compares a named table's state with `valid`: when `valid` is false the check passes for a table
 * that is spent, but a table that is not found fails either way.
 */
#include "rewards/loot/LootTableValidPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "rewards/loot/LootManager.h"

DESCRIBE(LootTableValidPrerequisite, BasePrerequisite, name, valid);

bool LootTableValidPrerequisite::Check() const {
    if (!Require("name", name))
        return false;
    const auto table = LootManager::instance().GetLootTableConfig(name);
    if (!table)
        Log::Warning("Cannot check {}; loot table config not found \"{}\"", className(), name);
    return table && LootManager::IsLootTableValid(table) == valid;
}
