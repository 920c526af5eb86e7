#pragma once

#include "events/crafting/CraftingManager.h"
#include "progression/ProgressionTest.h"

/// The game of `ProgressionTest` with recipes of its own, all paid in Points and Premium:
/// - "Fixed": 10 Points and 1 Premium a craft for 2 Workers, without a limit.
/// - "Tiered": five tiers; tiers 1 and 2 cost 10 Points and grant 1 Workers, tiers 3 on cost 25 Points and 1 Premium
///   and grant 100 Workers.
/// - "Locked": open only to a player whose counter "Open" is set.
/// - "Premium": 5 Premium for 1 Workers.
class CraftingTest : public ProgressionTest {
protected:
    CraftingTest();

    /// Launches with these many Points and Premium, and the recipes crafted so often.
    void StartCrafting(double points, double premium, const std::string& counters = {});

    static CraftingManager& crafting() { return CraftingManager::instance(); }
    static std::shared_ptr<CraftingRecipeConfig> Recipe(const std::string& name) {
        return crafting().GetCraftingRecipeConfig(name);
    }
    static int Crafted(const std::string& name) { return crafting().GetCraftingRecipeCounter(name); }
};
