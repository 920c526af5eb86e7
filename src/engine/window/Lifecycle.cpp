#include "engine/window/Lifecycle.h"

#include "engine/window/FrameClock.h"

namespace {

constexpr int SETTLING_FRAMES = 30;

void Settle(Scene& scene) {
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        scene.Step();
}

} // namespace

void Lifecycle::Suspend(Scene& scene) {
    if (scene.paused())
        return;
    scene.SetPaused(true);
    Settle(scene);
}

void Lifecycle::FollowClock(Scene& scene, FrameClock& clock) {
    const bool slept = clock.HasJumped() && !scene.paused();
    if (slept)
        Suspend(scene);
    clock.Accept();
    if (slept)
        scene.SetPaused(false);
}

void Lifecycle::Quit(Scene& scene, const Action& runFrame) {
    // The save on quitting is stamped with the present time, so the absence has to be credited before it.
    if (scene.paused()) {
        scene.SetPaused(false);
        Settle(scene);
    }
    scene.BeginQuit();
    while (!scene.quitFinished())
        runFrame();
}
