/*
 * Moves a virtual clock by hand and checks in which order, and at which clock time, a component
 * hears of pausing, resuming and quitting. A jump of the clock counts as an absence: the pause is
 * noted at the time before it and the resume at the time after.
 */
#include "engine/window/Lifecycle.h"

#include "engine/window/FrameClock.h"
#include "support/SceneTest.h"

namespace {

/// Notes the time of each notice, as a game that saves a few frames later would.
struct Saver : Component {
    void OnPause() override { StartRoutine(Save("paused")); }
    void OnResume() override { Note("resumed"); }
    void OnQuit() override { StartRoutine(Save("quit")); }

    Routine Save(std::string reason) {
        // The note is written only after five frames, so it appears only if the lifecycle keeps
        // running frames for unfinished saves.
        for (int frame = 0; frame < 5; ++frame)
            co_await NextFrame();
        Note(reason);
    }
    void Note(const std::string& what) { notes += fmt::format("{} {}, ", what, clock->UnixTime()); }

    const Clock* clock = nullptr;
    std::string notes;
};

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() { saver.clock = &frameClock; }

    void Pass(double seconds) {
        device.Advance(seconds);
        Lifecycle::FollowClock(scene, frameClock);
    }

    VirtualClock device{1000};
    FrameClock frameClock{device};
    Saver& saver = Spawn<Saver>();
};

TEST_F(LifecycleTest, AJumpOfTheClockIsAPauseThatBeganBeforeIt) {
    for (int second = 0; second < 10; ++second)
        Pass(1);
    Pass(3600);
    Pass(-600);
    EXPECT_EQ(saver.notes, "paused 1010, resumed 4610, paused 4610, resumed 4010, ");
}

TEST_F(LifecycleTest, QuittingWhileMinimisedCreditsTheAbsenceFirst) {
    Lifecycle::Suspend(scene);
    Pass(3600);
    Lifecycle::Suspend(scene);
    // The callback runs the frames that the save on quitting still waits for.
    Lifecycle::Quit(scene, [&] { Step(); });
    EXPECT_EQ(saver.notes, "paused 1000, resumed 4600, quit 4600, ");
}

} // namespace
