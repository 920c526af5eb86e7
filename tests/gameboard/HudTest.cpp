/*
 * Plays the game through its heads-up display and checks what a player would read and reach there.
 * A test sets up levels, configs or a saved state, launches the game, changes the state by grants,
 * claims, taps or passing time, and then compares the labels and nodes of the top and bottom
 * panels. Setup comes before the launch, because the launched game is what reads it. Game time
 * moves on through the waits and steps, so a check placed too early sees a counter or a screen
 * still on its way.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtil.h"
#include "gameboard/displays/BuyAmountUI.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/hud/MovesWithBoard.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "playtest/Sight.h"
#include "progression/ProgressionTest.h"
#include "progression/trophies/views/TrophyCell.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/hud/HUDResourcePanel.h"
#include "ui/progress/MilestoneProgressionMarkCell.h"

using testing::Contains;
using testing::ElementsAre;

// The accessors dereference what the view manager hands out, so they may be called once a game has
// been started. They look the panel up on each call, which lets a test go on using them after a
// relaunch.
class HudTest : public ProgressionTest {
protected:
    // Exactly two quests, in a fixed order. The tests below count on this: one claim is half a
    // level, and the cells stand as First, Second.
    HudTest() { SetTrophies({Quest("First", R"("sortOrder": 1)"), Quest("Second", R"("sortOrder": 2)")}); }

    static GameboardPanel& board() { return *ViewManager::instance().GetGameboardPanel(); }
    static GameboardTopPanel& top() { return *board().topHUDPanel->topPanelInstance; }
    static GameboardBottomPanel& bottom() { return *board().bottomHUDPanel->bottomPanelInstance; }

    // Hidden labels are left out, so comparing the result with ElementsAre also proves that no
    // further text shows inside the node.
    static std::vector<std::string> TextsOf(const Node& node) {
        std::vector<std::string> texts;
        for (const Label* label : Sight::VisibleLabels(&node))
            texts.push_back(Sight::LineOf(*label));
        return texts;
    }
    // The view manager gives a null screen while the board alone is showing, and the check keeps
    // that case comparable with the class names.
    static std::string ActiveScreen() {
        const BaseScreen* screen = ViewManager::instance().activeScreen();
        return screen ? screen->className() : "";
    }
    // The second of waiting lets whatever the tap opens or closes settle, so a caller may check
    // the result on its next line.
    void Tap(const std::string& name) {
        game().Tap(name);
        game().Wait(1);
    }
    // Searches the dumped text of the event, so the count does not depend on which field carries
    // the marker.
    long CountAppearances() {
        return std::ranges::count_if(AnalyticsEvents("task_completes"), [](const Json& event) {
            return event.Dump().find("TaskAppears") != std::string::npos;
        });
    }
};

TEST_F(HudTest, TheCycleShowsADurationFromOneHourOnAndAClockBelow) {
    Start();
    // 90,061 seconds are 86,400 + 3,600 + 61, and the odd 61 are dropped beside a day. 3,600 and
    // 3,599 stand on both sides of the change from hours to a clock, and a time that is used up or
    // negative gives no text.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {90'061, "1d 1h"}, {3600, "1h"}, {3599, "59:59"}, {5, "0:05"}, {0, ""}, {-3, ""}})
        EXPECT_EQ(GameboardTopPanel::FormatCycleTime(seconds), text);
}

TEST_F(HudTest, CountersFollowTheirResourcesAndTakeTheirDoobers) {
    Start(R"("resources": {"Points": 0, "Premium": 3})");
    Give("Points", 1234);
    Give("Premium", 4);
    // After 1.8 seconds the points have arrived while the premium counter still shows the 3 it
    // started with, though both grants came together. Two seconds later it has caught up: 3 + 4 =
    // 7.
    game().Wait(1.8);
    EXPECT_THAT(TextsOf(top().trackedResourceContainer->node()), ElementsAre("1,234"));
    EXPECT_THAT(TextsOf(top().premiumResourceContainer->node()), ElementsAre("3"));
    game().Wait(2);
    EXPECT_THAT(TextsOf(top().premiumResourceContainer->node()), ElementsAre("7"));
    // A counter keeps its number of digits as it counts: no trailing zero dropped.
    Give("Points", 4'360'000 - 1234);
    game().Wait(2);
    // The second grant leaves out the 1,234 already held, so the total is 4,360,000 exactly.
    EXPECT_THAT(TextsOf(top().trackedResourceContainer->node()), ElementsAre("4.360M"));

    // The target must lie within the counter's own container, or the doobers would fly elsewhere.
    // A resource without a counter here gets a null target, which callers have to expect.
    EXPECT_TRUE(top().TryGetDooberTarget("Workers")->IsWithin(top().secondaryResourceContainer->node()));
    EXPECT_EQ(top().TryGetDooberTarget("WorkerCards"), nullptr);
}

TEST_F(HudTest, ASteadyIncomeDoesNotHoldTheOtherCountersBack) {
    Start(R"("resources": {"Points": 0, "Premium": 3})");
    Give("Premium", 4);
    // Eight sales half a second apart make four seconds in which points keep coming. If each sale
    // put the premium counter off anew, it would still read 3 at the end, for there is no pause
    // after the last sale.
    for (int sale = 0; sale < 8; ++sale) {
        game().Wait(0.5);
        Give("Points", 1);
    }
    EXPECT_THAT(TextsOf(top().premiumResourceContainer->node()), ElementsAre("7"));
}

TEST_F(HudTest, QuestsAreReportedOnceAndKeepTheirCells) {
    Start();
    ASSERT_THAT(top().questTrophyCellLayout->GetCellIds(), ElementsAre("First", "Second"));
    // The reference turns false once its cell is destroyed. It therefore tells a kept cell from a
    // rebuilt one, which a comparison of ids could not.
    const Ref<TrophyCell> cell = top().questTrophyCellLayout->GetCell("First");
    Give("Workers", 1);
    Tap("SettingsButton");
    Tap("MenuButton");
    EXPECT_TRUE(cell);
    // One report for each of the two quests, whatever the grant and the way to a screen and back
    // have refreshed meanwhile.
    EXPECT_EQ(CountAppearances(), 2);
}

TEST_F(HudTest, AQuestBeyondATutorialsLimitCausesNeitherARebuildNorAReport) {
    // Both quests are under way before the tutorial begins.
    Start();
    // The tutorials have to be switched on and configured before the relaunch, which starts the
    // game anew with both in force.
    options.skipTutorials = false;
    SetConfig("TutorialsConfig", R"({"tutorials": [
        {"$type": "FTUETutorialConfig", "name": "FTUETutorialIntroduction", "typeName": "FTUETutorial",
         "stepTutorialNames": ["Build"]},
        {"$type": "FTUETutorialInvestmentStepConfig", "name": "Build", "typeName": "FTUETutorialInvestmentStep",
         "investmentType": "Generator", "investmentName": "Sawmill"}]})");
    Relaunch();
    top().RefreshQuests();
    // Both quests are still under way, yet the layout holds one cell. A refresh that compared
    // these two lists directly would find a difference each time.
    ASSERT_THAT(ShownQuests(), ElementsAre("First", "Second"));
    ASSERT_THAT(top().questTrophyCellLayout->GetCellIds(), ElementsAre("First"));

    const Ref<TrophyCell> cell = top().questTrophyCellLayout->GetCell("First");
    // The earlier launch and refresh may have reported already, so what counts is that the number
    // does not grow from here.
    const long reported = CountAppearances();
    top().RefreshQuests();
    game().Wait(1);
    EXPECT_TRUE(cell);
    EXPECT_EQ(CountAppearances(), reported);
}

TEST_F(HudTest, ClaimedQuestsFillTheBarAndOpenTheWayToTheNextLevel) {
    Start();
    EXPECT_EQ(top().prestigeMilestoneMarksPanel->GetCellCount(), 2);
    Give("Workers", 5);
    Claim("First");
    game().Wait(3);
    EXPECT_THAT(top().questTrophyCellLayout->GetCellIds(), ElementsAre("Second"));
    // One quest of the level's two is claimed, which is 50.00%, and the button stays disabled
    // until the second is claimed as well.
    EXPECT_THAT(TextsOf(*top().prestigeInfoContainer), Contains("50.00%"));
    EXPECT_FALSE(top().prestigeButton->enabled());

    Claim("Second");
    game().Wait(1);
    EXPECT_EQ(top().prestigeMilestoneMarksPanel->GetCellCount(), 1);
    EXPECT_TRUE(top().nextTownIcon->node().activeInHierarchy());
    // Its words are the plate's: a tap on them leads on, and is none on a clock.
    int clockTaps = 0;
    listener.Listen(GameboardTopPanel::onCycleClicked, [&] { ++clockTaps; });
    // Taps the middle of the words themselves and not the button by its name, to prove that the
    // words pass the tap on to the prestige.
    game().TapAt(top().prestigeInfoText->node().worldBounds().center());
    game().Wait(0.5);
    EXPECT_EQ(clockTaps, 0);
    ASSERT_EQ(TopDialog(), "PrestigeConfirmDialog");
    Tap("AcceptButton");
    EXPECT_EQ(prestige().GetTotalPrestigeLevel(), 2);
}

// A live event's one stage is its last level: its ready plate shows no town or season to go on to.
TEST_F(HudTest, TheLastLevelsReadyPlateLeadsToNoNextTown) {
    // A list with a single entry makes the level being played the last one as well.
    SetLevels({""});
    Start();
    Give("Workers", 5);
    Claim("First");
    Claim("Second");
    game().Wait(1);
    // The plate itself must be up first: were it hidden, the two checks for missing icons would
    // pass without proving anything.
    ASSERT_TRUE(top().nextSeasonIconContainer->activeInHierarchy());
    EXPECT_FALSE(top().nextTownIcon->node().activeInHierarchy());
    EXPECT_FALSE(top().nextSeasonIcon->node().activeInHierarchy());
    EXPECT_THAT(TextsOf(*top().prestigeInfoContainer), Contains("All stages complete!"));
}

TEST_F(HudTest, ALongLevelMarksItsBarWithAStarForEachEqualShareOfItsQuests) {
    // Twenty quests shared among ten marks give one mark for every two quests. The first claim
    // therefore lights nothing, and the second lights the first mark.
    SetLevels({R"("targetQuestCompletions": 20)", ""});
    Start();
    const MilestoneProgressionMarkCellLayout& marks = *top().prestigeMilestoneMarksPanel;
    ASSERT_EQ(marks.GetCellCount(), 10);
    // Reads the marks afresh at each call. A mark counts as lit when its pendingIcon is active and
    // enabled, in spite of that name.
    const auto lit = [&] {
        std::vector<bool> done;
        for (int i = 0; i < marks.GetCellCount(); ++i)
            done.push_back(marks.GetCell(i)->pendingIcon->activeAndEnabled());
        return done;
    };
    // Side by side at their full size, as the three of a short level stand.
    EXPECT_EQ(marks.GetCell(1)->node().offsetMin().x - marks.GetCell(0)->node().offsetMin().x,
              marks.node().size().x / 10);
    EXPECT_EQ(marks.GetCell(0)->pendingIcon->node().size().x, 44);
    EXPECT_EQ(std::ranges::count(lit(), true), 0);
    Give("Workers", 5);
    Claim("First");
    game().Wait(1);
    EXPECT_EQ(std::ranges::count(lit(), true), 0);
    Claim("Second");
    game().Wait(1);
    EXPECT_THAT(lit(), ElementsAre(true, false, false, false, false, false, false, false, false, false));
}

TEST_F(HudTest, ALevelWithCyclesShowsItsClockInPlaceOfItsNumber) {
    SetLevels(
        {R"("prestigeCycleConfigs": [{"cyclePeriod": 600, "icon": "HUDSeason_1", "activeInvestments": ["Market", "Storehouse", "Sawmill"]}])"});
    Start();
    game().Wait(65);
    // 600 - 65 = 535 seconds, which is 8:55. Matching the start alone accepts 8:50 to 8:59, so a
    // few seconds spent on launching do no harm.
    EXPECT_THAT(top().cycleTimerText->text, testing::StartsWith("8:5"));
    EXPECT_FALSE(top().seasonNumberText->node().activeSelf());
    EXPECT_FALSE(top().prestigeButton->enabled());
    EXPECT_EQ(top().prestigeInfoText->text, "The season ends in");
    // The clock's words answer a tap as its figures do, and open nothing of the prestige's.
    int clockTaps = 0;
    listener.Listen(GameboardTopPanel::onCycleClicked, [&] { ++clockTaps; });
    for (const Label* part : {&*top().prestigeInfoText, &*top().cycleTimerText}) {
        // Asks for a point where the label can really be touched, so a label covered by something
        // else fails here under its own name and not later in the count.
        const std::optional<Vec2> point = Sight::ReachablePoint(part->node());
        ASSERT_TRUE(point) << part->node().name();
        game().TapAt(*point);
        game().Wait(0.5);
    }
    EXPECT_EQ(clockTaps, 2);
    EXPECT_EQ(TopDialog(), "");
    Tap("SoftWallInfoButton");
    EXPECT_EQ(TopDialog(), "SoftWallInfoDialog");

    // Its clock run out, the line leads up to nothing.
    game().Wait(600);
    // At least 665 seconds have passed by now on a cycle of 600.
    EXPECT_EQ(top().cycleTimerText->text, "");
    EXPECT_EQ(top().prestigeInfoText->text, "The season is over");
}

TEST_F(HudTest, TheSeasonsAlertStandsOverTheGoldThatTheNewSeasonStartsWith) {
    SetLevels({R"("prestigeCycleConfigs": [{"cyclePeriod": 600, "activeInvestments": ["Market", "Storehouse"]},
                                           {"cyclePeriod": 600, "activeInvestments": ["Market", "Sawmill"]}])"});
    // A start at timestamp 1 puts the first cycle's 600 seconds long in the past, so the game
    // opens with a change of season due.
    Start(R"("resources": {"Points": 5000}, "timers": {"PrestigeCycleStartTimestamp_1_1": 1})");
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ConfirmDialog"; }));
    game().Wait(1);
    // Makes sure that the reset has happened. Otherwise the next line could match a counter that
    // still shows the old 5,000.
    ASSERT_LT(Amount("Points"), 5000) << "the town is reset before the alert";
    // The expected text is worked out from the amount now held, so the test does not depend on how
    // much a season starts with.
    EXPECT_THAT(TextsOf(top().trackedResourceContainer->node()), ElementsAre(StringUtil::Abbreviate(Amount("Points"))));
}

TEST_F(HudTest, TheLastTownsStatsShowEachLineOnceThereIsSomethingOfIt) {
    SetLevels(
        {R"("prestigeCycleConfigs": [{"cyclePeriod": 600, "icon": "HUDSeason_1", "activeInvestments": ["Market", "Storehouse", "Sawmill"]}])"});
    Start();
    game().Wait(1);
    const GameboardTopPanel& panel = top();
    EXPECT_FALSE(panel.softWallStatsContainer->activeInHierarchy()) << "no bonus earned and no token held";

    ResourceManager::instance().ModifyResourceAmount("LeaderboardToken", 12);
    game().Wait(1);
    EXPECT_TRUE(panel.softWallStatsContainer->activeInHierarchy());
    EXPECT_FALSE(panel.productionBonusText->node().activeInHierarchy());
    // The tokens' 12 is the one visible text, so the bonus line leaves neither a label nor a zero
    // behind.
    EXPECT_THAT(TextsOf(*panel.softWallStatsContainer), ElementsAre("12"));
}

TEST_F(HudTest, TheBarsLeadToTheScreensAndBack) {
    Start();
    Tap("SettingsButton");
    EXPECT_EQ(ActiveScreen(), "MoreScreen");
    // activeSelf reads the node's own switch, so these checks hold the bars to hiding the nodes
    // themselves and not merely to a hidden parent.
    EXPECT_FALSE(top().settingsButton->node().activeSelf());
    EXPECT_FALSE(top().questTrophyCellLayout->node().activeSelf());
    EXPECT_FALSE(bottom().buyMoreButton->node().activeSelf());
    Tap("MenuButton");
    EXPECT_EQ(ActiveScreen(), "");
    EXPECT_TRUE(top().questTrophyCellLayout->node().activeSelf());
    EXPECT_TRUE(bottom().buyMoreButton->node().activeSelf());

    // With no screen open, the same button does not lead back. It is tapped here before the worker
    // button, whose name is read from the panel.
    Tap("MenuButton");
    Tap(bottom().workerButton()->node().name());
    EXPECT_EQ(ActiveScreen(), "WorkerScreen");
    Tap("SettingsButton");
    EXPECT_EQ(ActiveScreen(), "MoreScreen");
    // A screen opened from another leads back to it, and that one to the board.
    Tap("MenuButton");
    EXPECT_EQ(ActiveScreen(), "WorkerScreen");
    Tap("MenuButton");
    EXPECT_EQ(ActiveScreen(), "");
}

// A button over the board keeps to the room that the board leaves for it at its foot: scrolled up by a distance, it
// stands that much lower, as the buildings around it do, and is back in its place at the foot.
TEST_F(HudTest, AButtonThatMovesWithTheBoardKeepsItsPlaceAmongTheBuildings) {
    // The template has to be among the files before the launch, so that it can be found by its
    // name afterwards.
    files["views/Rail.json"] = R"({"anchor": "top-right", "position": [-16, -700], "size": [100, 100],
                                    "MovesWithBoard": {}})";
    Launch();
    // Its parent is the top panel and not the scrolled content, so it would stand still if
    // MovesWithBoard did not move it.
    Node& rail = Template::Find("Rail").Instantiate<MovesWithBoard>(&top().node())->node();
    ScrollView& scroll = *board().scrollRect;
    // Without the spring at the ends, the content stays exactly where the test puts it.
    scroll.elastic = false;
    Node& content = *scroll.content;
    // Clamping an impossibly large y gives the furthest position that the scroll view allows,
    // which is the foot of the board.
    const Vec2 foot = scroll.Clamped({content.position().x, std::numeric_limits<float>::max()});
    const auto railAfterScrolling = [&](float distance) {
        content.SetPosition(foot - Vec2{0, distance});
        // Left-over movement would carry the content on during the step. The step itself gives the
        // button its chance to follow, and the check after it confirms that the content has stayed
        // put.
        scroll.StopMovement();
        game().Step();
        EXPECT_EQ(content.position().y, foot.y - distance);
        return rail.position();
    };
    EXPECT_EQ(railAfterScrolling(0), Vec2(-16, -700));
    // -700 - 150 = -850. The return to 0 afterwards shows that the offset is taken from the foot
    // and does not add up from one scroll to the next.
    EXPECT_EQ(railAfterScrolling(150), Vec2(-16, -850));
    EXPECT_EQ(railAfterScrolling(0), Vec2(-16, -700));
}
