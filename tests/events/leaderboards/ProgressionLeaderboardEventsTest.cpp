// The progression leaderboards of live events: each schedule's own statistic, the schedule whose tier is asked for,
// and the global tiers that the server's title data gives.
#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"

#include <set>

using namespace testing;

namespace {

// Schedules are written as offsets in seconds from this moment. The sums stay within an int: ten
// days on is 1,800,864,000, below the limit of 2,147,483,647.
constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;

// `start` and `end` are seconds relative to NOW, negative for the past. `index` ends up in the
// name of the schedule's statistic, so 3 gives "event_progression_fair3".
std::string Schedule(const std::string& name, int start, int end, int index = 0, bool tiered = false) {
    return EventSchedule(
        name, NOW + start, NOW + end,
        fmt::format(R"("templateName": "Fair", "progressionLeaderboardIndex": {}, "useLeaderboardTiers": {})", index,
                    tiered));
}

ProgressionLeaderboardManager& leaderboard() {
    return ProgressionLeaderboardManager::instance();
}

} // namespace

/// A main game with one event template, "Fair": the main game again, with a leaderboard of its own whose client
/// configuration serves it by cloud scripts.
class ProgressionLeaderboardEventsTest : public GameTest {
protected:
    // The main game and the event differ on purpose in useShortLeaderboard, so a test can tell
    // whose configuration is in force. The bucket "b2" comes back in the name of the top tier's
    // statistic.
    ProgressionLeaderboardEventsTest() {
        SetConfig("LeaderboardConfig", R"({"useShortLeaderboard": false})");
        SetConfig("ProgressionLeaderboardConfig", R"({"leaderboardName": "crowns",
            "scoreType": "SoftWallProgressionLeaderboardScore", "aroundPlayerResultsCount": 5})");
        SetConfig("user_events/FairLeaderboard", R"({"useShortLeaderboard": true})");
        SetConfig("user_events/FairProgression", R"({"leaderboardName": "event_progression_fair",
            "scoreType": "EventProgressionLeaderboardScore", "aroundPlayerResultsCount": 5, "topTierBucketId": "b2"})");
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 5}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Points"}, {"name": "LeaderboardToken"}]})");
    }

    // Takes schedules as the JSON texts that Schedule returns, in the order in which they are to
    // be listed. The tests call it before Launch, so that the game starts with this configuration.
    void SetSchedules(const std::vector<std::string>& schedules) {
        Json fair = Json::MakeObject({{"name", "Fair"},
                                      {"session", "FairSession"},
                                      {"resources", "FairResources"},
                                      {"leaderboard", "FairLeaderboard"},
                                      {"progressionLeaderboard", "FairProgression"}});
        PlayTheMainTown(fair);
        Json config = Json::MakeObject({{"prunePeriod", DAY}, {"templates", Json::MakeArray({fair})}});
        // A reference into `config`: the schedules added through it are part of what is dumped
        // below.
        Json& list = config.Set("schedules", Json::MakeArray());
        for (const std::string& schedule : schedules)
            list.Add(Json::Parse(schedule));
        SetConfig("UserEventsConfig", config.Dump());
    }

    // Returns once the switch routine has ended and the game is ready again; either alone would
    // not be enough. It returns void because a fatal GoogleTest assertion can stand only in such a
    // function.
    void Enter(const std::string& name) {
        const RoutineHandle run =
            GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToUserEvent(name));
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
    }

    // "none" stands for no schedule at all, so a missing one shows up as a plain mismatch of names
    // instead of a null dereference.
    std::string TierScheduleName() {
        const auto schedule = ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest();
        return schedule ? schedule->name : "none";
    }
};

