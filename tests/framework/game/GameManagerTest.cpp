/*
 * Launches and restarts the whole game and judges it from outside, by its step counters,
 * analytics, log, scene flags and requests to the local backend. A restart is started as a routine
 * of the manager, and the test then pumps the game until the manager reports itself ready. A hard
 * restart replaces the manager, so the instance has to be asked for again afterwards.
 */
#include "framework/game/GameManager.h"

#include "content/audio/AudioManager.h"
#include "content/audio/MusicPlayer.h"
#include "services/session/SessionManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using GameManagerTest = GameTest;

TEST_F(GameManagerTest, AStartCountsItsStepsAndPlansTwoReminders) {
    SetConfig("NotificationsConfig", "{}");
    Launch();
    EXPECT_EQ(GameManager::instance().currentStep(), 77);
    // Every manager action counts as a step, so adding one to the start-up or taking one away
    // changes both numbers.
    EXPECT_EQ(GameManager::instance().totalSteps(), 77);
    const auto reports = AnalyticsEvents("loading_ends");
    EXPECT_EQ(reports.front()["loading_type"], Json("sessionmanager_initialize"));
    EXPECT_EQ(reports.back()["loading_type"], Json("gamemanager_initialize"));

    const auto scheduled = local().activity.journal().Read("ScheduleLocalNotification");
    // An assertion that ends the test, as the lines below index the first two entries.
    ASSERT_GE(scheduled.size(), 2);
    EXPECT_EQ(scheduled[0]["delay"], Json(7200));
    EXPECT_EQ(scheduled[1]["delay"], Json(86400));
}

TEST_F(GameManagerTest, ASoftRestartKeepsTheSceneAndAHardOneReplacesIt) {
    Launch();
    // The reference reads as empty once its manager is destroyed, which is how the end of the test
    // sees the replacement.
    const Ref<GameManager> first = &GameManager::instance();
    first->StartRoutine(first->SoftRestart());
    // No frame has passed yet: the routine withdraws readiness as soon as it is started, and that
    // is what turns the mode switch below away.
    EXPECT_FALSE(GameManager::IsReady());
    first->StartRoutine(first->SwitchModeToDefault());
    EXPECT_THAT(log.warnings, testing::Contains("Cannot switch modes; already restarting."));
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));

    first->StartRoutine(first->HardRestart(true));
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    EXPECT_FALSE(first);
    EXPECT_EQ(local().backend.GetRequestCount("LoginWithCustomID"), 2);
}

TEST_F(GameManagerTest, AWarningOfAStateThatTheGameMeetsAgainComesOncePerStart) {
    Launch();
    for (int restart = 0; restart < 2; ++restart) {
        GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    }
    GameManager::instance().StartRoutine(GameManager::instance().HardRestart());
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    const char* warning = "Null InvestmentRankConfig, could not update investment speed trait rank multiplier.";
    // Four starts give two warnings: the launch and its soft restarts share one, and the hard
    // restart lets it be given again.
    EXPECT_EQ(std::ranges::count(log.warnings, warning), 2) << warning;
}

TEST_F(GameManagerTest, RepeatedRestartsLeaveNothingBehind) {
    Launch();
    const auto restartBothWays = [&] {
        for (const bool hard : {true, false, false}) {
            // Asked for anew in each round, since a hard restart destroys the manager of the round
            // before.
            GameManager& manager = GameManager::instance();
            manager.StartRoutine(hard ? manager.HardRestart() : manager.SoftRestart());
            EXPECT_TRUE(game().WaitUntil(GameManager::IsReady));
        }
        game().Wait(5);
        return std::pair(Node::liveCount(), game().scene().routineCount());
    };
    // The first round only lets the counts settle. The second gives the baseline of live nodes and
    // routines, which the third must match exactly, so even one leftover fails.
    restartBothWays();
    const auto settled = restartBothWays();
    EXPECT_EQ(restartBothWays(), settled);
}

TEST_F(GameManagerTest, NothingStartsWithoutAReadableEnvironment) {
    // The comma after the closing brace makes the text unreadable as JSON.
    SetConfig("environment", R"({"name": "local"},)");
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("environment.json")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to parse environment config."));
}

TEST_F(GameManagerTest, TheStartGoesOnAfterAManagerWithoutItsConfiguration) {
    // An array that never closes. Unlike a broken environment, it costs only the audio manager its
    // initialization, and the launch doesn't throw.
    SetConfig("AudioConfig", "[");
    Launch();
    EXPECT_TRUE(GameManager::IsReady());
    EXPECT_FALSE(AudioManager::instance().initialized());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Failed to deserialize AudioConfig!"), "Unable to load resources config."));
}

TEST_F(GameManagerTest, LoadingHasItsMusicAndHurriesExceptUnderAnAlert) {
    Launch();
    const Scene& scene = game().scene();
    EXPECT_FALSE(scene.runBackToBack);
    GameManager::instance().StartRoutine(GameManager::instance().HardRestart());
    // Stops partway through loading. The managers are being rebuilt meanwhile, so the condition
    // checks that a session manager exists and asks for the game manager each time.
    ASSERT_TRUE(game().WaitUntil([] { return SessionManager::exists() && GameManager::instance().currentStep() > 7; }));
    EXPECT_EQ(AudioManager::instance().music().activeMusicName(), MusicName::Loading);
    EXPECT_TRUE(scene.runBackToBack);

    SessionManager::instance().DisplayRestartAlert("ConnectionError");
    game().Wait(5);
    EXPECT_FALSE(GameManager::IsReady());
    EXPECT_FALSE(scene.runBackToBack);
}

// The window draws no picture of the loading panel while the board and the kept screens are built beneath it.
TEST_F(GameManagerTest, TheBoardIsBuiltWithThePicturesHeldUntilItShowsOrADialogComes) {
    Launch();
    Scene& scene = game().scene();
    EXPECT_FALSE(scene.picturesHeld);
    for (const bool dialog : {false, true}) {
        GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
        ASSERT_TRUE(game().WaitUntil([&] { return scene.picturesHeld; }));
        EXPECT_TRUE(scene.runBackToBack);
        if (dialog) {
            SessionManager::instance().DisplayRestartAlert("ConnectionError");
            // Checked with no frame in between: the alert itself must release the pictures, or the
            // dialog would stay unseen.
            EXPECT_FALSE(scene.picturesHeld);
            break;
        }
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
        EXPECT_FALSE(scene.picturesHeld);
        EXPECT_FALSE(scene.runBackToBack);
    }
}

} // namespace
