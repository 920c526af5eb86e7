// The shipped town, played by taps, keeps the pace that docs/balance.md promises.
#include "support/GameTest.h"

#include "framework/game/GameManager.h"
#include "playtest/autoplay/Autoplayer.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/LongRun.h"
#include "tutorials/TutorialManager.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// Lets an Autoplayer take turns on the shipped town and holds the game's own clock, in seconds,
// against limits. The fixture sets its options before Launch, and PlayUntil then drives a test
// until its condition holds or the game is too old. The last test starts from a save.
constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

class WholePlayTest : public GameTest {
protected:
    WholePlayTest() {
        options.skipTutorials = false;
        AnnounceSalesAsShipped();
        ShowNewsAsShipped();
        OfferTheExpeditionAsShipped();
    }

    static PrestigeManager& prestige() { return PrestigeManager::instance(); }
    static int automatedGenerators() {
        return InvestmentManager::instance().GetAutomatingInvestmentsCount(InvestmentType::Generator);
    }
    // Counted from options.now, so a limit for a further span has to add age() itself.
    double age() { return game().clock().UnixTime() - options.now; }

    /// Gives up once the game is `oldest` seconds old.
    bool PlayUntil(Autoplayer& player, const std::function<bool()>& isDone, double oldest) {
        // Readiness comes first, so isDone is not asked while the game loads or resets. Age is
        // checked between turns, so the last turn may end past the limit.
        while (!GameManager::IsReady() || prestige().resetting() || !isDone()) {
            if (age() > oldest)
                return false;
            player.TakeTurn();
        }
        return true;
    }

    bool ReachLevel(Autoplayer& player, int level, double oldest) {
        return PlayUntil(player, [level] { return prestige().GetTotalPrestigeLevel() >= level; }, oldest);
    }
};

TEST_F(WholePlayTest, TheFirstSittingNeverDrags) {
    Launch();
    Autoplayer player(game());
    ASSERT_TRUE(ReachLevel(player, 2, 5 * MINUTE));
    ASSERT_TRUE(PlayUntil(player, [] { return TutorialManager::instance().IsFTUEFinished(); }, 25 * MINUTE));
    // The condition never holds, so this plays on to 24:50 before the times are taken, and its
    // false result is expected.
    PlayUntil(player, [] { return false; }, 25 * MINUTE - 10);
    const Autoplayer::LevelTimes times = player.TakeTimes();
    EXPECT_EQ(times.away, 0);
    EXPECT_LT(times.longestLull, MINUTE);

    EXPECT_EQ(prestige().GetTotalPrestigeLevel(), 3);
    EXPECT_TRUE(ReachLevel(player, 4, 2 * HOUR));
}

TEST_F(WholePlayTest, TheLastTownIsOneToTwoWeeksAway) {
    if (!IsLongRun())
        GTEST_SKIP() << "set THORNKEEP_LONG=1";
    Launch();
    Autoplayer player(game());
    ASSERT_TRUE(ReachLevel(player, 4, 2 * HOUR));
    // Three days for each step could add up to 24, so the total is checked after the loop.
    for (int level = 5; level <= 12; ++level)
        ASSERT_TRUE(ReachLevel(player, level, age() + 3 * DAY)) << "on the way to level " << level;
    EXPECT_THAT(age(), AllOf(Ge(7 * DAY), Le(14 * DAY)));
}

TEST_F(WholePlayTest, TheLastTownIsBuiltAnewEachSeasonWithTheBonusEarned) {
    options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    Launch();
    ASSERT_EQ(prestige().GetTotalPrestigeLevel(), 12);
    ASSERT_EQ(automatedGenerators(), 8);

    Autoplayer player(game());
    // In the long run, season 3 is followed by season 1 again.
    for (const int season : IsLongRun() ? std::vector{2, 3, 1} : std::vector{2}) {
        SCOPED_TRACE(season);
        // Read before the reset, as each new season has to raise it.
        const float bonus = prestige().GetProductionBonus();
        ASSERT_TRUE(PlayUntil(player, [season] { return prestige().GetPrestigeCycle() == season; }, age() + 3 * DAY));
        EXPECT_GT(prestige().GetProductionBonus(), bonus);
        // PlayUntil returns only when no reset is running, so this sees the new town.
        EXPECT_EQ(automatedGenerators(), 0);
        EXPECT_TRUE(PlayUntil(player, [] { return automatedGenerators() == 8; }, age() + 2 * DAY));
    }
}

} // namespace
