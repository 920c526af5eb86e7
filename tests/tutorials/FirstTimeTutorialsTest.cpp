// The shipped tutorials, played by taps from the first launch on.
#include "support/GameTest.h"

#include <set>

#include "playtest/autoplay/Autoplayer.h"
#include "progression/prestige/PrestigeManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"

namespace {

class FirstTimeTutorialsTest : public GameTest {
protected:
    FirstTimeTutorialsTest() { options.skipTutorials = false; }

    static bool IsFinished() { return TutorialManager::instance().IsFTUEFinished(); }

    /// The active steps and the dialog in front; empty between two tutorials.
    static std::string GetMoment() {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        if (!tutorial)
            return {};
        std::string moment;
        for (const FTUETutorialStep* step : tutorial->activeSteps())
            moment += step->name() + " ";
        const BaseDialog* dialog = ViewManager::instance().activeDialog();
        return moment + (dialog ? dialog->className() : "on the board");
    }

    void ExpectTheWholeGameHandedOver() {
        EXPECT_TRUE(IsFinished());
        EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), 3);
        game().Wait(1);
        EXPECT_EQ(game().scene().FindComponent<TutorialUIPointer>(), nullptr);
        EXPECT_TRUE(game().Run("tap MenuButton"));
    }
};

TEST_F(FirstTimeTutorialsTest, TakeANewPlayerToTheThirdTownAndReportEachStep) {
    Launch();
    ASSERT_FALSE(IsFinished());
    ASSERT_TRUE(game().Run("autoplay tutorials"));
    ExpectTheWholeGameHandedOver();

    const std::vector<Json> reports = AnalyticsEvents("tutorial_step_ends");
    ASSERT_FALSE(reports.empty());
    for (const Json& report : reports)
        EXPECT_THAT(report.Dump(), testing::Not(testing::HasSubstr(":-1"))) << "a step that is not listed";
    EXPECT_THAT(reports.back().Dump(), testing::HasSubstr(TutorialManager::instance().config()->finalTrackingStep));
}

TEST_F(FirstTimeTutorialsTest, SurviveARelaunchAtEveryStepAndDialog) {
    options.seed = 7;
    Launch();
    std::set<std::string> interrupted{""};
    while (!IsFinished()) {
        {
            Autoplayer player(game());
            while (!IsFinished() && !interrupted.insert(GetMoment()).second)
                player.TakeTurn();
        }
        Launch();
    }
    ExpectTheWholeGameHandedOver();
    // Among the moments is the one at which the level has moved and the prestige has not been announced.
    EXPECT_TRUE(interrupted.contains("FTUEPrestigeLevelOne RewardsConfirmDialog"));
    EXPECT_TRUE(interrupted.contains("FTUEPrestigeLevelTwo RewardsConfirmDialog"));
}

TEST_F(FirstTimeTutorialsTest, LeadIntoAGameThatCanBePlayedOn) {
    options.seed = 3;
    Launch();
    ASSERT_TRUE(game().Run("autoplay level 4"));
    EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), 4);
    EXPECT_THAT(output.str(), testing::HasSubstr("level  3: played"));
}

} // namespace