TEST_F(ProgressionLeaderboardEventsTest, AnEventScoresOnItsSchedulesOwnStatisticWithTheTimeSinceItsStart) {
    SetSchedules({Schedule("003;fair_event", -DAY, 5 * DAY, 3)});
    Launch();
    Enter("003;fair_event");
    // With the second argument the schedule's index 3 is appended; without it the name is the one
    // from FairProgression.
    EXPECT_EQ(leaderboard().GetLeaderboardName(true, true), "event_progression_fair3");
    EXPECT_EQ(leaderboard().GetLeaderboardName(true, false), "event_progression_fair");

    ResourceManager::instance().ModifyResourceAmount("LeaderboardToken", 12);
    // Read straight after the tokens change, with no wait between, because the score carries the
    // time of that change and is compared exactly below.
    const double sinceStart = TimeManager::instance().GetServerTime() - (NOW - DAY);
    const std::string id = PlayFabManager::instance().playFabId();
    // The tie-break counts down the thirty days from the start.
    const double expected = 12 * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF + 30 * DAY - sinceStart;
    EXPECT_TRUE(game().WaitUntil(
        [&] {
            // A score made exactly one day after the start would add 2,592,000 - 86,400 =
            // 2,505,600 to the twelve packed tokens.
            const auto rows = local().backend.store().GetRanking("event_progression_fair3");
            return rows.size() == 1 && rows[0].PlayFabId == id && rows[0].StatValue == expected;
        },
        30));
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().GetCurrentPosition() == 1; }, 30));
    // Rounding takes off what the tie-break adds to the twelve tokens. The completion time is then
    // worked out from the same entry and must give back the seconds since the start.
    EXPECT_DOUBLE_EQ(std::round(leaderboard().GetCurrentScore()), 12);
    EXPECT_EQ(leaderboard().GetCompletionTime(leaderboard().GetCurrentLeaderboardEntry()), sinceStart);
}

// The league's standing is asked at the start, before the player has a score; a score sent later moves the place
// in the list, and the standing that the rewards page reads from follows it.
TEST_F(ProgressionLeaderboardEventsTest, AScoreSentInTheEventMovesTheLeaguesStandingWithThePlace) {
    SetSchedules({Schedule("003;fair_event", -DAY, 5 * DAY, 3, true)});
    Launch();
    BackendStore& store = local().backend.store();
    // The rivals are on the board before the player enters. With 12 tokens the player will come
    // between 50 and 1.
    for (const double tokens : {100, 50, 1})
        store.SetStatistic(store.CreateAccount(), "event_progression_fair3",
                           tokens * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF, false);
    Enter("003;fair_event");
    const auto model = [] { return LeaderboardManager::instance().GetLeaderboardModel("event_progression_fair3"); };
    // The model may not exist yet, so it is tested before its tier is read. Later waits can use it
    // directly.
    ASSERT_TRUE(game().WaitUntil([&] { return model() && model()->playerLeaderboardTier; }, 20));
    EXPECT_EQ(model()->GetPlayerLeaderboardPercentile(), 1);

    ResourceManager::instance().ModifyResourceAmount("LeaderboardToken", 12);
    ASSERT_TRUE(game().WaitUntil([] { return leaderboard().GetCurrentPosition() == 3; }, 30));
    // Positions count from 1 and ranks from 0, so position 3 is rank 2. The place and the standing
    // are waited for separately, since one may be up to date before the other.
    ASSERT_TRUE(game().WaitUntil([&] { return model()->GetPlayerLeaderboardRank() == 2; }, 30));
    EXPECT_EQ(model()->GetPlayerLeaderboardSize(), 4);
    // Third of four players: (2 + 1) / 4 = 0.75. Before the first score the same call gave 1, the
    // very end of the list.
    EXPECT_EQ(model()->GetPlayerLeaderboardPercentile(), 0.75f);
    log.TakeWarnings();
}

TEST_F(ProgressionLeaderboardEventsTest, TheTierIsAskedForTheLatestScheduleThatHasStartedOrElseTheFirst) {
    struct Case {
        std::vector<std::string> schedules;
        std::string expected;
    };
    // In the first case a_event is over, b_event is running and c_event is to come, so b_event is
    // the latest to have started. In the second nothing has started, and the first one listed is
    // taken.
    for (const Case& c : std::vector<Case>{
             {{Schedule("001;a_event", -9 * DAY, -8 * DAY), Schedule("002;b_event", -DAY, DAY),
               Schedule("003;c_event", 3 * DAY, 4 * DAY)},
              "002;b_event"},
             {{Schedule("003;c_event", 3 * DAY, 4 * DAY), Schedule("004;d_event", 6 * DAY, 7 * DAY)}, "003;c_event"}}) {
        SCOPED_TRACE(c.expected);
        SetSchedules(c.schedules);
        Launch();
        EXPECT_EQ(TierScheduleName(), c.expected);
        // Only cloud scripts know tiers: the answer comes because the event's own configuration serves its
        // leaderboard so, also from the main game. Once it has come, the main game's way is back.
        const std::string name =
            UserEventManager::instance().GetScheduleConfig(c.expected)->GetProgressionLeaderboardName(true);
        ASSERT_TRUE(game().WaitUntil(
            [&] {
                const auto model = LeaderboardManager::instance().GetLeaderboardModel(name);
                return model && model->playerLeaderboardTier;
            },
            20));
        EXPECT_EQ(leaderboard().overridenLeaderboardName(), "");
        // False is the main game's setting; the event's own configuration says true. A true here
        // would mean that the event's way was still in force after the answer.
        EXPECT_FALSE(LeaderboardManager::instance().UseShortLeaderboardForStatistic(name));
        EXPECT_TRUE(ProgressionLeaderboardHelper::GetLeaderboardTier());
        log.TakeWarnings();
    }
}

