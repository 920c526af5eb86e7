/*
 * Runs the PlayFab client against a local backend on a clock that the tests control. The fixture
 * writes the config, starts the environment and then the client, and logs a player in, so each of
 * its tests begins with a working session. A request gives back a routine handle, and Await runs
 * the scene until that ends and tells how long it took. The tests cover retries, duplicates, a
 * reset, the server's time, retention and leaderboards; the last suite needs no client and feeds
 * script answers straight to the parsers.
 */
#include "services/backend/PlayFabManager.h"

#include "framework/config/EnvironmentManager.h"
#include "services/publisher/PellavanceManager.h"
#include "support/PlatformTest.h"

namespace {

using enum BackendErrorCode;
using testing::ElementsAre;

struct PlayFabManagerTest : PlatformTest {
    PlayFabManagerTest() {
        AddFiles({{"data/config/environment.json", R"({"playfab": {"titleId": "test"},
                       "pellavance": {"adjust": {"cpe": {"ADJUST_PLAYER_RETAINS_D7": "week"}}}})"},
                  {"data/config/PellavanceConfig.json", "{}"},
                  {"data/quality/quality_settings.json", "{}"},
                  {"data/config/PlayFabConfig.json", R"({"maxAttempts": 4, "retryAttemptWaitPeriods": [1, 3],
                                                         "retryableErrorCodes": ["ServiceUnavailable"]})"}});
        // The player alone on the leaderboards.
        local.backend.rivalSeed.reset();
        // The environment holds the title id and so is loaded before the client is prepared. The
        // login comes last because it is itself a request.
        EnvironmentManager::instance().Initialize();
        Finish(client.PreInitialize());
        Finish(client.Initialize());
        Await(client.LoginWithCustomId("ann", true));
    }

    /// Gives the seconds that the request took.
    double Await(const RoutineHandle& request) {
        // Measured on the test's clock, so waits between retries are counted exactly as the client
        // sees them. A request that does not end fails the test here, but the time is still given
        // back.
        const double start = clock->Monotonic();
        EXPECT_TRUE(RunUntil([&] { return request.ended(); }));
        return clock->Monotonic() - start;
    }

    PlayFabManager& client = PlayFabManager::instance();
};

/// Gives the server's time to the millisecond.
class PreciseTimeBackend : public LocalBackend {
public:
    using LocalBackend::LocalBackend;

    void ExecuteCloudScript(const std::string& functionName, const Json& parameters,
                            BackendReply<CloudScriptResult> reply) override {
        // Wraps the success callback of this one function: the caller's callback moves into the
        // wrapper and gets the time with .999 added. Everything else goes to the base class
        // unchanged. The wrapper keeps `this`, so the backend has to outlive the reply. `answered`
        // holds the time as sent, for the test to compare with.
        if (functionName == "getServerTime")
            reply.onSuccess = [this, whole = std::move(reply.onSuccess)](CloudScriptResult result) {
                answered = result.functionResult["serverTime"].AsDouble() + 0.999;
                result.functionResult.Set("serverTime", answered);
                whole(result);
            };
        LocalBackend::ExecuteCloudScript(functionName, parameters, std::move(reply));
    }

