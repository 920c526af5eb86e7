/*
 * Steps a save schedule through 61 seconds, one query per second, and compares the seconds at
 * which a save starts.
 */
#include "services/session/SaveSchedule.h"

#include <gmock/gmock.h>

namespace {

/// The seconds at which saves start, with a queue period of 5 and an automatic period of 20.
std::vector<int> SaveTimes(const std::vector<int>& requests, int immediateSaveAt = -1) {
    SaveSchedule schedule;
    std::vector<int> saves;
    for (int now = 0; now <= 60; ++now) {
        if (std::ranges::count(requests, now) > 0)
            schedule.Queue(now);
        // The schedule is asked first, so it is consulted even in the second of an immediate save.
        // The default of -1 matches no second.
        if (schedule.TakeDueSave(now, 5, 20) || now == immediateSaveAt) {
            schedule.MarkSaved(now);
            saves.push_back(now);
        }
    }
    return saves;
}

TEST(SaveScheduleTest, DebouncesRequestsAndSavesPeriodicallyBetweenThem) {
    using testing::ElementsAre;
    EXPECT_THAT(SaveTimes({}), ElementsAre(21, 42));
    // More than 5 seconds must pass, so a request at 0 saves at 6, and the next periodic save
    // follows at 6 + 21 = 27.
    EXPECT_THAT(SaveTimes({0}), ElementsAre(6, 27, 48));
    EXPECT_THAT(SaveTimes({10, 14, 18, 22, 26}), ElementsAre(32, 53)) << "a queued save holds the periodic one back";
    EXPECT_THAT(SaveTimes({10}, 13), ElementsAre(13, 19, 40)) << "an immediate save delays the queue, and leaves it";
}

} // namespace
