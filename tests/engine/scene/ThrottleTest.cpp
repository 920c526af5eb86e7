/*
 * A component asks its throttle once per update and counts the yeses, while the tests vary which
 * frames ask and how fast game time runs. The run times sit a little beside whole seconds, such as
 * 3.05 or 0.9, so that rounding in the summed frame times cannot tip an answer.
 */
#include "engine/scene/Throttle.h"

#include "support/SceneTest.h"

namespace {

/// Asks its throttle on the frames it is allowed to, and counts the answers that were yes.
class Asker : public Component {
public:
    bool allowed = true;
    float seconds = 1;
    Throttle throttle;
    int due = 0;

private:
    void OnUpdate() override {
        if (allowed && throttle.Every(seconds))
            ++due;
    }
};

using ThrottleTest = SceneTest;

TEST_F(ThrottleTest, AnswersOnceAnIntervalOfTheFramesItIsAskedIn) {
    Asker& asker = Spawn<Asker>();
    RunFor(3.05);
    EXPECT_EQ(asker.due, 3);

    asker.allowed = false;
    RunFor(5);
    asker.allowed = true;
    // About 0.05 seconds were left over from the first run: 0.05 + 0.9 stays below 1, and the 0.2
    // that follow pass it.
    RunFor(0.9);
    EXPECT_EQ(asker.due, 3) << "frames in which it was not asked do not count";
    RunFor(0.2);
    EXPECT_EQ(asker.due, 4);
}

TEST_F(ThrottleTest, RestartAndExpireMoveTheNextAnswer) {
    Asker& asker = Spawn<Asker>();
    RunFor(0.9);
    asker.throttle.Restart();
    RunFor(0.9);
    EXPECT_EQ(asker.due, 0) << "the count starts again";

    asker.throttle.Expire();
    Step();
    EXPECT_EQ(asker.due, 1);
    RunFor(0.9);
    EXPECT_EQ(asker.due, 1) << "and after the forced answer it counts from nothing";

    asker.throttle = Throttle::Due();
    Step();
    EXPECT_EQ(asker.due, 2);
}

TEST_F(ThrottleTest, AnUnscaledOneGoesOnWhileTheGamesTimeStandsStill) {
    Asker& scaled = Spawn<Asker>();
    Asker& unscaled = Spawn<Asker>();
    unscaled.throttle = Throttle::Unscaled();
    Time::SetTimeScale(0);
    RunFor(2.05);
    EXPECT_EQ(scaled.due, 0);
    EXPECT_EQ(unscaled.due, 2);

    Time::SetTimeScale(2);
    // At scale 2 these are 2.4 game seconds, two answers for the scaled one; the unscaled one adds
    // 1.2 to its leftover 0.05 and gives one more.
    RunFor(1.2);
    EXPECT_EQ(scaled.due, 2);
    EXPECT_EQ(unscaled.due, 3);
    Time::SetTimeScale(1);
}

TEST_F(ThrottleTest, ARealtimeOneReadsTheClockWhetherAskedOrNot) {
    Asker& asker = Spawn<Asker>();
    asker.throttle = Throttle::Realtime();
    Time::SetTimeScale(0);
    RunFor(2.05);
    EXPECT_EQ(asker.due, 2) << "real seconds since the scene's start, whatever the game's time";

    asker.allowed = false;
    // Five whole intervals pass unasked, yet the next question gets a single yes instead of five
    // in a row.
    RunFor(5);
    asker.allowed = true;
    Step();
    EXPECT_EQ(asker.due, 3) << "the seconds in which it was not asked count, and make one answer";
    asker.throttle.Restart();
    RunFor(0.9);
    EXPECT_EQ(asker.due, 3);
    RunFor(0.2);
    EXPECT_EQ(asker.due, 4);
    Time::SetTimeScale(1);

    Asker& due = Spawn<Asker>();
    due.throttle = Throttle::Due(Throttle::Realtime());
    Step();
    RunFor(0.9);
    EXPECT_EQ(due.due, 1) << "answered at once, then a second later";
    RunFor(0.2);
    EXPECT_EQ(due.due, 2);
}

} // namespace
