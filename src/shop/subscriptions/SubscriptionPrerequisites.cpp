/*
 * Both checks ask SubscriptionManager for the current state and compare it with the wanted one, so
 * either can demand a running subscription or its absence.
 */
#include "shop/subscriptions/SubscriptionPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "shop/subscriptions/SubscriptionManager.h"

DESCRIBE(SubscriptionActivePrerequisite, BasePrerequisite, name, active);
DESCRIBE(SubscriptionGroupActivePrerequisite, BasePrerequisite, subscriptionGroup, active);

bool SubscriptionActivePrerequisite::Check() const {
    if (!Require("name", name))
        return false;
    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    const auto config = subscriptions.GetSubscriptionConfig(name);
    // An unknown name fails even when `active` is false, rather than counting as not running.
    return config && subscriptions.IsSubscriptionActive(*config) == active;
}

bool SubscriptionGroupActivePrerequisite::Check() const {
    return Require("subscriptionGroup", subscriptionGroup) &&
           SubscriptionManager::instance().IsSubscriptionInGroupActive(subscriptionGroup) == active;
}
