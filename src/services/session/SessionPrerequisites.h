#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Compares a counter that starts at 0 with each launch.
class SessionCounterPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string key;
    int value = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
};

/// With "eq", passes when this launch created the account; with anything else, when it did not.
class IsFirstSessionPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string comparisonType = ComparisonType::EQ;

private:
    bool Force(bool pass) override;
};

class GeolocationPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    /// Country codes as the backend spells them.
    std::vector<std::string> countries;
};
