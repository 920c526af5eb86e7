#pragma once

#include "rewards/BaseReward.h"

// TODO(rewards): the reward.
class WorkerCardReward : public BaseReward {};
