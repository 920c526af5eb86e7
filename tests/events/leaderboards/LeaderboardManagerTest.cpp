/*
 * Drives LeaderboardManager in a launched game with a local backend, from queued requests and
 * handed-in scores to the models and events that come out. A test sets its configuration before it
 * launches, queues work, then steps or waits until an event or a queue shows the result. Failures
 * are armed on the backend before the request that is to meet them. Confirmed score batches are
 * collected by the fixture, and the backend's own ranking shows what was stored. Some tests skip
 * the backend and pass answers straight to the manager's success handlers.
 */
#include "events/leaderboards/LeaderboardManager.h"

#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

// Server time in seconds. The event schedule further down is laid around this moment.
constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;
// The same id must name the schedule and be passed to the mode switch.
const std::string FAIR = "001;fair_event";

class LeaderboardManagerTest : public GameTest {
protected:
    /// The client's configuration in the main game.
    void Configure(const std::string& json) { SetConfig("LeaderboardConfig", json); }

    // The clock is set after Launch, so the time given here is what the test starts from.
    // Configuration and platform options are set before this call.
    void LaunchAt(int serverTime = NOW) {
        Launch();
        TimeManager::instance().SetServerTime(serverTime);
    }

    static LeaderboardManager& client() { return LeaderboardManager::instance(); }
    static int ServerTime() { return TimeManager::instance().GetServerTime(); }
    /// The value that the backend holds for the player, 0 for none.
    double Stored(const std::string& statistic) {
        const std::string& me = PlayFabManager::instance().playFabId();
        // Looks through the whole ranking for the player's own id. A stored 0 and no row at all
        // give the same result.
        for (const LeaderboardEntry& row : local().backend.store().GetRanking(statistic))
            if (row.PlayFabId == me)
                return row.StatValue;
        return 0;
    }

    /// The statistics of each confirmed batch.
    std::vector<std::vector<std::string>> confirmed;
    Tracked listener;

    LeaderboardManagerTest() {
        // Listening starts before any test launches the game, so even the first batch is recorded.
        listener.Listen(LeaderboardManager::updateLeaderboardsSuccessEvent,
                        [this](const std::vector<std::string>& names) { confirmed.push_back(names); });
    }
};

TEST_F(LeaderboardManagerTest, RequestsForOneNameMergeAndBadOnesAreIgnored) {
    LaunchAt();
    client().QueueGetGlobalLeaderboard("gold", 0, 10);
    client().QueueGetGlobalLeaderboard("silver", 0, 10);
    // The second request for "gold" replaces the range of the first and keeps its place in front
    // of "silver".
    client().QueueGetGlobalLeaderboard("gold", 5, 20);
    // An empty name, a negative start and a count of 0 are each refused.
    for (const auto& [name, start, count] : {std::tuple{"", 0, 10}, {"x", -1, 10}, {"x", 0, 0}})
        client().QueueGetGlobalLeaderboard(name, start, count);
    client().QueueGetLeaderboardByName("top", 0, -1);
    // Unlike the global kind, a by-name request may have a count of 0; -2 is refused.
    client().QueueGetLeaderboardByName("top", 2, 0);
    client().QueueGetLeaderboardByName("x", 0, -2);
    client().QueueGetAroundPlayerLeaderboard("gold", 0);
    for (const char* name : {"a", "b", "a", ""})
        client().QueueGetPlayerLeaderboardTier(name);

    // No frame has run since the requests were queued, so the queues still hold all that was
    // accepted.
    const auto& global = client().getGlobalQueue().items;
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ((std::tuple{global[0].leaderboardName, global[0].startPosition, global[0].maxResults}),
              (std::tuple{"gold", 5, 20}));
    const auto& byName = client().getLeaderboardByNameQueue().items;
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ((std::pair{byName[0].startPosition, byName[0].maxResults}), (std::pair{2, 0}));
    EXPECT_TRUE(client().getAroundPlayerQueue().items.empty());
    EXPECT_EQ(client().getPlayerLeaderboardTierQueue().items.size(), 2u);
    // An empty name gets no model even with the second argument true, and the map stays empty
    // because queueing alone creates none.
    EXPECT_EQ(client().GetLeaderboardModel("", true), nullptr);
    EXPECT_TRUE(client().leaderboardModelsByName().empty());
}

