/*
 * Coroutines are started on components and stepped frame by frame, to pin down how long a wait
 * lasts, what stops a routine and what a waiter hears of it. Count and Await write their progress
 * through pointers into the test's own variables, so the outcome can still be read once the
 * coroutine frames are gone.
 */
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using RoutineTest = SceneTest;

// The counter stands at 1 while the wait is pending and at 2 once it is over, so a routine stopped
// in between leaves it at 1.
Routine Count(int* counter, Wait wait) {
    ++*counter;
    co_await wait;
    ++*counter;
}

Routine Await(RoutineHandle other, std::optional<bool>* ended) {
    *ended = co_await other;
}

TEST_F(RoutineTest, EachWaitTakesItsFrames) {
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {
        {NextFrame(), 1, 1},
        {Seconds(0), 1, 1},
        {EndOfFrame(), 1, 1},
        {Seconds(1), 1, 60},
        {Seconds(1), 2, 30},
        {RealSeconds(1), 0, 60},
        {Until([] { return true; }), 1, 0},
    };
    for (const auto& [wait, timeScale, frames] : cases) {
        // Seconds counts game time: at 60 frames a second, one second takes 60 frames at scale 1
        // and 30 at scale 2, while RealSeconds(1) takes 60 even at scale 0. An Until that already
        // holds takes no frame.
        Time::SetTimeScale(timeScale);
        int counter = 0;
        const uint64_t start = Time::frameCount();
        Spawn<Component>().StartRoutine(Count(&counter, wait));
        EXPECT_GE(counter, 1) << "runs to its first wait at once";
        RunUntil([&] { return counter == 2; });
        EXPECT_EQ(Time::frameCount() - start, frames);
    }
}

TEST_F(RoutineTest, WaiterLearnsHowTheOtherRoutineWent) {
    const std::pair<std::function<void(Component&)>, bool> cases[] = {
        {[](Component&) {}, true},
        {[](Component& owner) { owner.SetEnabled(false); }, true},
        {[](Component& owner) { owner.StopAllRoutines(); }, false},
        {[](Component& owner) { owner.node().SetActive(false); }, false},
        {[](Component& owner) { owner.Destroy(); }, false},
        {[](Component& owner) { owner.node().Destroy(); }, false},
    };
    for (const auto& [disturb, expected] : cases) {
        int counter = 0;
        std::optional<bool> ended;
        Component& owner = Spawn<Component>();
        // The waiter runs on a component of its own, so that disturbing owner stops the counting
        // routine and leaves the waiter alive to report it.
        Spawn<Component>().StartRoutine(Await(owner.StartRoutine(Count(&counter, Seconds(1))), &ended));
        disturb(owner);
        RunFor(2);
        EXPECT_EQ(ended, expected);
        EXPECT_EQ(counter, expected ? 2 : 1);
        EXPECT_EQ(scene.routineCount(), 0);
    }
}

TEST_F(RoutineTest, RoutineThatEndsItsOwnerGoesNoFurtherThanItsNextWaitOrReturn) {
    static constexpr auto inner = [](Component* owner, std::string* trace) -> Routine {
        co_await NextFrame();
        owner->node().Destroy();
        *trace += "inner";
    };
    // Parameters are copied into the coroutine's frame, so the unnamed shared_ptr lives as long as
    // the frame does and held's use count shows when it is freed.
    const auto outer = [](Component* owner, std::string* trace, std::shared_ptr<int>) -> Routine {
        co_await inner(owner, trace);
        *trace += " outer";
    };
    std::string trace;
    const auto held = std::make_shared<int>();
    Component& owner = Spawn<Component>();
    const RoutineHandle handle = owner.StartRoutine(outer(&owner, &trace, held));
    Step(3);
    EXPECT_EQ(trace, "inner");
    // A routine that was stopped is neither running nor ended.
    EXPECT_FALSE(handle.running() || handle.ended());
    EXPECT_EQ(held.use_count(), 1) << "its frame is freed though the handle lives";
}

TEST_F(RoutineTest, ExceptionStopsTheWholeRoutineAndIsLoggedOnce) {
    static constexpr auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    EXPECT_FALSE(Finish([]() -> Routine {
        co_await inner();
        ADD_FAILURE();
    }()));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, ManyCallsWithoutAWaitDoNotGrowTheStack) {
    static constexpr auto nothing = []() -> Routine { co_return; };
    EXPECT_TRUE(Finish([]() -> Routine {
        // The inner routine finishes without suspending; if its end resumed the caller by a nested
        // call, 200,000 rounds would pile up stack frames.
        for (int i = 0; i < 200'000; ++i)
            co_await nothing();
    }()));
}

TEST_F(RoutineTest, InactiveNodeRefusesToStartOne) {
    int counter = 0;
    Component& owner = Spawn<Component>();
    owner.node().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(Count(&counter, NextFrame())).running());
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log.warnings.size(), 1u);
}

} // namespace
