#include "framework/game/GameManager.h"

#include "support/GameTest.h"

namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, AStartCountsItsStepsAndPlansTwoReminders) {
    SetConfig("NotificationsConfig", "{}");
    Launch();
    EXPECT_EQ(GameManager::instance().currentStep(), 77);
    EXPECT_EQ(GameManager::instance().totalSteps(), 77);
    const auto reports = AnalyticsEvents("loading_ends");
    EXPECT_EQ(reports.front()["loading_type"], Json("sessionmanager_initialize"));
    EXPECT_EQ(reports.back()["loading_type"], Json("gamemanager_initialize"));

    const auto scheduled = local().activity.journal().Read("ScheduleLocalNotification");
    ASSERT_GE(scheduled.size(), 2);
    EXPECT_EQ(scheduled[0]["delay"], Json(7200));
    EXPECT_EQ(scheduled[1]["delay"], Json(86400));
}

TEST_F(GameManagerTest, ASoftRestartKeepsTheSceneAndAHardOneReplacesIt) {
    Launch();
    const Ref<GameManager> first = &GameManager::instance();
    first->StartRoutine(first->SoftRestart());
    EXPECT_FALSE(GameManager::IsReady());
    first->StartRoutine(first->SwitchModeToDefault());
    EXPECT_THAT(log.warnings, testing::Contains("Cannot switch modes; already restarting."));
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));

    first->StartRoutine(first->HardRestart(true));
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    EXPECT_FALSE(first);
    EXPECT_EQ(local().backend.GetRequestCount("LoginWithCustomID"), 2);
}

} // namespace
