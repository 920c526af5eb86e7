/*
 * Checks what a reset takes from the town and what it leaves, whether it comes from a prestige,
 * the end of a cycle or the leaving of a soft wall. A test writes its levels, starts on a fragment
 * of a save, then asks for the reset or lets the clock bring it about. AwaitRestart stands between
 * a reset and the checks on the new town. Two tests run their reset both ways, answered by the
 * player and cut off by quitting, and expect the same result. Others cover the bonus dialogs and
 * automation.
 */
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "framework/util/StringUtil.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/ProgressionTest.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "progression/prestige/views/SoftWallInfoDialog.h"
#include "services/session/SessionManager.h"
#include "state/models/PerkModels.h"
#include "state/models/PrestigeModel.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

// Goes inside the braces of a level. The second cycle lists four names, but Unknown does not
// become active, so the test of a cycle change counts 3.
constexpr const char* CYCLES = R"("isSoftWall": true, "productionBonus": 1, "prestigeCycleConfigs": [
    {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse", "Sawmill"]},
    {"cyclePeriod": 60, "activeInvestments": ["Market", "Storehouse", "Unknown", "Windmill"]}])";

// Members of a save without the outer braces, so that more can be appended after a comma. A reset
// takes the Points and the Sawmill's levels and keeps the Workers and Bram's level.
constexpr const char* BUILT_TOWN = R"("resources": {"Points": 5000, "Workers": 7}, "workers": {"Bram": {"level": 2}},
                                      "investments": {"Sawmill": {"level": 9}})";

InvestmentManager& investments() {
    return InvestmentManager::instance();
}

} // namespace

class PrestigeTest : public ProgressionTest {
protected:
    // Holds for a game started on BUILT_TOWN. Points need only be below the saved 5000, whatever
    // the new town begins with, while the Sawmill's 9 levels must be gone and Bram's 2 kept.
    void ExpectTownIsReset() {
        EXPECT_LT(Amount("Points"), 5000);
        EXPECT_EQ(investments().GetInvestmentLevel("Sawmill"), 0);
        EXPECT_EQ(workers().GetWorkerLevel("Bram"), 2);
    }

    /// On a cycled level whose first cycle is over, with a bonus pending.
    void StartAtCycleChange() {
        SetLevels({CYCLES});
        // A start timestamp of 1 lies far more than 3600 seconds back, so the first cycle is over
        // at launch and the alert opens without any action.
        Start(BUILT_TOWN + std::string(R"(, "prestigeModel": {"productionBonusPending": 0.5},
                                            "timers": {"PrestigeCycleStartTimestamp_1_1": 1})"));
        ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ConfirmDialog"; }));
        game().Wait(0.5);
    }
};

TEST_F(PrestigeTest, ResetsTheTownOnceAndRestartsOnTheNextLevel) {
    SetLevels({"", R"("productionBonus": 1.5, "districtProductionMultiplier": 2)"});
    Start(BUILT_TOWN);
    statistics().ModifyStatistic("Laps", 3);
    int prestiges = 0;
    bool markedForTheIdleClock = false;
    // Reads postPrestige during the event, because the restart clears it and a check after
    // AwaitRestart would come too late.
    listener.Listen(PrestigeManager::onPrestigeEvent, [&] {
        ++prestiges;
        markedForTheIdleClock = IdleManager::instance().postPrestige();
    });

    prestige().Prestige(1, false);
    // No frame passes between the two requests, so the first is still under way: this one is
    // refused with a warning and must not count as another prestige.
    prestige().Prestige(1, false);
    EXPECT_THAT(log.TakeWarnings(), Contains("Reset already in progress"));
    AwaitRestart();
    EXPECT_EQ(prestiges, 1);
    EXPECT_TRUE(markedForTheIdleClock);
    EXPECT_FALSE(IdleManager::instance().postPrestige()) << "the restart clears the mark";
    EXPECT_FALSE(prestige().resetting());
    EXPECT_EQ(TopDialog(), "");
    EXPECT_THAT(AnalyticsEvents("player_level_ups"), SizeIs(1));

    // A new launch works from the saved state, which shows that the reset was stored and not just
    // applied in memory.
    Kill();
    Launch();
    EXPECT_EQ(prestige().GetTotalPrestigeLevel(), 2);
    ExpectTownIsReset();
    EXPECT_EQ(statistics().GetStatisticPrestigeValue("Laps"), 0);
    EXPECT_EQ(statistics().GetStatisticCareerValue("TotalPrestigeLevel"), 2);
}

TEST_F(PrestigeTest, ItsChestPaysOnceWhetherThePlayerOpensItOrQuits) {
    PatchConfig("LootsConfig", R"({"onPrestigeRewards": {"1": [
        {"$type": "ResourceReward", "resourceName": "Workers", "amount": 100},
        {"$type": "WorkerCardReward", "workerName": "Tilly", "count": 1}]}})");
    // Both passes begin on the same save and end in the same checks, so quitting at the open chest
    // has to lead where opening it does: 7 + 100 = 107 Workers and one card of Tilly.
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        Start(BUILT_TOWN);
        prestige().Prestige();
        game().Wait(2);
        ASSERT_EQ(TopDialog(), "RewardsConfirmDialog");
        if (quits) {
            Relaunch();
        } else {
            // These Points come in after the prestige, yet ExpectTownIsReset still wants fewer
            // than 5000, so late income has to go with the old town.
            Give("Points", 5000); // a drone of the old board arrives
            ViewManager::instance().activeDialog()->Close();
            game().Wait(2);
            ASSERT_EQ(TopDialog(), "WorkerUnlockDialog");
            game().Tap("ContinueButton");
            AwaitRestart();
        }
        EXPECT_EQ(prestige().GetTotalPrestigeLevel(), 2);
        EXPECT_FALSE(prestige().CanPrestige());
        EXPECT_EQ(Amount("Workers"), 107);
        EXPECT_EQ(workers().GetWorkerCards("Tilly"), 1);
        ExpectTownIsReset();
    }
}