TEST_F(LeaderboardManagerTest, EachKindHasOneRequestOutAndWaitsItsPeriodAfterASuccess) {
    // Only the tier kind has a wait, of 5 seconds. With 0 for the other two, whatever holds back
    // their second request is the one still out.
    Configure(R"({"useShortLeaderboard": true, "getPlayerLeaderboardTierWaitPeriod": 5,
                  "getGlobalLeaderboardWaitPeriod": 0, "getleaderboardByNameWaitPeriod": 0})");
    LaunchAt();
    std::map<std::string, int> answeredAt;
    listener.Listen(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent,
                    [&](const std::string& name) { answeredAt[name] = ServerTime(); });

    client().QueueGetGlobalLeaderboard("gold", 0, 10);
    client().QueueGetGlobalLeaderboard("silver", 0, 10);
    client().QueueGetLeaderboardByName("gold", 0, 10);
    client().QueueGetPlayerLeaderboardTier("a");
    client().QueueGetPlayerLeaderboardTier("b");
    game().Step();
    // A global and a by-name request go out in the same frame; of each kind only one.
    EXPECT_EQ(client().getGlobalQueue().items.size(), 1u);
    EXPECT_TRUE(client().getLeaderboardByNameQueue().items.empty());
    EXPECT_EQ(client().getPlayerLeaderboardTierQueue().items.size(), 1u);
    ASSERT_TRUE(PlayFabManager::instance().requests().getLeaderboard.pending());
    game().Step();
    // A second frame does not send "silver", although its kind has no wait period, because the
    // request for "gold" has not been answered.
    EXPECT_EQ(client().getGlobalQueue().items.size(), 1u) << "the first is still out";

    // The tier queue becomes empty when "b" is sent, so the first check that sees it empty gives
    // the sending time. It is taken inside the condition because the wait itself ends only with
    // the answer for "b".
    int bSentAt = 0;
    ASSERT_TRUE(game().WaitUntil([&] {
        if (!bSentAt && client().getPlayerLeaderboardTierQueue().items.empty())
            bSentAt = ServerTime();
        return answeredAt.contains("b");
    }));
    ASSERT_TRUE(answeredAt.contains("a"));
    // The wait counts from the answer for "a", not from when it was sent.
    EXPECT_GE(bSentAt - answeredAt["a"], 5);
    EXPECT_TRUE(client().getGlobalQueue().items.empty());
    EXPECT_EQ(client().getPlayerLeaderboardTierQueue().lastSuccessTime, answeredAt["b"]);
}

TEST_F(LeaderboardManagerTest, AFailedRequestLeavesTheWaitAsItWas) {
    // The period of 60 is far longer than the limit of 10 used below. The test can therefore pass
    // only if a failure does not start the wait.
    Configure(R"({"useShortLeaderboard": true, "getPlayerLeaderboardTierWaitPeriod": 60})");
    LaunchAt();
    std::vector<std::string> answers;
    listener.Listen(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent,
                    [&](const std::string& name) { answers.push_back(name); });
    // Armed before anything is queued, and for one call only: the request for "a" uses it up and
    // "b" gets a normal answer.
    local().backend.Fail("ExecuteCloudScript", BackendErrorCode::InvalidRequest);
    client().QueueGetPlayerLeaderboardTier("a");
    client().QueueGetPlayerLeaderboardTier("b");
    // The first fails and is not asked again; the second goes as soon as nothing is out, not a minute later.
    ASSERT_TRUE(game().WaitUntil([&] { return !answers.empty(); }, 10));
    EXPECT_THAT(answers, ElementsAre("b"));
    // A failed request creates no model for its name.
    EXPECT_EQ(client().GetLeaderboardModel("a"), nullptr);
    EXPECT_TRUE(client().GetLeaderboardModel("b")->playerLeaderboardTier);
}

