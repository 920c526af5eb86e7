#pragma once

#include <map>

#include "rewards/loot/LootTableConfig.h"

class PackRewards;
enum class InvestmentType;

/// The loot of one game mode. A look-up answers the configured rewards themselves, and warns when it finds none.
struct LootsConfig {
    std::shared_ptr<IReward> GetInvestmentPurchaseReward(InvestmentType type) const;
    std::shared_ptr<IReward> GetPrestigeMilestoneReward(int prestigeLevel) const;
    Rewards GetOnPrestigeDerivedReward(int prestigeLevel) const;
    std::shared_ptr<PackRewards> GetPackRewardsWithName(const std::string& name) const;

    /// Rolled in place of a table whose entries have all run out.
    std::string lootTableNameFallback;
    std::vector<std::shared_ptr<LootTableConfig>> lootTables;
    /// For each milestone that a purchase crosses.
    OrderedMap<InvestmentType, std::shared_ptr<IReward>> investmentPurchaseReward;
    /// What a quest pays, from the prestige level of the key on.
    std::map<int, std::shared_ptr<IReward>> prestigeMilestones;
    /// What a quest pays on a soft wall.
    std::shared_ptr<IReward> softWallMilestones;
    /// The key of a template.
    std::string prestigeChestName;
    /// What finishing a level pays, from the level of the key on.
    std::map<int, std::optional<Rewards>> onPrestigeRewards;
    StringMap<std::shared_ptr<PackRewards>> packRewards;
};