TEST_F(PrestigeTest, TheLevelsBonusMultipliesProductionOnceHoweverOftenTheGameRestarts) {
    SetLevels({"", R"("productionBonus": 1.5, "districtProductionMultiplier": 2)"});
    Start();
    // Buys the Sawmill's first level before measuring, because each reset takes the building away.
    const auto speed = [] {
        investments().PurchaseInvestment("Sawmill", 1);
        return investments().GetInvestmentCurrentProductionSpeed("Sawmill");
    };
    const double plainSpeed = speed();
    ASSERT_GT(plainSpeed, 0);
    // On the second level 1.5 * 2 = 3. A delta of 0 resets into the same level and must give 3
    // again, without counting the bonus a second time. A delta of -5 would lead below the first
    // level and ends where nothing multiplies, hence 1.
    for (const auto& [levelDelta, factor] : {std::pair(1, 3), {0, 3}, {-5, 1}}) {
        prestige().Prestige(levelDelta, false);
        AwaitRestart();
        EXPECT_DOUBLE_EQ(speed(), plainSpeed * factor) << levelDelta;
    }
}

TEST_F(PrestigeTest, ASessionThatRestartsWithAnotherLevelsSaveGetsThatLevelsBuildings) {
    SetLevels({"", R"("investments": [{"name": "Market"}, {"name": "Storehouse"}, {"name": "Quarry"},
                                       {"name": "Empty"}])"});
    Start();
    // As if the player had gone on playing on another device.
    prestige().GetPrestigeModel()->prestigeLevel = 2;
    // No prestige is asked for: the restart alone has to pick up the changed level and put that
    // level's four buildings in place of the old ones.
    SessionManager::instance().RestartSession(false, false);
    AwaitRestart();
    EXPECT_THAT(investments().enabledInvestmentNames(), ElementsAre("Market", "Storehouse", "Quarry", "Empty"));
    EXPECT_GT(investments().GetInvestmentProductionTime("Quarry"), 0);
}

