#pragma once

#include "rewards/loot/ILoot.h"

/// One entry of a loot table.
struct LootOddsConfig {
    float GetOdds(int modifierIndex) const;
    /// It has a loot, and that has not run out.
    bool IsValid() const { return loot && !(loot->IsLimited() && loot->HasReachedLimit()); }

    /// The weight. An entry whose weight is not above 0 never wins.
    float odds = 0;
    std::shared_ptr<ILoot> loot;
    /// The share of `odds` that each step of the modifier index adds.
    float modifier = 0;
};

/// Entries may be null.
using LootOdds = std::vector<std::shared_ptr<LootOddsConfig>>;

struct LootTableConfig {
    float GetTotalOdds(int modifierIndex) const;
    /// The entry that lies at `threshold` when the weights are laid end to end; null when none has a weight.
    const LootOddsConfig* Pick(float threshold, int modifierIndex) const;

    std::string name;
    LootOdds lootOdds;
};
