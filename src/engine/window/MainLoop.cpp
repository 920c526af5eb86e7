#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/window/FrameClock.h"
#include "engine/window/Lifecycle.h"
#include "engine/window/Window.h"

namespace {

constexpr double MINIMIZED_WAIT = 0.5;
constexpr double QUIT_FRAME = 0.002;
/// Pictures held while hurrying wait no longer than this after the last, so that the window never seems to hang.
constexpr double MOST_HELD = 0.25;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

void RunMainLoop(Scene& scene, Window& window, FrameClock& clock) {
    double nextPicture = 0;
    bool hurried = false;
    while (!window.closeRequested() && !scene.quitRequested()) {
        window.Poll(Input::Current(), scene.paused() ? MINIMIZED_WAIT : 0);
        Lifecycle::FollowClock(scene, clock);
        if (window.minimized()) {
            Lifecycle::Suspend(scene);
            continue;
        }
        scene.SetPaused(false);
        scene.Step();

        // Hurrying does not make a server answer sooner.
        const bool hurrying = scene.runBackToBack && !WebRequest::AnyInFlight();
        const bool endOfHurry = std::exchange(hurried, hurrying) && !hurrying;
        if (hurrying && clock.Monotonic() < nextPicture + (scene.picturesHeld ? MOST_HELD : 0))
            continue;
        const Bitmap frame = window.BeginFrame();
        window.Present(Renderer::Current().DrawChanges(frame, window.wholeFrame()));

        const double period = 1.0 / std::max(1, scene.targetFrameRate);
        if (hurrying) {
            nextPicture = clock.Monotonic() + period;
        } else if (endOfHurry) {
            // The first picture after hurried frames, such as that of a loaded board, is followed at once by the next
            // frame: the one in which the loading ends, which a pause would keep waiting for the display.
            nextPicture = clock.Monotonic();
        } else {
            nextPicture = std::max(nextPicture + period, clock.Monotonic());
            Sleep(nextPicture - clock.Monotonic());
        }
    }
    Lifecycle::Quit(scene, [&] {
        scene.Step();
        Sleep(QUIT_FRAME);
    });
}
