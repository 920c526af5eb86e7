/*
 * Declares two kinds of loot that name a resource, one with a fixed amount and one with a range,
 * and build the matching reward on request.
 */
#pragma once

#include "engine/reflect/Serializer.h"
#include "rewards/loot/ILoot.h"

class ResourceLoot : public BaseLoot {
public:
    ResourceLoot() = default;
    /* Inside the initialisers' parentheses the bare names mean the parameters, not the fields. */
    ResourceLoot(std::string resourceName, double amount) : resourceName(std::move(resourceName)), amount(amount) {}

    std::shared_ptr<IReward> GetReward() const override;

    std::string resourceName;
    /* Has to be set before GetReward can return a reward. */
    double amount = UNDEFINED_DOUBLE;
};

class ResourceRangeLoot : public BaseLoot {
public:
    ResourceRangeLoot() = default;
    ResourceRangeLoot(std::string resourceName, double min, double max)
        : resourceName(std::move(resourceName)), min(min), max(max) {}

    std::shared_ptr<IReward> GetReward() const override;

    std::string resourceName;
    double min = 0;
    double max = 0;
};
