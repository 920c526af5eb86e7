#pragma once

#include "rewards/loot/LootTableConfig.h"

/// Builds a loot table from the player's progress, at the moment of the roll. A `packRewardCap` of at least 1 limits
/// what one loot may give.
class ILootTableRule : public Object {
public:
    /// What a granted reward counts as; no name for one that the rule does not know.
    struct NameAndAmount {
        std::string name;
        double amount = 0;
    };

    virtual bool IsEnabled() const = 0;
    // Each answers a new table with at least one entry, or null.
    virtual std::shared_ptr<LootTableConfig> GetLootTableConfig(int prestigeLevel, double packRewardCap) const = 0;
    virtual std::shared_ptr<LootTableConfig> GetFallbackLootTableConfig(int prestigeLevel,
                                                                        double packRewardCap) const = 0;
    virtual NameAndAmount GetRewardNameAndAmount(const IReward& reward) const = 0;
};

using LootTableRules = std::vector<std::shared_ptr<ILootTableRule>>;