TEST_F(PrestigeTest, TheDialogsSetTheBonusInForceBesideTheNextOne) {
    SetLevels({"", R"("productionBonus": 2.5)"});
    Start(R"("prestigeModel": {"productionBonus": 1.5, "productionBonusPending": 0.25})");
    const auto* confirm = DialogHelper::DisplayPrestigeConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    // Empty although the save has a bonus of 1.5 in force: this dialog goes by the levels, and the
    // first one sets none. The 2.5 below is from the second level.
    EXPECT_EQ(confirm->currentPrestigeLevelEffectBonusText->plainText(), "");
    EXPECT_THAT(confirm->nextPrestigeLeveEffectBonusText->plainText(), HasSubstr("2.5"));
    EXPECT_THAT(confirm->nextPrestigeLevelText->plainText(), HasSubstr("2"));

    const auto* softWall = DialogHelper::DisplaySoftWallInfoDialog();
    EXPECT_EQ(softWall->currentAmountText->plainText(), "1.5x");
    // The bonus in force and the pending one add up: 1.5 + 0.25 = 1.75.
    EXPECT_EQ(softWall->nextAmountText->plainText(), "1.75x");

    // In German both write the decimal comma.
    StringUtil::SetNumberCulture(StringUtil::NumberCultureOf("German"));
    const auto* german = DialogHelper::DisplayPrestigeConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    EXPECT_THAT(german->nextPrestigeLeveEffectBonusText->plainText(), HasSubstr("2,5"));
    EXPECT_EQ(DialogHelper::DisplaySoftWallInfoDialog()->currentAmountText->plainText(), "1,5x");
    // Puts the number format back before the checks below, which expect a decimal point again.
    StringUtil::SetNumberCulture({});

    // No bonus yet is said in words, beside the one to come.
    prestige().GetPrestigeModel()->productionBonus = 0;
    const auto* none = DialogHelper::DisplaySoftWallInfoDialog();
    EXPECT_EQ(none->currentAmountText->plainText(), "None");
    EXPECT_EQ(none->nextAmountText->plainText(), "0.25x");
}

TEST_F(PrestigeTest, ACycleStartsAtItsFirstPollAndEndsAfterItsPeriod) {
    SetLevels({CYCLES});
    Start();
    // The save holds no start for the cycle, so it is set by the time this wait ends, and nearly
    // the whole period is left.
    game().Wait(1.1);
    EXPECT_NEAR(prestige().GetCurrentCycleTimeRemaining(), 3600, 2);
    EXPECT_TRUE(prestige().IsSoftWallActive());
    EXPECT_FALSE(prestige().IsInvestmentActive("Windmill"));
    EXPECT_FALSE(prestige().resetting());

    game().Away(3602);
    ASSERT_TRUE(game().WaitUntil([] { return prestige().resetting(); }, 2));
    // Stops at 0, where 3600 - 3602 would be negative.
    EXPECT_EQ(prestige().GetCurrentCycleTimeRemaining(), 0);
}

TEST_F(PrestigeTest, ACycleSavedAheadOfTheClockCountsFromNowAndShowsNoMoreThanItsPeriod) {
    // Started 30 days ahead, as after the device's clock was set back.
    SetLevels({CYCLES});
    const int64_t ahead = static_cast<int64_t>(options.now) + 30 * 24 * 3600;
    Start(fmt::format(R"("timers": {{"PrestigeCycleStartTimestamp_1_1": {}}})", ahead));
    // Asked before the wait below: with a start 30 days ahead the plain difference would be 30
    // days and an hour, so the period has to cap it.
    EXPECT_LE(prestige().GetCurrentCycleTimeRemaining(), 3600);
    game().Wait(1.1);
    const int now = TimeManager::instance().GetServerTime();
    EXPECT_NEAR(prestige().GetCycleStartTimestamp(1), now, 2) << "the saved start comes back to now";
    EXPECT_NEAR(prestige().GetCurrentCycleTimeRemaining(), 3600, 2);

    game().Away(3602);
    EXPECT_TRUE(game().WaitUntil([] { return prestige().resetting(); }, 2)) << "and the cycle ends after its period";
}