TEST_F(ProgressionLeaderboardEventsTest, GlobalTiersComeFromTheTitleDataAndNameEachTiersStatistic) {
    SetSchedules({Schedule("001;fair_event", -DAY, 5 * DAY, 0, true), Schedule("002;fair_event", 9 * DAY, 10 * DAY)});
    Launch();
    // Without title data there are no global tiers: the top index is -1, any tier asked for a rank
    // falls to 0, and even a schedule with useLeaderboardTiers does not count as tiered.
    EXPECT_EQ(leaderboard().GetLeaderboardTopTierIndex(), -1);
    EXPECT_EQ(leaderboard().GetLeaderboardTierForRank(0, 100), 0);
    EXPECT_FALSE(leaderboard().IsEventScheduleLeaderboardTiered("001;fair_event"));

    // The same schedules again, now with tiers from the server. The entry is itself a JSON text,
    // and the tiers are listed from the lowest to the top.
    Launch([this] {
        local().backend.titleData["tieredLeaderboardData"] =
            R"({"tiers": [{"percent": 1.0}, {"percent": 0.25}, {"players": 3}]})";
    });
    EXPECT_EQ(leaderboard().GetLeaderboardTopTierIndex(), 2);
    // Ranks count from 0. Of 100 players, rank 2 is the third and still among the top 3 players;
    // rank 3 is the fourth, within the best 25 percent; rank 25 is the twenty-sixth, just outside
    // them.
    EXPECT_EQ(leaderboard().GetLeaderboardTierForRank(2, 100), 2);
    EXPECT_EQ(leaderboard().GetLeaderboardTierForRank(3, 100), 1);
    EXPECT_EQ(leaderboard().GetLeaderboardTierForRank(25, 100), 0);
    EXPECT_TRUE(leaderboard().IsEventScheduleLeaderboardTiered("001;fair_event"));
    // This schedule was made without useLeaderboardTiers, so global tiers alone are not enough.
    EXPECT_FALSE(leaderboard().IsEventScheduleLeaderboardTiered("002;fair_event"));
    EXPECT_FALSE(leaderboard().IsEventScheduleLeaderboardTiered(""));

    // The names below are asked for inside the event, whose configuration holds the bucket "b2".
    Enter("001;fair_event");
    EXPECT_EQ(leaderboard().GetTieredLeaderboardNameKey("event_progression_fair0", 1), "event_progression_fair0_Tier1");
    // Index 2 is the top tier, so its name gets a prefix and the bucket as well as the tier's
    // number. Tier 1 gets the number alone, and -1 gives no name.
    EXPECT_EQ(leaderboard().GetTieredLeaderboardNameKey("event_progression_fair0", 2),
              "_TopTierevent_progression_fair0_Tier2_b2");
    EXPECT_EQ(leaderboard().GetTieredLeaderboardNameKey("event_progression_fair0", -1), std::nullopt);
    log.TakeWarnings();
}

// The local backend closes each shipped festival's leaderboard at the moment when the game ends that festival, so
// that its final board stands from then on.
class ShippedFestivalLeaderboardsTest : public GameTest {};

TEST_F(ShippedFestivalLeaderboardsTest, CloseWhenTheGameEndsTheirFestivals) {
    OfferTheEventsAsShipped();
    Launch();
    const StringMap<std::int64_t>& ends = local().backend.leaderboardCalendar.ends;
    std::set<std::string> leaderboards;
    for (const auto& schedule : UserEventManager::instance().GetScheduleConfigs()) {
        const std::string name = schedule->GetProgressionLeaderboardName(true);
        // A set, because schedules may share a statistic. Such schedules must also share their
        // end, as each is compared with the one entry under that name.
        leaderboards.insert(name);
        const std::int64_t* end = Lookup(ends, name);
        ASSERT_TRUE(end) << schedule->name;
        EXPECT_EQ(*end, schedule->GetEndTimestamp()) << schedule->name;
    }
    // Without this, an empty list of schedules would pass the loop unchecked. The equal sizes then
    // show that the calendar holds no leaderboard that no schedule uses.
    EXPECT_GT(leaderboards.size(), 1u);
    EXPECT_EQ(ends.size(), leaderboards.size());
}
