#pragma once

#include "engine/core/DateTime.h"

struct TimeConfig {
    /// Added to server time to get the studio's local time.
    TimeSpan studioTimeOffset;
    /// The time of day at which daily things reset.
    TimeSpan dailyResetTime;
};