TEST_F(PrestigeTest, ACycleWhosePeriodIsBelow0EndsAsSoonAsItStarts) {
    SetLevels({R"("prestigeCycleConfigs": [{"cyclePeriod": -60, "activeInvestments": ["Market", "Storehouse"]},
                                           {"cyclePeriod": 60, "activeInvestments": ["Market", "Storehouse"]}])"});
    Start();
    // A start plus -60 already lies in the past, so the reset follows without any time away.
    ASSERT_TRUE(game().WaitUntil([] { return prestige().resetting(); }, 3));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(PrestigeTest, ACycleChangeIsWholeWhetherThePlayerAcceptsOrQuits) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        StartAtCycleChange();
        // Quitting leaves the alert unanswered, and still the next launch stands in cycle 2 with
        // the town reset: the change does not depend on the tap.
        if (quits) {
            Relaunch();
        } else {
            game().Tap("AcceptButton");
            AwaitRestart();
        }
        game().Wait(2);
        EXPECT_EQ(prestige().GetPrestigeCycle(), 2);
        // The pending 0.5 of the save has to show in the total on both paths, neither lost nor
        // added twice.
        EXPECT_EQ(prestige().GetTotalProductionMultiplier(), 1.5);
        EXPECT_THAT(prestige().activeInvestments(), SizeIs(3));
        EXPECT_TRUE(prestige().IsInvestmentActive("Windmill"));
        EXPECT_FALSE(prestige().resetting());
        ExpectTownIsReset();
    }
}

