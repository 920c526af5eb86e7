/*
 * Checks the server time, time travel, the stack of time scales and the clock text, with the
 * device clock moved by hand.
 */
#include <climits>

#include "framework/time/TimeManager.h"
#include "framework/time/TimeScaleManager.h"
#include "framework/time/TimeUtil.h"
#include "support/GameTest.h"
#include "support/PlatformTest.h"

namespace {

using TimeTest = PlatformTest;
using TimeTravelTest = GameTest;

TEST_F(TimeTest, ServerTimeRunsOnWithTheDeviceClockAndNeverWraps) {
    TimeManager& time = TimeManager::instance();
    EXPECT_EQ(time.GetServerTime(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Server time has not been set yet."));
    time.SetServerTime(1'700'000'000);
    clock->Advance(30);
    EXPECT_EQ(time.GetServerTime(), 1'700'000'030);
    time.SetServerTime(INT_MAX - 1);
    clock->Advance(30);
    // Thirty seconds past INT_MAX - 1 would overflow, so the time stays at the largest int.
    EXPECT_EQ(time.GetServerTime(), INT_MAX);
}

TEST_F(TimeTravelTest, AddsUpCountsAsTimePlayedAndIsSaved) {
    Launch();
    TimeManager::instance().TimeTravel(86'400);
    TimeManager::instance().TimeTravel(86'000);
    // The second launch has to take the travelled time from the save.
    Launch();
    const TimeManager& time = TimeManager::instance();
    // The argument leaves the travel out, so the difference is 86,400 + 86,000. That is just short
    // of two days, and only whole days count.
    EXPECT_EQ(time.GetServerTime() - time.GetServerTime(true), 172'400);
    EXPECT_EQ(time.GetDaysPlayed(), 1);
}

TEST_F(TimeTest, TheNewestTimeScaleAppliesAndNoneOutlivesTheManager) {
    const TimeManager& time = TimeManager::instance();
    TimeScaleManager& scales = TimeScaleManager::instance();
    scales.TryAddTimeScale("Fast", 2);
    scales.TryAddTimeScale("Slow", 0.5f);
    scales.TryAddTimeScale("Pause", 0);
    // A name in use is refused, even with another scale.
    EXPECT_FALSE(scales.TryAddTimeScale("Slow", 3));
    EXPECT_TRUE(scales.TryRemoveTimeScale("Fast"));
    EXPECT_FALSE(scales.TryRemoveTimeScale("Fast"));
    RunFor(1);
    EXPECT_EQ(time.GetElapsedTimeInMillis(), 0);

    scales.TryRemoveTimeScale("Pause");
    RunFor(1);
    // With Pause gone, Slow is the newest left: one second at 0.5 adds 500 milliseconds to the 0
    // from before.
    EXPECT_EQ(time.GetElapsedTimeInMillis(), 500);

    // Slow is still in force here, so the manager's end has to restore the scale.
    scales.node().Destroy();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(TimeUtilTest, FormatsClocks) {
    EXPECT_EQ(TimeUtil::FormatClockRemaining(3'665), "1:05");
    EXPECT_EQ(TimeUtil::FormatClockRemaining(-5), "0:00");
}

} // namespace
