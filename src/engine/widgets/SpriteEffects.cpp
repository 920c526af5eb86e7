/*
 * Registers the two effects and derives the shine's position from unscaled time alone, without
 * stored progress.
 */
#include "engine/widgets/SpriteEffects.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(ShineEffect, Component, intensity, sweepSeconds, pauseSeconds);
DESCRIBE(GrayscaleEffect, Component);

float ShineEffect::position() const {
    // By default a cycle lasts 2 seconds: 0.4 gives 0.5, and 1.6 gives 2, in the pause.
    return float(std::fmod(Time::unscaledTime(), sweepSeconds + pauseSeconds)) / sweepSeconds;
}
