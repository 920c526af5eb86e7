#pragma once

#include "rewards/UnlockReward.h"

/// Starts the subscription `name`, once whatever the count, and shows no message.
class SubscriptionReward : public UnlockReward {
public:
    SubscriptionReward() : UnlockReward({"SubscriptionName_", "SubscriptionIcon_", "subscription"}) {}

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
