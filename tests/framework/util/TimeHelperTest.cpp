/*
 * Checks that daily and weekly expiries follow the studio's clock, here five hours behind the
 * server's, and come back as server times.
 */
#include "framework/util/TimeHelper.h"

#include "framework/time/TimeManager.h"
#include "support/PlatformTest.h"

namespace {

// Takes a day and time of January 2024 and gives its Unix seconds.
int At(const std::string& dayAndTime) {
    return static_cast<int>(DateTime::Parse("2024-01-" + dayAndTime).value().unixSeconds);
}

} // namespace

using TimeHelperTest = PlatformTest;

TEST_F(TimeHelperTest, ResetsComeByTheStudiosClock) {
    AddFiles({{"data/config/TimeConfig.json", R"({"studioTimeOffset": "-05:00:00"})"}});
    constexpr int MONDAY = 1;
    const TimeSpan noon{12 * 3600};

    // The 8th is a Monday.
    for (const auto& [now, nextMidnight, nextMondayNoon] : {std::tuple{"08T03:00:00", "08T05:00:00", "08T17:00:00"},
                                                            {"08T05:00:00", "08T05:00:00", "08T17:00:00"},
                                                            {"08T06:00:00", "09T05:00:00", "08T17:00:00"},
                                                            {"08T17:00:01", "09T05:00:00", "15T17:00:00"},
                                                            {"13T23:00:00", "14T05:00:00", "15T17:00:00"}}) {
        // Studio midnight is 05:00 on the server and studio noon 17:00. A moment exactly on the
        // expiry gives itself, while one second past Monday's noon gives the 15th.
        TimeManager::instance().SetServerTime(At(now));
        EXPECT_EQ(TimeHelper::GetDailyExpirationServerTime({}), At(nextMidnight)) << now;
        EXPECT_EQ(TimeHelper::GetWeeklyExpirationServerTime(MONDAY, noon), At(nextMondayNoon)) << now;
    }
    // Zero stays zero, without the offset.
    EXPECT_EQ(TimeHelper::ToServerTimestamp(0), 0);
    // The true difference exceeds an int and is clamped.
    EXPECT_EQ(TimeHelper::GetTimeElapsedSinceEvent(INT_MIN), INT_MAX);
}
