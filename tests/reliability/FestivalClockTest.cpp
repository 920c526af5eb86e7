// A festival is paid once, whatever the clock does: its place reward and its purse come at the first launch past its
// end, and never again when the clock is set back into its days and forward past its end once more, without the
// player entering it.
#include "reliability/PlayTest.h"
#include "state/user/UserManager.h"

namespace {

/// The shipped calendar's festival that `INSIDE_A_FESTIVAL` falls in ends then.
constexpr double FESTIVAL_END = 1'801'137'600;
constexpr double DAY = 86'400;

class FestivalClockTest : public PlayTest {
protected:
    FestivalClockTest() {
        options.now = INSIDE_A_FESTIVAL;
        options.skipTutorials = true;
        OfferTheEventsAsShipped();
        MeetRivalsAsShipped();
    }

    /// Launches at that moment and runs the end of every festival that is owed, as the board does when the player
    /// comes back; answers the gems that the main save then holds.
    double LaunchAndCollect(double now) {
        options.now = now;
        Launch();
        EXPECT_TRUE(game().WaitUntil(settled));
        for (int owed = 0; owed < 3 && UserEventManager::instance().GetOwedEndOfEventScheduleConfig(); ++owed)
            EXPECT_TRUE(game().Run("event payout"));
        game().Wait(5);
        const double gems = UserManager::instance().GetUser(GameMode::Default)->resources["Premium"];
        Quit();
        return gems;
    }

    /// Launches at that moment, stays a while on the main board and quits.
    void LaunchAndStay(double now) {
        options.now = now;
        Launch();
        EXPECT_TRUE(game().WaitUntil(settled));
        game().Wait(30);
        Quit();
    }
};

TEST_F(FestivalClockTest, IsPaidOnceWhenTheClockGoesBackIntoItsDaysAndForwardPastItsEnd) {
    LaunchLateSave();
    ASSERT_TRUE(EnterTheFestival());
    PlayTheFestival(300);
    ASSERT_TRUE(LeaveTheFestival());
    const double before = UserManager::instance().GetUser(GameMode::Default)->resources["Premium"];
    Quit();

    const double paid = LaunchAndCollect(FESTIVAL_END + 60);
    ASSERT_GT(paid, before) << "the festival paid nothing at its end";
    for (int round = 0; round < (IsLongRun() ? 6 : 2); ++round) {
        SCOPED_TRACE(round);
        LaunchAndStay(FESTIVAL_END - DAY + 60 * round);
        EXPECT_EQ(LaunchAndCollect(FESTIVAL_END + 120 + 60 * round), paid)
            << "the festival paid out again: " << output.str();
    }
}

} // namespace
