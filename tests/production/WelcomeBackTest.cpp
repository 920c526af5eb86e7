/*
 * Checks the greeting after an absence: when the dialog opens, what it shows, and that the
 * earnings are credited once. The town's tests start it on a save, then move the clock with Away
 * or open a dialog directly, and read whatever dialog is on top. Expected amounts rest on the 3
 * Points a second that the Shop sells. The last test launches the game itself and follows a
 * statistic from one launch to the next.
 */
#include "TownTest.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "production/idle/dialogs/ResourceConsumptionConfirmationDialog.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "support/GameTest.h"
#include "ui/cells/IconAndAmountCell.h"
#include "ui/dialogs/DialogHelper.h"

class WelcomeBackTest : public TownTest {
protected:
    // Null when no dialog is open or the one on top is of another type, so it serves both to fetch
    // a dialog and to check that one is there.
    template <class T = WelcomeBackDialog>
    static Ref<T> Top() {
        return dynamic_cast<T*>(ViewManager::instance().activeDialog());
    }
    // Reads the first cell without a check, so a greeting that shows at least one resource has to
    // be on top.
    static double ShownAmount() { return Top()->earnedResourcesLayout->GetCells().at(0)->displayedAmount; }
};

TEST_F(WelcomeBackTest, GreetsAfterALongAbsenceAndNeverTwiceAtOnce) {
    Start(AutomatedSave());
    // One second short of the cooldown: nothing is shown, yet 3 * 99 = 297 Points are credited, as
    // the sum at the end proves.
    Away(99);
    EXPECT_FALSE(Top());
    Away(100);
    const Ref<WelcomeBackDialog> first = Top();
    EXPECT_EQ(ShownAmount(), 300);
    // The dialog already open is kept and now shows this absence alone, 3 * 200 = 600, not 300 +
    // 600.
    Away(200);
    EXPECT_EQ(Top(), first);
    EXPECT_EQ(ShownAmount(), 600);
    EXPECT_EQ(Amount(), 3 * 399);
}

TEST_F(WelcomeBackTest, TheTimeAwayIsWrittenAsTheReturnFromOfflineWritesIt) {
    Start(AutomatedSave());
    auto options = std::make_shared<WelcomeBackDialog::Options>();
    options->resourcesEarned = {{"Points", 100}};
    // The 34 seconds do not make it into the text, which stops at the minutes.
    options->offlineTime = 8 * 3600 + 12 * 60 + 34;
    DialogHelper::DisplayWelcomeBackDialog(options);
    RunFor(0.5);
    EXPECT_EQ(Top()->offlineTimeText->text, "Time away: 8h 12m") << "its two largest units";
}

TEST_F(WelcomeBackTest, AReturnUnderAnotherDialogIsGreetedOnceItClosesAndCreditedOnce) {
    Start(AutomatedSave());
    const Ref<BaseDialog> alert = DialogHelper::DisplayAlertDialog("Title", "Message", nullptr);
    Away(100);
    EXPECT_EQ(Amount(), 300) << "credited at the return";
    EXPECT_EQ(idle().GetLastIdleTime(), START_TIME + 100) << "and committed, so that a relaunch pays nothing again";
    EXPECT_TRUE(idle().absencePending());
    // A second absence while the first greeting still waits: 100 + 100 seconds make the 3m 20s and
    // the 600 Points expected below.
    Away(100);
    RunFor(2);
    EXPECT_EQ(ViewManager::instance().activeDialog(), alert.get()) << "the greeting waits for its turn";

    alert->Close();
    RunFor(2);
    ASSERT_TRUE(Top());
    EXPECT_EQ(ShownAmount(), 600) << "both absences, as one";
    EXPECT_EQ(Top()->offlineTimeText->text, "Time away: 3m 20s");
    EXPECT_FALSE(idle().absencePending());
    EXPECT_EQ(Amount(), 600) << "shown, not paid again";
}

TEST_F(WelcomeBackTest, TheConfirmationShowsTheMultiplierThatIsThenGranted) {
    Start(R"({"resources": {"Premium": 10}})");
    auto options = std::make_shared<WelcomeBackDialog::Options>();
    options->resourcesEarned = {{"Points", 100}};
    options->paid.multiplier = 5;
    options->paid.cost = std::make_shared<ResourceCost>("Premium", 10);
    int granted = 0;
    // Notes the multiplier and reports success, so `granted` tells when the purchase went through:
    // still 0 while the confirmation asks, 5 once it is accepted.
    options->paid.callback = [&](int multiplier, const auto&) { return (granted = multiplier) > 0; };
    DialogHelper::DisplayWelcomeBackDialog(options)->OnSecondProductionMultiplierButtonClick();
    RunFor(0.5);

    const auto confirmation = Top<ResourceConsumptionConfirmationDialog>();
    EXPECT_EQ(confirmation->bonusAmountText->text, "500");
    EXPECT_EQ(granted, 0);
    confirmation->OnAcceptButtonClick();
    RunFor(2);
    EXPECT_EQ(granted, 5);
    EXPECT_EQ(Top()->earnedResourcesLayout->GetCells().at(0)->node().GetComponentInChildren<Label>()->text, "500")
        << "though it began to count while the dialog was hidden";
}

