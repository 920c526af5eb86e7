#pragma once

#include "rewards/BaseIndeterminateReward.h"

/// Several rewards granted together. Each shows its own message.
class BundleReward : public BaseIndeterminateReward {
public:
    BundleReward() = default;
    explicit BundleReward(Rewards rewards) : rewards(std::move(rewards)) {}

    Rewards rewards;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant&) const override {}
};
