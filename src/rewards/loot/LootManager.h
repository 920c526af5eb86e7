#pragma once

#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"
#include "rewards/IReward.h"

enum class InvestmentType;

// TODO(rewards): without loot, nothing pays.
class LootManager : public BaseManager<LootManager> {
public:
    std::shared_ptr<IReward> GetInvestmentPurchaseMilestoneReward(InvestmentType) const { return nullptr; }
    std::shared_ptr<IReward> GetPrestigeMilestoneReward(int) const { return nullptr; }
    Rewards GetOnPrestigeReward(int) const { return {}; }
    Template GetPrestigeChestPrefab() const { return {}; }
};