TEST_F(WelcomeBackTest, ATimeWarpShowsWhatItHasGranted) {
    Start(AutomatedSave());
    idle().ProcessTimeWarp(100, true);
    RunFor(3);
    EXPECT_EQ(RewardHelper::GetResourceRewardAmounts(Top<RewardsConfirmDialog>()->rewards()),
              (ResourceAmounts{{"Points", 300}}));
    EXPECT_EQ(Amount(), 300);
}

TEST_F(WelcomeBackTest, ATownThatEarnedNothingIsToldWhichBuildingsToAutomateAndToBuildFirst) {
    SetBoard({"Shop", "Cart", "Mine", "Farm"});
    // The first building that makes goods is named, with the collector and the seller; one not yet built is to be
    // built first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{}", "InfoMessage_WelcomeBackDialog_Unbuilt"},
        {R"({"investments": {"Mine": {"level": 1}}})", "InfoMessage_WelcomeBackDialog_Manual"}};
    for (const auto& [save, key] : cases) {
        Start(save);
        const auto name = [](const char* investment) { return investments().GetLocalizedName(investment); };
        // Put together after Start, since the names and texts come from the localization that
        // Start initializes.
        const std::string expected = LocalizationManager::instance().GetText(
            key, {{"generator", name("Mine")}, {"collector", name("Cart")}, {"seller", name("Shop")}});
        // Options without resources stand for an absence that earned nothing.
        DialogHelper::DisplayWelcomeBackDialog(std::make_shared<WelcomeBackDialog::Options>());
        const std::string message = Top()->messageText->text;
        EXPECT_EQ(message, expected) << save;
        EXPECT_EQ(message.find("Farm"), std::string::npos) << "only the first building that makes goods: " << message;
    }
}

TEST_F(WelcomeBackTest, OffersOnlyWhatTheEndOfACycleThatRanOutAwayLeaves) {
    // Each cycle sets back the Points that the town sells for; the Well's Water stays. This one runs out 100 seconds
    // into the absence.
    SetConfig("PrestigeConfig", R"({"prestigeLevelConfigsFilename": "Levels", "resourcesToReset": ["Points"]})");
    SetConfig("prestige/Levels", R"([{"name": "One", "maxWorkerLevel": 2,
        "investments": [{"name": "Shop"}, {"name": "Cart"}, {"name": "Farm"}, {"name": "Mine"}, {"name": "Well"}],
        "prestigeCycleConfigs": [
            {"cyclePeriod": 3600, "activeInvestments": ["Shop", "Cart", "Farm", "Mine", "Well"]},
            {"cyclePeriod": 3600, "activeInvestments": ["Shop", "Cart", "Farm", "Mine", "Well"]}]}])");
    Start(fmt::format(R"({{"timers": {{"lastIdle": {}, "PrestigeCycleStartTimestamp_1_1": {}}},
        "investments": {{"Shop": {{"level": 1, "automated": true}}, "Cart": {{"level": 1, "automated": true}},
                         "Farm": {{"level": 1, "automated": true}}, "Well": {{"level": 1, "automated": true}}}}}})",
                      START_TIME, START_TIME - 3500));
    // The town earns through all 200 seconds, also past the cycle's end at 100: the Well makes 1 *
    // 200 Water and the Shop sells for 3 * 200 Points. The dialog leaves out the Points because
    // resourcesToReset names them.
    Away(200);
    ASSERT_TRUE(Top());
    const auto cells = Top()->earnedResourcesLayout->GetCells();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0]->displayedAmount, 200) << "the Water alone";
    EXPECT_EQ(Amount("Water"), 200);
    EXPECT_EQ(Amount(), 600) << "the Points were credited all the same, for the cycle's end to take";
}

using RelaunchTest = GameTest;

TEST_F(RelaunchTest, TheTimeSinceTheLastLaunchIsCreditedOnceAndNotDuringTheIntroduction) {
    const auto gameTime = [] { return StatisticManager::instance().GetStatisticCareerValue("GameTime"); };
    // Sets the last idle time back by 86400 seconds where Away would move the clock. Launch has to
    // come after that, to find the gap.
    const auto launchADayLater = [&] {
        IdleManager& idle = IdleManager::instance();
        idle.Pause();
        idle.SetLastIdleTime(idle.GetLastIdleTime() - 86400);
        Launch();
        game().Wait(2);
    };
    options.skipTutorials = false;
    Launch();
    game().Wait(2);
    // With the tutorials on, the day is not credited, and the statistic stays at the few seconds
    // played.
    launchADayLater();
    EXPECT_LT(gameTime(), 60);

    options.skipTutorials = true;
    launchADayLater();
    EXPECT_TRUE(ViewManager::instance().IsActiveDialog("WelcomeBackDialog"));
    // One day, not two: the day that fell into the introduction is not made up for later, or this
    // would be near 172800.
    EXPECT_NEAR(gameTime(), 86400, 60);
    Kill();
    Launch();
    game().Wait(2);
    // Crediting the same day again at this launch would double the figure.
    EXPECT_NEAR(gameTime(), 86400, 60);
}
