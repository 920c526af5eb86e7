#pragma once

#include "rewards/BaseIndeterminateReward.h"

/// Several rewards granted together. Each shows its own message.
class BundleReward : public BaseIndeterminateReward {
public:
    BundleReward() = default;
    explicit BundleReward(Rewards rewards) : rewards(std::move(rewards)) {}

    void Apply(int applicationCount = 1, bool displayMessage = false, Node* dooberOriginTransform = nullptr,
               int modifierIndex = 0) override;

    Rewards rewards;
};