TEST_F(LeaderboardManagerTest, ValuesForOneStatisticMergeIntoOneUpdateOfTheNearestInteger) {
    Configure(R"({"updateLeaderboardsWaitPeriod": 3600})");
    LaunchAt();
    // The first batch goes at once; what follows waits out the hour.
    client().UpdateLeaderboard("first", 1);
    game().Step();
    // An empty queue shows that the batch with "first" has left. From here on no frame runs, so
    // the queue is carried from case to case.
    ASSERT_FALSE(client().statisticUpdateQueue());

    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4 and 7.5 becomes 8.
    // Values beyond the range of int, and NaN, become 2147483647.
    const std::tuple<double, double, int> cases[] = {{5.0, 7.5, 8},        {1, 2.5, 2},
                                                     {1, 3.5, 4},          {1, 3.0e10, 2147483647},
                                                     {1, NAN, 2147483647}, {1, 1.25e15, 2147483647}};
    for (const auto& [first, last, value] : cases) {
        // "gold" is handed in on both sides of "silver" and still stays first, with one entry
        // each. The later value replaces the earlier one even if it is lower: 2.5 in the second
        // case takes over from the 7.5 left by the first. The empty name adds nothing.
        client().UpdateLeaderboard("gold", first);
        client().UpdateLeaderboard("silver", 1);
        client().UpdateLeaderboard("gold", last);
        client().UpdateLeaderboard("", 1);
        const auto& queue = client().statisticUpdateQueue();
        ASSERT_TRUE(queue);
        ASSERT_EQ(queue->size(), 2u);
        EXPECT_EQ(queue->at(0).StatisticName, "gold");
        EXPECT_EQ(queue->at(0).Value, value) << last;
        // NaN is unequal to everything, itself included, so it cannot be compared here. For the
        // other values DoubleValue keeps what the integer loses.
        if (!std::isnan(last))
            EXPECT_EQ(queue->at(0).DoubleValue, last);
    }
    // The time is recorded when a score is handed in: "gold" has not been sent at this point. A
    // name that was never handed in has time 0 and does not count as elapsed.
    EXPECT_GT(client().GetLeaderboardUpdateTime("gold"), 0);
    EXPECT_EQ(client().GetLeaderboardUpdateTime("never"), 0);
    EXPECT_FALSE(client().HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed("never"));
}

TEST_F(LeaderboardManagerTest, AFailedBatchGoesAgainAfterItsWaitWithOrWithoutANewValue) {
    Configure(R"({"updateLeaderboardsWaitPeriod": 30})");
    LaunchAt();
    local().backend.Fail("UpdatePlayerStatistics", BackendErrorCode::InvalidRequest);
    client().UpdateLeaderboard("gold", 7);
    // Long enough for the batch to go out and fail, but well short of its wait of 30.
    game().Wait(5);
    ASSERT_TRUE(confirmed.empty());
    ASSERT_TRUE(client().pendingStatisticUpdates());

    // Nothing new is handed in: the batch goes again on its own once its wait has passed since the failure.
    const int failedAt = ServerTime() - 5;
    ASSERT_TRUE(game().WaitUntil([&] { return !confirmed.empty(); }, 60));
    EXPECT_GE(ServerTime() - failedAt, 30);
    EXPECT_THAT(confirmed, ElementsAre(ElementsAre("gold")));
    EXPECT_EQ(Stored("gold"), 7);
    EXPECT_FALSE(client().pendingStatisticUpdates());

    // A new value for the same statistic goes behind the failed batch: the statistic is confirmed twice.
    confirmed.clear();
    local().backend.Fail("UpdatePlayerStatistics", BackendErrorCode::InvalidRequest);
    // Lets the wait after the last success run out, so that the batch with 8 goes at once and
    // meets the armed failure.
    game().Wait(30);
    client().UpdateLeaderboard("gold", 8);
    game().Wait(5);
    ASSERT_TRUE(confirmed.empty());
    client().UpdateLeaderboard("gold", 9);
    // The limit of 10 is shorter than the period of 30, so the new value takes the failed batch
    // along before a retry of its own would be due.
    ASSERT_TRUE(game().WaitUntil([&] { return !confirmed.empty(); }, 10));
    // Values merge only within the waiting queue, not into a batch that has already failed. Both 8
    // and 9 are sent, the older one first, and the store ends at 9.
    EXPECT_THAT(confirmed, ElementsAre(ElementsAre("gold", "gold")));
    EXPECT_EQ(Stored("gold"), 9);
}

