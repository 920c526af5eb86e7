#pragma once

#include "engine/scene/Scene.h"

class FrameClock;

/// What whoever runs the frames does when the player leaves and returns.
namespace Lifecycle {

/// Pauses the scene, and runs the few frames in which a save gets its answer. No more need run until it is resumed.
void Suspend(Scene& scene);
/// Takes a jump of the wall clock as an absence: suspends the scene at the old time, and resumes it at the new one.
void FollowClock(Scene& scene, FrameClock& clock);
/// Quits, calling `runFrame` until that is done.
void Quit(Scene& scene, const Action& runFrame);

} // namespace Lifecycle