    double answered = 0;
};

TEST_F(PlayFabManagerTest, RetriesListedErrorsAfterTheirWaitsUpToTheLimit) {
    struct Case {
        BackendErrorCode code;
        int failures;
        int attempts;
        double seconds;
        bool succeeds;
    };
    // Four attempts leave three waits, but two are configured, so the last is used again: 1 + 3 +
    // 3 = 7 seconds. Two failures cost 1 + 3 = 4 seconds and the third attempt succeeds.
    // InvalidRequest is not in the list of retryable codes and ends after one attempt.
    for (const Case& each : {Case{ServiceUnavailable, 0, 1, 0, true}, Case{ServiceUnavailable, 2, 3, 1 + 3, true},
                             Case{ServiceUnavailable, 9, 4, 1 + 3 + 3, false}, Case{InvalidRequest, 9, 1, 0, false}}) {
        local.backend.Fail("UpdateUserData", each.code, each.failures);
        const int sentBefore = local.backend.GetRequestCount("UpdateUserData");
        // Clears the warnings of the case before, so that the count below is of this case alone.
        // Those of the last case remain for the check after the loop.
        log.TakeWarnings();
        EXPECT_NEAR(Await(client.UpdateUserData({{"user", "{}"}})), each.seconds, 0.2);
        EXPECT_EQ(local.backend.GetRequestCount("UpdateUserData") - sentBefore, each.attempts);
        EXPECT_EQ(!client.requests().updateUserData.error(), each.succeeds);
        // Each failed attempt warns once. `succeeds` counts as 1 or 0: 3 attempts with a success
        // give 2 warnings, and 4 without one give 4.
        EXPECT_EQ(log.warnings.size(), each.attempts - each.succeeds);
    }
    EXPECT_THAT(log.warnings, ElementsAre("PlayFabError Code:9005 Name:InvalidRequest Message:The request was made to "
                                          "fail. HttpCode:400 HttpStatus:BadRequest Attempt:1"));
}

TEST_F(PlayFabManagerTest, ADuplicateIsRefusedAloneAndAResetDropsLateAnswers) {
    const RoutineHandle first = client.UpdateUserData({{"user", "1"}});
    const RoutineHandle other = client.GetServerTime();
    // Sent while the first update is pending. The request for the time in between is of another
    // kind and is not refused.
    const RoutineHandle duplicate = client.UpdateUserData({{"user", "2"}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Update user data request is already pending."));
    Await(first);
    Await(other);
    // The refused call's handle does not end with the first one's, so code that waits on it would
    // go on waiting.
    EXPECT_FALSE(duplicate.ended());
    Await(client.UpdateUserData({{"user", "3"}}));
    // The first and the third update count; the refused one never raised the version.
    EXPECT_EQ(client.dataVersion(), 2);

    // The reset comes while this login is still unanswered. Had its answer been taken in the steps
    // that follow, the player id would not be empty.
    client.LoginWithCustomId("bob", true);
    client.Reset();
    Step(3);
    EXPECT_EQ(client.playFabId(), "");
    EXPECT_EQ(client.getPlayerCountry(), "US");
    EXPECT_FALSE(client.GetServerTime().running());
    EXPECT_THAT(log.warnings, testing::Contains("PlayFabManager is not initialized yet."));
}

TEST_F(PlayFabManagerTest, AScriptThatFailsIsAnError) {
    // Stays empty if no callback comes at all, so silence fails the comparison too.
    std::optional<BackendErrorCode> error;
    client.ExecuteCloudScript("getPlayerTierAndRank", {},
                              {[](const Json&) { ADD_FAILURE(); }, [&](const BackendError& e) { error = e.code; }});
    Step();
    EXPECT_EQ(error, ScriptError);
}

TEST_F(PlayFabManagerTest, RetentionIsReportedOnceAfterMoreThanAWeek) {
    // The retention event goes out through the publisher's manager, which has to be started before
    // anything can show up in its journal.
    Finish(PellavanceManager::instance().PreInitialize());
    Finish(PellavanceManager::instance().Initialize());
    Await(client.GetServerTime());
    const int firstLogin = client.serverTime();
    client.SetNewlyCreated(false);
    // 604800 seconds are exactly seven days and not yet enough; one second more reports. The
    // journal is not cleared between the rounds, so the 1 in the last round means that no second
    // event was added.
    for (const auto& [age, reports] : {std::pair{604800, 0}, {604801, 1}, {700000, 1}}) {
        clock->SetUnixTime(firstLogin + age);
        Await(client.GetServerTime());
        EXPECT_EQ(local.publisher.journal().Read("AddEvent").size(), reports) << age;
    }
}

TEST_F(PlayFabManagerTest, AServerTimeWithAFractionIsFloored) {
    auto backend =
        std::make_shared<PreciseTimeBackend>(local.folder.path() / "precise.db", *clock, local.replies, nullptr);
    backend->SetTitleId("test");
    // Takes the place of the backend that the fixture logged in to, so the login is repeated
    // before the time is asked for.
    scene.services().Provide<IBackend>(backend);
    Await(client.LoginWithCustomId("ann", true));
    Await(client.GetServerTime());
    // Shows that the wrapper has run, as `answered` starts at 0.
    ASSERT_GT(backend->answered, 1e9);
    // The cast drops the .999, so a client that rounded would be one second ahead and fail.
    EXPECT_EQ(client.serverTime(), static_cast<int>(backend->answered));
    EXPECT_FALSE(client.requests().getServerTime.error());
}

TEST_F(PlayFabManagerTest, ShortLeaderboardsGoThroughScriptsAndKeepFractions) {
    for (const bool isShort : {false, true}) {
        // The policies are callbacks, so both routes can be tried on one client. Each copies
        // isShort, as the loop's variable is gone after its round while the client keeps them.
        client.leaderboardPolicy.useShortLeaderboard = [=] { return isShort; };
        client.leaderboardPolicy.useShortLeaderboardForStatistic = [=](auto&) { return isShort; };
        std::vector<double> scores;
        const auto collect = [&](const std::string& name, const LeaderboardResult& result) {
            EXPECT_EQ(name, "gold");
            scores.push_back(result.Leaderboard.value().at(0).StatValue);
        };
        int tierAnswers = 0;
        // Adds 1 for an answer that holds a tier and 0 for an empty one.
        const auto countTier = [&](const std::string&, const auto& tier) { tierAnswers += tier.has_value(); };

        Await(client.UpdatePlayerStatistics({{"gold", 2, 2.5}}, {}));
        Await(client.GetLeaderboard("gold", 0, 10, collect));
        Await(client.GetLeaderboardAroundPlayer("gold", 10, collect));
        Await(client.GetLeaderboardByName("gold", 0, 10, collect));
        Await(client.GetPlayerLeaderboardTier("gold", countTier));
        Await(client.UpdatePlayerLeaderboardTier("gold", countTier));
        // The statistic is sent with a whole 2 and an exact 2.5. The short route answers three
        // times with 2.5; the other calls back twice and gives the whole 2.
        EXPECT_EQ(scores, isShort ? std::vector(3, 2.5) : std::vector(2, 2.0));
        EXPECT_EQ(tierAnswers, isShort ? 2 : 0);
    }
}

TEST(LeaderboardRecordsTest, ReadsWhatTheScriptsAnswer) {
    // The answer is a flat list that alternates "id|name" with a score, and a row's position is
    // its index from 0. "1.5e3" reads as 1500 and "7x" as 0, a missing name is empty, and a third
    // part after the name is dropped. A -1, as number or text, is an empty leaderboard, while half
    // a pair or null is no leaderboard at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["a1|Ann", "1500", "b2|Bob", "1.5e3"])", "0 a1 Ann 1500;1 b2 Bob 1500;"},
        {R"(["a1", "7x", "b2|Bob|x", "7"])", "0 a1  0;1 b2 Bob 7;"},
        {"-1", ""},
        {R"("-1")", ""},
        {R"(["a1"])", "none"},
        {"null", "none"},
    };
    for (const auto& [value, expected] : cases) {
        const auto rows = ParseCloudScriptLeaderboardData(Json::Parse(value));
        std::string text = rows ? "" : "none";
        for (const auto& row : rows.value_or(std::vector<LeaderboardEntry>()))
            text += fmt::format("{} {} {} {};", row.Position, row.PlayFabId, row.DisplayName, row.StatValue);
        EXPECT_EQ(text, expected) << value;
    }
    // The rank is read from text as well as from a number, and the value that the answer lacks
    // becomes 0.
    EXPECT_EQ(ParseCloudScriptPlayerLeaderboardTier(Json::Parse(R"({"tier": 2, "rank": "15"})")),
              (CloudScriptPlayerLeaderboardTierData{2, 15, 0}));
    EXPECT_EQ(ParseCloudScriptPlayerLeaderboardTier(Json::MakeArray()), std::nullopt);
}

} // namespace
