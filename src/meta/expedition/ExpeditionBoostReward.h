#pragma once

#include "rewards/UnlockReward.h"

/// Starts the expedition's boost for `duration` courses; the expedition tells the player. It is shown as the
/// subscription `name`.
class ExpeditionBoostReward : public UnlockReward {
public:
    ExpeditionBoostReward() : UnlockReward({"SubscriptionName_", "SubscriptionIcon_", "subscription"}) {}

    int duration = 0;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
