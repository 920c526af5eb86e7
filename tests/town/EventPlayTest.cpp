// The shipped live event, played by taps from the main game to its results, pays once, also across a relaunch.
#include "support/LateTownTest.h"

#include "events/UserEventManager.h"
#include "events/views/UserEventCompleteDialog.h"
#include "framework/game/GameManager.h"
#include "playtest/autoplay/EventPlayer.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

namespace {

class EventPlayTest : public LateTownTest, public testing::WithParamInterface<uint64_t> {
protected:
    EventPlayTest() { options.seed = GetParam(); }

    static std::vector<std::string> EventLog() {
        std::vector<std::string> lines;
        if (const auto* logs = UserManager::instance().GetGameLogsByType(GameLogType::EVENT, GameMode::Default))
            for (const auto& line : *logs)
                lines.push_back(line->msg);
        return lines;
    }
    /// In gems, as the shipped shop asks.
    static double PassPrice() {
        const Json category =
            Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/shop_categories/EventPass.json").value());
        return category["shopItemsConfig"]["items"].items().at(0)["resourceCostAmount"].DoubleOr(0);
    }
    static double Main(const std::string& resource) {
        return ResourceManager::instance().GetResourceAmount(resource, GameMode::Default);
    }
};

TEST_P(EventPlayTest, FromTheBoardThroughTheEventToItsResultsPaidOnce) {
    Launch();
    // From here on the game plays its own save.
    options.saveFile.clear();
    const double gemsBefore = Main("Premium");
    EventPlayer player(game());
    player.Play();
    const EventPlayer::Done& done = player.done();
    ASSERT_FALSE(done.schedule.empty());
    EXPECT_GT(done.buildingsBought, 0);
    EXPECT_EQ(done.golemsStarted, 1);
    EXPECT_TRUE(done.passBought);
    EXPECT_TRUE(done.paid) << "the results were shown";
    EXPECT_EQ(GameManager::CurrentMode(), GameMode::Default);

    UserEventManager& events = UserEventManager::instance();
    const auto results = events.lastEventResults();
    ASSERT_TRUE(results);
    EXPECT_FALSE(events.HasNotSeenEndOfEventDialog(done.schedule));
    const std::vector<std::string> log = EventLog();
    ASSERT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(done.schedule); }), 1);
    // What the event's purse became in the main game is in the main save.
    ASSERT_FALSE(results->convertedResourceName.empty());
    // At the event's rate, rounded down: a purse of less than one whole coin converts to none.
    const auto played = events.GetScheduleConfig(done.schedule);
    ASSERT_TRUE(played);
    const double rate = ValueOr(played->resourceConversionRates, results->convertedResourceName);
    EXPECT_GT(rate, 0);
    EXPECT_EQ(results->convertedResourceAmount, std::floor(results->eventResourceAmount * rate))
        << results->eventResourceAmount << " at " << rate;
    const double converted = Main(results->convertedResourceName);
    EXPECT_GE(converted, results->convertedResourceAmount);
    // The pass was bought with gems; the results paid in what the event's purse became.
    const double gems = Main("Premium");
    EXPECT_GE(gems, gemsBefore - PassPrice());

    Launch();
    game().Wait(30);
    EXPECT_EQ(EventLog(), log) << "nothing is paid twice";
    EXPECT_FALSE(UserEventManager::instance().GetOwedEndOfEventScheduleConfig()) << "the relaunched game owes nothing";
    EXPECT_DOUBLE_EQ(Main(results->convertedResourceName), converted);
    EXPECT_DOUBLE_EQ(Main("Premium"), gems);
}

/// Quit and launched again after each step: entered, played to its end (a craft, a golem, the pass), paid.
TEST_P(EventPlayTest, AQuitAtEachStepNeitherPaysTwiceNorLosesThePayout) {
    Launch();
    options.saveFile.clear();
    EventPlayer player(game());
    player.ReachTheEvent();
    player.Enter();
    const std::string schedule = player.done().schedule;
    Launch();
    if (GameManager::CurrentMode() != GameMode::UserEvent)
        player.Enter();
    ASSERT_EQ(UserEventManager::instance().GetActivatedScheduleName(), schedule);
    player.PlayToTheEnd();
    Launch();
    player.CollectTheResults();
    const std::vector<std::string> log = EventLog();
    ASSERT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(schedule); }), 1);
    const double gems = Main("Premium");
    Launch();
    game().Wait(30);
    EXPECT_EQ(EventLog(), log);
    EXPECT_DOUBLE_EQ(Main("Premium"), gems);
}

// A player may be left inside the event, by a monkey or a quit: a goal of the main game takes the way back first.
TEST_P(EventPlayTest, AGoalOfTheMainGameIsPlayedThereFromInsideTheEvent) {
    Launch();
    options.saveFile.clear();
    const int level = PrestigeManager::instance().GetTotalPrestigeLevel();
    EventPlayer player(game());
    player.ReachTheEvent();
    player.Enter();
    ASSERT_EQ(GameManager::CurrentMode(), GameMode::UserEvent);
    ASSERT_GT(level, PrestigeManager::instance().GetMaxLevels()) << "the event's levels would not reach the goal";

    ASSERT_TRUE(game().Run(fmt::format("autoplay level {}", level))) << testing::PrintToString(game().errors());
    EXPECT_EQ(GameManager::CurrentMode(), GameMode::Default);
    EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), level);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventPlayTest, testing::Values(1, 7));

} // namespace
