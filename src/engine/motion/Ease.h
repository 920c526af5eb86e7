#pragma once

#include "engine/reflect/Enum.h"

enum class Ease {
    Linear,
    Step, ///< Stays at the start, and jumps at the end.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};
DESCRIBE_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
              InExpo, OutExpo, InBack, OutBack, OutBounce, OutElastic);

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. Between them it may overshoot.
float Eased(Ease ease, float t);

/// One step of a critically damped spring, which gets near `target` in about `smoothTime` and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
