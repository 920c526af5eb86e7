#pragma once

#include "framework/BaseModel.h"

/// A timed ability. Times are server seconds.
class AbilityModel : public BaseModel {
public:
    /// The start of the current maximum-duration window; 0 until one was started.
    int startTime = 0;
    /// The largest integer for a permanent ability.
    int endTime = 0;
    int effectsStackCount = 0;
};
