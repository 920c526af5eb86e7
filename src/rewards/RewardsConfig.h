#pragma once

#include "rewards/IReward.h"

struct RewardsConfig {
    /// "#rrggbb"
    OrderedMap<RewardRarity, std::string> rarityColors;
    /// Lists that other configuration refers to by name.
    StringMap<Rewards> rewardSets;
};
