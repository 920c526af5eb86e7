#include "framework/game/ManagerAction.h"

#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;

std::vector<ManagerActions::List> EveryList() {
    return {ManagerActions::BeforeLoadingPanel(), ManagerActions::BeforeSession(), ManagerActions::MainStartUp(),
            ManagerActions::SoftRestart(true), ManagerActions::AfterModeSwitch()};
}

/// The warnings that the game gives for states that ordinary play meets, each with its state.
bool IsOrdinary(std::string_view warning) {
    static constexpr std::string_view ORDINARY[] = {
        // A building that is not bought yet has no rank.
        "Null InvestmentRankConfig, could not update investment speed trait rank multiplier.",
        "Null InvestmentRankConfig, could not update investment capacity trait rank multiplier.",
        // The store's promotions are never switched on.
        "IAP Store Promotion is disabled in iap.json",
        // A sale's resources are valued with no worker cards among them.
        "Failed to caculate cost for reward; reward does not implement interface IWorkerCardReward",
        // A restart builds the smart categories again over the ones that the prestige's reset rebuilt.
        "Failed to add IShopItemConfig; duplicated item with name ",
        // There is no absence to credit: the save has none yet, or the game restarts at once.
        "Failed to process offline time period; timePeriod is negative or zero",
        // The player is on no leaderboard before the first score.
        "Failed to find currentUserEntry in leaderboard.",
        // Every worker card of a loot rule has been granted.
        "WorkerCardsLootTableRule rewards already granted; cannot build LootTableConfig",
    };
    return std::ranges::any_of(ORDINARY, [&](std::string_view known) { return warning.starts_with(known); });
}

class ManagerActionTest : public GameTest {
protected:
    void Run(Routine routine) {
        const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }, 30));
    }
    /// What was warned of since the last call that no ordinary state explains.
    std::vector<std::string> UnexplainedWarnings() {
        std::vector<std::string> unexplained;
        for (std::string& warning : log.TakeWarnings())
            if (!IsOrdinary(warning))
                unexplained.push_back(std::move(warning));
        return unexplained;
    }
};

TEST(ManagerActions, EveryNameIsAManagerOfTheBuild) {
    for (const ManagerActions::List& list : EveryList())
        for (const ManagerAction& action : list)
            EXPECT_NE(ManagerRegistry::Find(action.managerType), nullptr) << action.managerType;
}

TEST_F(ManagerActionTest, AMisspeltManagerIsWarnedOfAndStillCountsAsAStep) {
    Launch();
    GameManager& game = GameManager::instance();
    const int steps = game.currentStep();
    game.StartRoutine(game.ExecuteManagerActions(
        {{"InvestmentManger", ManagerMethodName::Reset, true}, {"ConfigManager", ManagerMethodName::Initialize}}));
    EXPECT_EQ(game.currentStep(), steps + 2);
    EXPECT_THAT(log.TakeWarnings(), testing::AllOf(Contains("InvestmentManger does not have an instance property."),
                                                   Contains("ConfigManager does not have a Initialize method.")));
}

TEST_F(ManagerActionTest, AStartARestartAndASwitchIntoTheEventAndBackWarnOnlyOfOrdinaryStates) {
    options.skipTutorials = false;
    OfferTheExpeditionAsShipped();
    OfferTheEventsAsShipped();
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    options.now = static_cast<double>(DateTime::Parse("2026-12-20T12:00:00Z")->unixSeconds);
    // A player past the first-time tutorials, whom the events let in.
    Launch([] {
        StoredSave::Write(R"({"flags": {"tutorial_FTUETutorialIntroduction": true,
            "tutorial_FTUETutorialAutomation": true, "tutorial_FTUETutorialWorker": true}})");
    });
    GameManager& manager = GameManager::instance();
    EXPECT_EQ(manager.currentStep(), 77);
    EXPECT_EQ(manager.totalSteps(), 77);
    game().Wait(5);
    EXPECT_THAT(UnexplainedWarnings(), testing::IsEmpty()) << "at the start";

    Run(manager.SoftRestart(true));
    game().Wait(5);
    EXPECT_THAT(UnexplainedWarnings(), testing::IsEmpty()) << "at the restart";

    // Into the first event of the calendar.
    const auto schedules = UserEventManager::instance().GetScheduleConfigs();
    ASSERT_FALSE(schedules.empty());
    const auto eligible = schedules.front();
    TimeManager::instance().SetServerTime(
        std::max(TimeManager::instance().GetServerTime(), eligible->GetStartTimestamp() + 3600));
    ASSERT_TRUE(game().WaitUntil([&] { return UserEventManager::instance().CanActivateEvent(eligible->name); }));
    Run(manager.SwitchModeToUserEvent(eligible->name));
    ASSERT_EQ(GameModeRecord::current().activatedScheduleName, eligible->name);
    game().Wait(5);
    EXPECT_THAT(UnexplainedWarnings(), testing::IsEmpty()) << "in the event";

    Run(manager.SwitchModeToDefault());
    game().Wait(5);
    EXPECT_THAT(UnexplainedWarnings(), testing::IsEmpty()) << "back in the main game";
}

} // namespace
