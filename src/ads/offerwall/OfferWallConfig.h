#pragma once

#include "state/prerequisites/IPrerequisite.h"

/// When the offer wall is offered and how its credits are polled. Times are in seconds.
struct OfferWallConfig {
    /// The wall exists for the player while these pass.
    Prerequisites enablePrereqs;
    /// Failure alerts shown in all, for the life of the manager.
    int maxFailedAlerts = 0;
    /// Between two polls for credits.
    int pollingCheckInterval = 0;
    /// After the last opening of the wall, during which credits are polled.
    int pollingEngagementInterval = 0;
    Prerequisites promoPrereqs;
    /// 0 or less: no promotion.
    int promoBonus = 0;
};
