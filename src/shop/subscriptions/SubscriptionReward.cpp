/*
 * Grants the reward by handing its name to the manager, which starts the term.
 */
#include "shop/subscriptions/SubscriptionReward.h"

#include "engine/reflect/Describe.h"
#include "shop/subscriptions/SubscriptionManager.h"

DESCRIBE(SubscriptionReward, UnlockReward);

bool SubscriptionReward::Grant(const Application& application, Outcome&) const {
    if (application.count != 1)
        Log::Warning("{} does not support applicationCount parameter.", className());
    if (!Require("name", !name.empty()))
        return false;
    // StartSubscription returns nothing, so true means only that a name was given.
    SubscriptionManager::instance().StartSubscription(name);
    return true;
}
