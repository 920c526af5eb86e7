/*
 * Turns configured resource loot into reward objects, for a fixed amount or a range; each call
 * checks the fields, then makes a new reward, or returns null when a check fails.
 */
#include "rewards/loot/ResourceLoots.h"

#include "engine/reflect/Describe.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"

DESCRIBE(ResourceLoot, BaseLoot, resourceName, amount);
DESCRIBE(ResourceRangeLoot, BaseLoot, resourceName, min, max);

std::shared_ptr<IReward> ResourceLoot::GetReward() const {
    // An `amount` left at its default is not above UNDEFINED_DOUBLE, so it yields null.
    if (!Require("resourceName", !resourceName.empty()) || !Require("amount", amount > UNDEFINED_DOUBLE))
        return nullptr;
    return std::make_shared<ResourceReward>(resourceName, amount);
}

std::shared_ptr<IReward> ResourceRangeLoot::GetReward() const {
    if (!Require("resourceName", !resourceName.empty()) || !RequireRange(min, max))
        return nullptr;
    return std::make_shared<ResourceRangeReward>(resourceName, min, max);
}
