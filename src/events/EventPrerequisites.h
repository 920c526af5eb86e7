#pragma once

#include "state/prerequisites/BasePrerequisite.h"

class HasEligibleEventPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    bool has = true;
};

/// Asks whether an event is upcoming.
class HasEligibleScheduledEventPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    bool has = true;
};

class ActivatedTemplatePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool activated = true;
};

/// Passes while the elapsed share of the eligible event is above the first and at most the second of two fractions.
class EventPercentPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string minPercent;
    std::string maxPercent;
};
