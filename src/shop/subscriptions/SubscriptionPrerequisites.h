#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Passes while whether the subscription `name` runs equals `active`; fails for one that is not configured.
class SubscriptionActivePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool active = true;
};

/// Passes while whether some subscription of the group runs equals `active`.
class SubscriptionGroupActivePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string subscriptionGroup;
    bool active = false;
};
