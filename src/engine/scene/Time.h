#pragma once

#include <cstdint>

/// The current scene's time, in seconds since the scene was made. All but `realtime` stand still during a frame.
namespace Time {

/// Scaled. A frame adds at most a third of a second before scaling, however long it took.
double time();
float deltaTime();
double unscaledTime();
float unscaledDeltaTime();
/// Read from the clock at this moment.
double realtime();
uint64_t frameCount();

float timeScale();
void SetTimeScale(float scale);

/// The scaled time between two calls of `OnFixedUpdate`.
inline constexpr float FIXED_DELTA_TIME = 0.02f;

} // namespace Time