/// A template that plays the main game again, with a leaderboard configuration of its own.
class LeaderboardModeSwitchTest : public LeaderboardManagerTest {
protected:
    // The template names its session and its leaderboard configuration, and both are stored under
    // "user_events/". All of this has to be in place before the launch.
    LeaderboardModeSwitchTest() {
        Json fair =
            Json::MakeObject({{"name", "Fair"}, {"session", "FairSession"}, {"leaderboard", "FairLeaderboardConfig"}});
        SetConfig("user_events/FairSession", R"({"defaultUser": {}})");
        PlayTheMainTown(fair, {"resources"});
        // A period different from the main game's lets a test tell which configuration is in
        // force.
        SetConfig("user_events/FairLeaderboardConfig", R"({"updateLeaderboardsWaitPeriod": 20})");
        // The window reaches a day to either side of NOW, so the event is running at the default
        // launch time.
        const Json schedule = Json::Parse(EventSchedule(FAIR, NOW - DAY, NOW + DAY));
        SetConfig("UserEventsConfig",
                  Json::MakeObject({{"templates", Json::MakeArray({fair})}, {"schedules", Json::MakeArray({schedule})}})
                      .Dump());
    }
};

TEST_F(LeaderboardModeSwitchTest, ScoresNotYetConfirmedOutliveTheSwitchBothWays) {
    Configure(R"({"updateLeaderboardsWaitPeriod": 40})");
    LaunchAt();
    // The main game's score fails once; the switch comes before it can go again.
    local().backend.Fail("UpdatePlayerStatistics", BackendErrorCode::InvalidRequest);
    client().UpdateLeaderboard("softwall", 12);
    // Gives the batch time to fail before the switch; the check after it makes sure that there is
    // something to carry over.
    game().Wait(2);
    ASSERT_TRUE(client().pendingStatisticUpdates());
    Await(GameManager::instance().SwitchModeToUserEvent(FAIR));
    // A period of 20 shows that the event's configuration has replaced the main game's 40. The
    // score that is confirmed next was handed in before that.
    EXPECT_EQ(client().config()->updateLeaderboardsWaitPeriod, 20);
    ASSERT_TRUE(game().WaitUntil([&] { return !confirmed.empty(); }, 60));
    EXPECT_THAT(confirmed, ElementsAre(ElementsAre("softwall")));
    EXPECT_EQ(Stored("softwall"), 12);

    // The event's score is handed in as the player leaves and its batch fails.
    confirmed.clear();
    // Longer than the event's period of 20, so the next score is sent at once and its batch fails
    // before the player leaves.
    game().Wait(25);
    local().backend.Fail("UpdatePlayerStatistics", BackendErrorCode::InvalidRequest);
    client().UpdateLeaderboard("fair", 5);
    game().Wait(2);
    Await(GameManager::instance().SwitchModeToDefault());
    EXPECT_EQ(client().config()->updateLeaderboardsWaitPeriod, 40);
    // Back in the main game the period is 40 again, and the limit of 60 leaves room for it.
    ASSERT_TRUE(game().WaitUntil([&] { return !confirmed.empty(); }, 60));
    EXPECT_THAT(confirmed, ElementsAre(ElementsAre("fair")));
    EXPECT_EQ(Stored("fair"), 5);
}

