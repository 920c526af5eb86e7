/*
 * Declares a reward whose map of potential resources is empty.
 */
#pragma once

#include "rewards/BaseReward.h"

// TODO(rewards): the reward.
class TimeWarpReward : public BaseReward {
public:
    StringMap<double> GetPotentialResources() const { return {}; }
};
