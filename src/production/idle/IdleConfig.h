#pragma once

#include <memory>

class ResourceCost;

struct IdleConfig {
    /// The shortest absence, in seconds, that earns a welcome.
    int offlineDialogCooldown = 0;
    /// How much of the time away the buildings work.
    float offlineTimeMultiplier = 1;
    /// The longest absence, in seconds, that is credited.
    int offlineTimeCap = 7 * 24 * 60 * 60;
    std::shared_ptr<ResourceCost> tripleProductionResourceCost;
};