TEST_F(PrestigeTest, ACycleThatRanOutAwayTakesItsEarningsWithNoWelcomeBackBeforeOrAfter) {
    // Two hours away from the launch's clock, and the cycle ran out in the middle of them: all that the town earned
    // meanwhile is Points.
    SetLevels({R"("prestigeCycleConfigs": [
        {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse", "Sawmill"]},
        {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse"]}])"});
    // Seen from the launch, the absence began 7200 seconds ago and the cycle 5000 seconds ago.
    // With its period of 3600 it ended 1400 seconds ago, which is 5800 seconds into the absence.
    Start(R"("investments": {"Market": {"level": 1, "automated": true}, "Storehouse": {"level": 1, "automated": true},
                             "Sawmill": {"level": 1, "automated": true}},
             "timers": {"lastIdle": 1799992800, "PrestigeCycleStartTimestamp_1_1": 1799995000})");
    game().Wait(2);
    ASSERT_EQ(TopDialog(), "ConfirmDialog") << "the cycle's alert comes first, with no welcome back before it";

    // Long enough in the alert for a welcome back, had the player been away.
    game().Wait(90);
    game().Tap("AcceptButton");
    AwaitRestart();

    game().Wait(2);
    EXPECT_EQ(prestige().GetPrestigeCycle(), 2);
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(PrestigeTest, ARestartInTheMiddleOfAResetDoesNotBlockLaterOnes) {
    StartAtCycleChange();
    // Restarts while the reset still waits for an answer to its alert, so its mark has to be
    // cleared without the reset having finished.
    GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
    AwaitRestart();
    EXPECT_FALSE(prestige().resetting());
    game().Tap("AcceptButton");
    // The wait is meant to run out: for 5 seconds after the tap the game has to stay ready, since
    // a further restart would show as a spell of not being ready.
    EXPECT_FALSE(game().WaitUntil([] { return !GameManager::IsReady(); }, 5)) << "the abandoned reset went on";
}

TEST_F(PrestigeTest, AFailedSaveEndsTheResetAndLeavesItsAlertStanding) {
    StartAtCycleChange();
    local().backend.Fail("UpdateUserData", BackendErrorCode::ServiceUnavailable, 100);
    game().Tap("AcceptButton");
    // The reset drops its mark, but the game stays not ready with the alert on top, so play does
    // not go on from a reset that could not be saved.
    EXPECT_TRUE(game().WaitUntil([] { return !prestige().resetting(); }));
    game().Wait(5);
    EXPECT_FALSE(GameManager::IsReady());
    EXPECT_EQ(TopDialog(), "ConfirmDialog");
    log.TakeErrors();
}

TEST_F(PrestigeTest, LeavingASoftWallWaitsForThePlayerAndClosesTheQuests) {
    SetLevels({R"("isSoftWall": true, "questDifficultyProgression": [1])"});
    SetTrophies({Quest("Again", R"("difficulty": 1, "recurring": true)")});
    Start(BUILT_TOWN);
    Give("Workers", 4);

    SetLevels({R"("questDifficultyProgression": [1])", ""});
    // Two launches without an answer: the alert comes back each time and the Points stay, since
    // the reset waits for the tap.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ConfirmDialog"; }));
        EXPECT_EQ(Amount("Points"), 5000);
    }
    game().Wait(0.5);
    game().Tap("AcceptButton");
    AwaitRestart();
    // Leaving the wall resets the town within its level, though the config now has a second one.
    EXPECT_EQ(prestige().GetTotalPrestigeLevel(), 1);
    EXPECT_FALSE(prestige().IsSoftWallActive());
    ExpectTownIsReset();
    EXPECT_EQ(trophies().GetTrophyObjective("Again", 1)->GetCurrentAmount(), 0);
}

TEST_F(PrestigeTest, AutomatingForFreeLeavesThePointsAsTheyWere) {
    Start(R"("resources": {"Points": 30})");
    // The second pass automates what is automated already, and must neither charge Points nor
    // raise Bram above 2.
    for (int attempt = 0; attempt < 2; ++attempt) {
        prestige().AutomateInvestment(prestige().GetActiveInvestmentConfig("Sawmill"), 1, true);
        EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
        EXPECT_EQ(workers().GetWorkerLevel("Bram"), 2);
        EXPECT_EQ(Amount("Points"), 30);
    }
}

TEST_F(PrestigeTest, AutomatingForFreeOnAnotherLevelsTermsChargesNotEvenTheActiveLevelsPrice) {
    // The next level automates the Sawmill for nothing; the active one asks 100.
    SetLevels({"", R"("investments": [{"name": "Market"}, {"name": "Storehouse"},
        {"name": "Sawmill", "automation": {"unlockCost": 0, "workerLevels": {"Bram": 2}}}])"});
    Start(R"("resources": {"Points": 150})");
    // Hands over level 2's terms while level 1 is active. The 150 Points could pay the active
    // price of 100, so charging it would show as 50 left.
    prestige().AutomateInvestment(prestige().GetLevelConfig(2)->GetInvestmentConfigByName("Sawmill"), 2, true);
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    EXPECT_EQ(Amount("Points"), 150);
}

TEST_F(PrestigeTest, AutomationNamesItsWorkersAndTheirLevelsAndCanKeepWhatWasBefore) {
    Start(R"("resources": {"Points": 30}, "investments": {"Sawmill": {"level": 3}})");
    EXPECT_THAT(prestige().GetAutomationWorkersInPrestigeLevel(1), ElementsAre("Bram"));
    EXPECT_THAT(prestige().GetAutomationWorkersInPrestigeLevel(9), IsEmpty());
    // Only the first row meets a real requirement; another worker, another investment and a level
    // that does not exist each give 0.
    for (const auto& [level, investment, worker, wanted] : {std::tuple(1, "Sawmill", "Bram", 2),
                                                            {1, "Sawmill", "Ann", 0},
                                                            {1, "Market", "Bram", 0},
                                                            {9, "Sawmill", "Bram", 0}})
        EXPECT_EQ(prestige().GetWorkerAutomationLevelRequirement(level, investment, worker), wanted)
            << level << investment << worker;

    EXPECT_EQ(prestige().AutomateInvestmentSavingInfo(nullptr, 1, true), nullptr);
    // Read before the call below, which brings Bram to level 2.
    const int bramBefore = workers().GetWorkerLevel("Bram");
    const auto before =
        prestige().AutomateInvestmentSavingInfo(prestige().GetActiveInvestmentConfig("Sawmill"), 1, true);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    EXPECT_EQ(workers().GetWorkerLevel("Bram"), 2);
    // The returned object holds the state from before the call: the level 3 of the save, not yet
    // automated.
    EXPECT_EQ(before->investmentInfo->level, 3);
    EXPECT_FALSE(before->investmentInfo->automated);
    ASSERT_TRUE(before->workers.contains("Bram"));
    // Bram's entry has to exist but may be null, which counts as level 0.
    EXPECT_EQ(before->workers.at("Bram") ? before->workers.at("Bram")->level : 0, bramBefore);
}
