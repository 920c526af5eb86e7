#pragma once

#include "production/boosts/Trait.h"

/// The units that a resource which grows by itself gains at each tick.
class ResourceGeneratorBonusTrait : public Trait {
public:
    ResourceGeneratorBonusTrait(const std::string& resourceName, int bonus);

    /// Lets the seconds pass and grants the whole ticks. Only with `isIdle` is a missing saved record created.
    double ApplyResourceGeneratorBonus(float deltaTime, bool isIdle);
    /// Lets the seconds pass and answers the amount of the whole ticks, for the caller to grant.
    double TakeResourceGeneratorBonus(float deltaTime, bool createRecord = false);
    /// What those seconds would give. Changes nothing.
    double CalculateResourceGeneratorBonus(float deltaTime) const;

    const std::string resourceName;

private:
    double CountTicks(float generatorTime) const;
};

/// The seconds from one tick to the next.
class ResourceGeneratorIntervalTrait : public Trait {
public:
    ResourceGeneratorIntervalTrait(const std::string& resourceName, int interval);

    const std::string resourceName;
};