TEST_F(LeaderboardManagerTest, WithTheBackendOffRequestsWaitAndNothingFails) {
    // The platform has to be chosen before the launch. In the editor the backend is not enabled,
    // which the check below confirms.
    options.game.platform = Platform::Editor;
    LaunchAt();
    ASSERT_FALSE(PlayFabManager::instance().IsEnabled());
    client().QueueGetGlobalLeaderboard("gold", 0, 10);
    client().QueueGetPlayerLeaderboardTier("gold");
    client().UpdateLeaderboard("gold", 4);
    // Thirty seconds pass without a request going out, yet the queues keep their entries: being
    // off counts neither as a failure nor as an answer.
    game().Wait(30);
    EXPECT_EQ(client().getGlobalQueue().items.size(), 1u);
    EXPECT_EQ(client().getPlayerLeaderboardTierQueue().items.size(), 1u);
    EXPECT_TRUE(client().statisticUpdateQueue());
    EXPECT_EQ(local().backend.GetRequestCount("ExecuteCloudScript"), 0);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(LeaderboardManagerTest, ThePlayerMeetsTheShippedRivalsWithTheirNamesShortened) {
    MeetRivalsAsShipped();
    LaunchAt();
    // A score above that of every rival in the answer, which puts the player at position 1. It is
    // far beyond int, so it also depends on the double being sent.
    client().UpdateLeaderboard("fair", 5e15);
    // The score must be confirmed before the rows around the player are asked for, as the player's
    // own row comes from it.
    ASSERT_TRUE(game().WaitUntil([&] { return !confirmed.empty(); }, 30));
    bool answered = false;
    listener.Listen(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent, [&] { answered = true; });
    client().QueueGetAroundPlayerLeaderboard("fair", 100);
    ASSERT_TRUE(game().WaitUntil([&] { return answered; }, 30));

    const auto model = client().GetLeaderboardModel("fair");
    ASSERT_TRUE(model->currentUserEntry);
    EXPECT_EQ(model->currentUserEntry->position, 1);
    ASSERT_GT(model->aroundPlayerEntries.size(), 20u);
    std::vector<std::string> names;
    // The player's row is the same object as currentUserEntry, so comparing pointers is enough to
    // leave it out.
    for (const auto& entry : model->aroundPlayerEntries)
        if (entry != model->currentUserEntry)
            names.push_back(entry->displayName);
    // No row is left without a name: a rival without one gets a word and the end of its id.
    EXPECT_THAT(names, Each(Not(IsEmpty())));
    EXPECT_THAT(names, Contains(MatchesRegex("[A-Za-z]+ #[0-9A-F]{4}")));
    // Names reach the model with characters such as "<" still in them, so whatever shows them as
    // rich text has to deal with that.
    EXPECT_THAT(names, Contains(HasSubstr("<")));
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8. Without the cast the comparison
    // would never hold where char is signed.
    EXPECT_THAT(names, Contains(Truly([](const std::string& name) {
                    return std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
                })));
}

TEST_F(LeaderboardManagerTest, AnswersFillTheModelOfTheirName) {
    LaunchAt();
    const std::string me = PlayFabManager::instance().playFabId();
    // Each row is an id, a name, a position counted from 0 and a value. The last one has a value
    // of 0, which the global and the around-player answers treat differently.
    const std::vector<LeaderboardEntry> rows = {{"AAA111", "Jane Doe", 0, 12}, {me, "", 1, 10}, {"BBB222", "", 2, 0}};
    client().OnGetGlobalLeaderBoardSuccess("gold", {rows, false});
    const auto model = client().GetLeaderboardModel("gold");
    ASSERT_TRUE(model);
    std::vector<std::tuple<std::string, std::string, int, double>> global;
    for (const auto& entry : model->globalEntries)
        global.emplace_back(entry->playFabId, entry->displayName, entry->position, entry->score);
    // The surname is cut to its initial, and the backend's position 0 becomes 1.
    EXPECT_EQ(global[0], (std::tuple{"AAA111", "Jane D.", 1, 12.0}));
    EXPECT_EQ(std::get<2>(global[2]), -1) << "a row without a score keeps its place but has no position";

    client().OnGetAroundPlayerLeaderBoardSuccess("gold", {rows, true});
    // The row with the value 0 is dropped here, while the global list above kept it.
    EXPECT_EQ(model->aroundPlayerEntries.size(), 2u);
    ASSERT_TRUE(model->currentUserEntry);
    EXPECT_EQ(model->currentUserEntry->position, 2);

    // An answer without rows keeps the old ones; rows of nothing but zeros find no player.
    client().OnGetGlobalLeaderBoardSuccess("gold", {std::nullopt, true});
    // `model` is not fetched again: later answers change the same object that was obtained after
    // the first one.
    EXPECT_EQ(model->globalEntries.size(), 3u);
    client().OnGetAroundPlayerLeaderBoardSuccess("gold", {std::vector<LeaderboardEntry>{{me, "", 0, 0}}, true});
    EXPECT_TRUE(model->aroundPlayerEntries.empty());
    EXPECT_FALSE(model->currentUserEntry);
    EXPECT_THAT(log.TakeWarnings(), Contains("Failed to find currentUserEntry in leaderboard."));

    // The by-name kind reads only a script's rows; tier answers set the tier record.
    client().OnGetLeaderboardByNameSuccess("gold", {rows, false});
    EXPECT_TRUE(model->topTierEntries.empty());
    client().OnGetLeaderboardByNameSuccess("gold", {rows, true});
    // By-name rows keep the one without a score, so all three are there.
    EXPECT_EQ(model->topTierEntries.size(), 3u);
    // Before a tier answer has come, the percentile is 1 and the tier -1.
    EXPECT_EQ(model->GetPlayerLeaderboardPercentile(), 1);
    EXPECT_EQ(model->GetPlayerLeaderboardTier(), -1);
    client().OnGetPlayerLeaderboardTierSuccess("gold", CloudScriptPlayerLeaderboardTierData{2, 4, 10});
    // The record is tier, rank and size, with the rank counted from 0: (4 + 1) / 10 is 0.5.
    EXPECT_EQ(model->GetPlayerLeaderboardPercentile(), 0.5f);
    // Without a score the player's place is one past the group's last.
    client().OnGetPlayerLeaderboardTierSuccess("gold", CloudScriptPlayerLeaderboardTierData{2, 50, 50});
    // Here (50 + 1) / 50 would be 1.02, so the result is capped at 1.
    EXPECT_EQ(model->GetPlayerLeaderboardPercentile(), 1);
    client().OnGetPlayerLeaderboardTierSuccess("gold", CloudScriptPlayerLeaderboardTierData{2, 4, 10});
    // The answer to a tier update changes only the tier. Its rank and size of 0 do not overwrite
    // the 4 and 10 of the answer before it.
    client().OnUpdatePlayerLeaderboardTierSuccess("gold", CloudScriptPlayerLeaderboardTierData{3, 0, 0});
    EXPECT_EQ((std::tuple{model->GetPlayerLeaderboardTier(), model->GetPlayerLeaderboardRank(),
                          model->GetPlayerLeaderboardSize()}),
              (std::tuple{3, 4, 10}));
}

TEST_F(LeaderboardManagerTest, ShortLeaderboardsFollowTheConfigurationUnlessOverridden) {
    Configure(R"({"useShortLeaderboard": true, "aggregationMethod": "Maximum", "getAfterUpdateWaitPeriod": 2})");
    LaunchAt();
    // Held by reference, so the checks below see each override as soon as it is set or cleared.
    const LeaderboardPolicy& policy = PlayFabManager::instance().leaderboardPolicy;
    EXPECT_TRUE(policy.useShortLeaderboard());
    EXPECT_EQ(policy.aggregationMethod(), LeaderboardAggregationMethod::Maximum);
    // An override concerns its one statistic; clearing it brings back the configured value.
    client().SetUseShortLeaderboardOverride("other", false);
    EXPECT_FALSE(policy.useShortLeaderboardForStatistic("other"));
    EXPECT_TRUE(policy.useShortLeaderboardForStatistic("gold"));
    client().ClearUseShortLeaderboardOverride("other");
    EXPECT_TRUE(policy.useShortLeaderboardForStatistic("other"));

    client().UpdateLeaderboard("gold", 3);
    EXPECT_FALSE(client().HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed("gold"));
    // Just over the configured 2 seconds, counted from handing the score in.
    game().Wait(2.5);
    EXPECT_TRUE(client().HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed("gold"));
}

TEST_F(LeaderboardManagerTest, ScoresAreCreatedByTheirClassName) {
    LaunchAt();
    for (const char* type : {"BaseLeaderboardScore", "EventProgressionLeaderboardScore",
                             "SoftWallProgressionLeaderboardScore", "EventResourceLeaderboardScore"}) {
        const auto score = LeaderboardManager::CreateLeaderboardScore(type);
        ASSERT_TRUE(score) << type;
        EXPECT_EQ(score->className(), type);
    }
    // A class name alone is not enough: LeaderboardModel exists but is no score, so nothing is
    // created for it.
    for (const char* type : {"ProgressionLeaderboardScore", "LeaderboardModel", "Nonsense"})
        EXPECT_FALSE(LeaderboardManager::CreateLeaderboardScore(type)) << type;
    EXPECT_THAT(log.TakeWarnings(), Contains("unknown score type: Nonsense"));

    LeaderboardEntryModel entry;
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName(entry), "???");
    entry.playFabId = "0123456789AB";
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName(entry), "012******9AB");
    entry.displayName = "Ann L.";
    EXPECT_EQ(LeaderboardManager::GetLeaderboardDisplayName(entry), "Ann L.");
}

} // namespace
