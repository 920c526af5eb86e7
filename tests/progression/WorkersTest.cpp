/*
 * Checks how workers are unlocked, levelled, saved and presented, by running a game on small save
 * and configuration snippets and reading back the manager, the views and the logged warnings.
 * Apart from the level tables, which are built directly, the cases patch configuration first, then
 * call Start with a fragment of save data, and then act through the worker manager or by tapping.
 * Views need game time to follow, so a Wait stands between an action and a look at a newly opened
 * view. The fixture's helpers open the worker screen and dialog and play the introduction flow to
 * its end.
 */
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/StringUtil.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "progression/ProgressionTest.h"
#include "progression/workers/views/WorkerCell.h"
#include "progression/workers/views/WorkerPanel.h"
#include "progression/workers/views/WorkerScreen.h"
#include "shop/views/ShopScreen.h"
#include "ui/dialogs/DialogHelper.h"

using namespace testing;

class WorkersTest : public ProgressionTest {
protected:
    // The cast is to a reference, so if another screen is active after the wait it throws instead
    // of letting the test go on with the wrong view.
    WorkerScreen& OpenScreen() {
        ViewManager::instance().LoadScreen<WorkerScreen>();
        game().Wait(1);
        return dynamic_cast<WorkerScreen&>(*ViewManager::instance().activeScreen());
    }

    // The local Ref ends with this method, so callers should use the returned reference only while
    // the dialog is still open.
    WorkerInfoDialog& OpenDialog(const std::string& name) {
        const ::Ref<WorkerInfoDialog> dialog = DialogHelper::DisplayWorkerInfoDialog(workers().GetWorkerConfig(name));
        game().Wait(0.5);
        return *dialog;
    }

    /// Closes the dialog on top and each that follows, and answers the classes of those.
    std::vector<std::string> ClickThrough() {
        std::vector<std::string> shown;
        bool finished = false;
        // Both listeners capture locals by reference, which is why they must be removed before
        // this method returns.
        listener.Listen(WorkerManager::OnUpgradeUnlockFlowFinishEvent, [&] { finished = true; });
        listener.Listen(BaseDialog::OnDialogClosed, [&](BaseDialog& dialog) { shown.push_back(dialog.className()); });
        // Sixty steps of half a second bound the flow to 30 seconds of game time, so one that
        // never finishes fails the expectation below instead of hanging.
        for (int step = 0; step < 60 && !finished; ++step) {
            // The upgrade dialog is left to close without help, so the loop only waits for it; its
            // class is still recorded through the closing event.
            if (!TopDialog().empty() && TopDialog() != "WorkerUpgradeDialog")
                ViewManager::instance().activeDialog()->Close();
            game().Wait(0.5);
        }
        // This removes whatever else the test had registered on the same listener, so a test that
        // needs its own listeners has to add them after this call.
        listener.StopListeningToAll();
        EXPECT_TRUE(finished);
        EXPECT_FALSE(workers().hasUnseenWorkerUnlocksOrUpgrades());
        return shown;
    }
};

TEST(WorkerLevels, OutsideTheTablesNothingCostsAndNothingMultiplies) {
    using enum WorkerRarity;
    // Levels count from 1: the cards are 1, 2 and 4 for levels 1 to 3, while Common has two
    // resource costs and two multipliers, and Rare has none.
    const WorkerLevelsConfig levels{{1, 2, 4}, {{Common, {5, 10}}}, {{Common, {2, 4}}}};
    EXPECT_EQ(levels.GetCardCost(0) + levels.GetCardCost(4), 0);
    EXPECT_EQ(levels.GetCumulativeCardsForLevel(-1), 0);
    // A level past the table sums the entries there are, 1 + 2 + 4 = 7; likewise level 3 of Common
    // below costs 5 + 10 = 15 in total.
    EXPECT_EQ(levels.GetCumulativeCardsForLevel(9), 7);
    EXPECT_EQ(levels.GetCumulativeResourceCost(Common, 3), 15);
    EXPECT_EQ(levels.GetResourceCost(Rare, 1), 0);
    EXPECT_EQ(levels.GetInvestmentProductionMultiplier(Common, 2), 4);
    // Outside the table the multiplier is 1 and not 0, because production is multiplied by it and
    // must stay unchanged.
    EXPECT_EQ(levels.GetInvestmentProductionMultiplier(Common, 3), 1);
}

TEST_F(WorkersTest, AWorkersTagsAreThoseOfItsConfigurationAndNoneWithoutOne) {
    // Tilly has no "tags" key at all, which must read the same as an empty list. Nobody is absent
    // from this configuration, so the lookup also has to leave a warning.
    SetConfig("workers/Test", R"([{"name": "Bram", "rarity": "Common", "tags": ["Miller", "Night"]},
                                  {"name": "Tilly", "rarity": "Common"}, {"name": "Corin", "rarity": "Rare"}])");
    Start();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Bram", {"Miller", "Night"}}, {"Tilly", {}}, {"Nobody", {}}};
    for (const auto& [name, tags] : cases) {
        EXPECT_EQ(workers().GetWorkerTags(name), tags) << name;
        EXPECT_EQ(workers().DoesWorkerHaveTag(name, "Night"), name == "Bram") << name;
    }
    // Tags are compared by exact case.
    EXPECT_FALSE(workers().DoesWorkerHaveTag("Bram", "night"));
    EXPECT_THAT(log.TakeWarnings(), Contains("Cannot find worker config for Nobody."));
}

TEST_F(WorkersTest, TheFirstCardUnlocksWithoutBeingSpent) {
    Start();
    std::vector<std::string> heard;
    // Both events write to one list, so the expectation below fixes their order as well as their
    // content. The first card raises only the level event; the later four raise only the card
    // event, which carries the new total of 5 and not the 4 added.
    listener.Listen(WorkerManager::workerLevelUpEvent,
                    [&](const std::string&, int level) { heard.push_back(fmt::format("level {}", level)); });
    listener.Listen(WorkerManager::workerCardModifiedEvent,
                    [&](const std::string&, int cards) { heard.push_back(fmt::format("cards {}", cards)); });
    workers().ModifyWorkerCards("Bram", 1);
    workers().ModifyWorkerCards("Bram", 4);
    EXPECT_THAT(heard, ElementsAre("level 1", "cards 5"));
    EXPECT_THAT(workers().GetUnseenWorkers(), ElementsAre("Bram"));
    EXPECT_EQ(statistics().GetStatisticCareerValue("Resource_WorkerCard_Bram_Earned"), 5);
    // Level 2 costs 2 of the 5 cards, leaving a surplus of 3: a threshold of 3 still finds Bram
    // and 4 does not.
    EXPECT_EQ(workers().GetWorkerWithLargestCardSurplus(3), "Bram");
    EXPECT_FALSE(workers().HasWorkerWithCardSurplus(4));
}

TEST_F(WorkersTest, ALevelTakesCardsAndBreadAndStopsAtTheLevelsCap) {
    // The save gives Bram a card but no level, and he still counts as level 1, so the first
    // attempt is measured against the 2 cards of level 2.
    Start(R"("workers": {"Bram": {"cards": 1}})");
    const auto levelUp = [&] {
        // Warnings from earlier steps are thrown away first, so the returned list holds only those
        // of this attempt.
        log.TakeWarnings();
        workers().LevelUpWorker(workers().GetWorkerConfig("Bram"));
        return log.TakeWarnings();
    };
    EXPECT_THAT(levelUp(), ElementsAre(EndsWith("not enough cards (1/2).")));
    workers().ModifyWorkerCards("Bram", 8);
    EXPECT_THAT(levelUp(), ElementsAre(EndsWith("not enough resources (0/10).")));
    Give("Workers", 50);
    // Other warnings may appear here, as long as none reports a refusal; an empty list passes too.
    EXPECT_THAT(levelUp(), Each(Not(StartsWith("Unable"))));
    EXPECT_THAT(levelUp(), ElementsAre(EndsWith("already maxed.")));

    // The values are read after a relaunch, so they must have been saved. Of 1 + 8 = 9 cards 2
    // were spent, leaving 7; of 50 resources 10 were spent, leaving 40. The three refused attempts
    // took nothing and do not count in the statistic.
    Relaunch();
    EXPECT_EQ(workers().GetWorkerLevel("Bram"), 2);
    EXPECT_EQ(workers().GetWorkerCards("Bram"), 7);
    EXPECT_EQ(Amount("Workers"), 40);
    EXPECT_EQ(statistics().GetStatisticCareerValue("WorkerUpgrade_All"), 1);
}

TEST_F(WorkersTest, ThePresentationPassesOverWhoCannotBeShownAndReturnsToTheScreen) {
    Start(R"("resources": {"Workers": 20}, "investments": {"Sawmill": {"level": 1}})");
    // The first card unlocks without being spent, so two cards also leave enough for level 2,
    // which Tilly takes below.
    for (const char* name : {"Stranger", "Tilly", "Bram"})
        workers().ModifyWorkerCards(name, 2);
    OpenScreen();
    OpenDialog("Tilly");
    game().Tap("LevelUpButton");
    // Tilly now has both an unlock and an upgrade waiting, and the flow has to get past both
    // although her building is missing. Stranger adds no dialog to the expected list.
    ASSERT_EQ(workers().GetWorkerLevel("Tilly"), 2);

    // Tilly's Windmill is not built, so only Bram is shown on the board.
    EXPECT_THAT(ClickThrough(), UnorderedElementsAre("WorkerInfoDialog", "WorkerUnlockDialog", "WorkerUnlockDialog",
                                                     "WorkerUpgradeDialog"));
    // The flow visits the board to show Bram at the Sawmill, so the worker screen has to be active
    // again afterwards, not merely still open.
    game().Wait(1);
    ASSERT_NE(ViewManager::instance().activeScreen(), nullptr);
    EXPECT_TRUE(ViewManager::instance().activeScreen()->Is<WorkerScreen>());
}

TEST_F(WorkersTest, APrestigeDoesNotWaitForAWorkerWhoseBuildingItHasTornDown) {
    PatchConfig("LootsConfig", R"({"onPrestigeRewards": {"1": [
        {"$type": "ResourceReward", "resourceName": "Workers", "amount": 1}]}})");
    Start(
        R"("resources": {"Workers": 10}, "workers": {"Bram": {"cards": 2}}, "investments": {"Sawmill": {"level": 1}})");
    // Levelling Bram up leaves an upgrade that has not been presented, tied to the Sawmill that
    // the prestige is about to remove.
    workers().LevelUpWorker(workers().GetWorkerConfig("Bram"));
    prestige().Prestige();
    game().Wait(1);
    // The case proves something only if the upgrade is still waiting at this point, hence the
    // assertion before the dialog is closed.
    ASSERT_TRUE(workers().hasUnseenWorkerUnlocksOrUpgrades());
    ViewManager::instance().activeDialog()->Close();
    AwaitRestart();
    EXPECT_FALSE(prestige().resetting());
}

TEST_F(WorkersTest, AStarStopsPulsingWhenItsWorkerCanAutomate) {
    Start(R"("resources": {"Workers": 10}, "workers": {"Bram": {"cards": 2}})");
    // The node is fetched once and read again after the level-up, so the open panel has to update
    // itself; reopening the screen is not needed.
    const Node& pulse = OpenScreen().cellLayout->GetCell("Bram")->workerPanel->levelStarPulse->node();
    EXPECT_TRUE(pulse.activeSelf());
    workers().LevelUpWorker(workers().GetWorkerConfig("Bram"));
    EXPECT_FALSE(pulse.activeSelf());
}

TEST_F(WorkersTest, TheDialogTellsWhatIsMissing) {
    // The rows are: able to pay, one bread short, one card short, at the cap, and not yet owned.
    // The bread is the resource named "Workers", and level 2 costs 10 of it.
    const struct {
        const char* bram;
        int bread;
        bool hasButton;
        bool hasGuidance;
        bool levels; // Without the means a tap asks for what is missing instead.
    } cases[] = {{R"("Bram": {"cards": 2})", 10, true, true, true},
                 {R"("Bram": {"cards": 2})", 9, true, false, false},
                 {R"("Bram": {"cards": 1})", 10, true, true, false},
                 {R"("Bram": {"level": 2, "cards": 9})", 99, false, false, false},
                 {"", 99, false, true, false}};
    std::set<std::string> texts;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.bram);
        // Doubled braces are literal ones to fmt, so the last row yields an empty "workers"
        // object, a player who does not own Bram.
        Start(fmt::format(R"("resources": {{"Workers": {}}}, "workers": {{{}}})", expected.bread, expected.bram));
        const WorkerInfoDialog& dialog = OpenDialog("Bram");
        EXPECT_EQ(dialog.levelUpButton->node().activeSelf(), expected.hasButton);
        EXPECT_EQ(!dialog.infoText->plainText().empty(), expected.hasGuidance);
        EXPECT_EQ(dialog.resourceCostText->color == Color::White(), expected.bread >= 10);
        // The offer sprite is expected whenever the level cannot be taken, including the two rows
        // whose button is hidden.
        EXPECT_EQ(dialog.levelUpButton->image->sprite == dialog.offerSprite, !expected.levels)
            << "green only for a level that can be paid";
        texts.insert(dialog.infoText->plainText());
        // A hidden button cannot be tapped, so the rows at the cap and without the worker end
        // here.
        if (!expected.hasButton)
            continue;
        const int level = workers().GetWorkerLevel("Bram");
        game().Tap("LevelUpButton");
        EXPECT_EQ(workers().GetWorkerLevel("Bram"), level + (expected.levels ? 1 : 0));
        // A tap that cannot be paid leaves the level alone and is reported as NotEnoughResources,
        // for missing cards as well as for missing bread.
        const std::vector<Json> clicks = AnalyticsEvents("nav_actions");
        const bool toldShort = std::ranges::any_of(
            clicks, [](const Json& click) { return click["sub_nav_element_name"].StringOr() == "NotEnoughResources"; });
        EXPECT_EQ(toldShort, !expected.levels);
    }
    // Three rows show guidance, each with a different text, and the other two share the empty one,
    // which makes four.
    EXPECT_THAT(texts, SizeIs(4));
}

TEST_F(WorkersTest, TheScreenSortsOwnedWorkersFirstAndMarksNewOnesForOneVisit) {
    // An empty record is enough to own Tilly, and as she comes from the save she does not count as
    // new. Corin gets a first card after the start and does.
    Start(R"("workers": {"Tilly": {}})");
    workers().ModifyWorkerCards("Corin", 1);
    const auto isNew = [](WorkerScreen& screen, const std::string& name) {
        return screen.cellLayout->GetCell(name)->workerPanel->newImage->node().activeSelf();
    };
    EXPECT_TRUE(workers().hasUnseenNewWorkerOnWorkerScreen());

    WorkerScreen& screen = OpenScreen();
    // Opening the screen clears the manager's flag at once, yet the mark on Corin's cell lasts
    // until the screen is left. Do not derive the one from the other.
    EXPECT_FALSE(workers().hasUnseenNewWorkerOnWorkerScreen());
    EXPECT_THAT(screen.cellLayout->GetCellIds(), ElementsAre("Corin", "Tilly", "Bram"));
    game().Tap("SortByRarity");
    // Sorting by rarity swaps the two owned workers, but Bram, not owned, stays last under either
    // order.
    EXPECT_THAT(screen.cellLayout->GetCellIds(), ElementsAre("Tilly", "Corin", "Bram"));
    workers().ModifyWorkerCards("Bram", 1);
    EXPECT_TRUE(isNew(screen, "Corin"));
    EXPECT_FALSE(isNew(screen, "Tilly"));
    EXPECT_FALSE(isNew(screen, "Bram")) << "won in plain view";

    // Only a fresh visit drops the mark, so the screen is unloaded and opened again.
    ViewManager::instance().UnloadActiveScreen();
    game().Wait(1);
    EXPECT_FALSE(isNew(OpenScreen(), "Corin"));
}

TEST_F(WorkersTest, InsideAnEventAWorkerOfNoModeWearsTheEventsRarityFrame) {
    PatchConfig("UserEventsConfig", R"({"templates": [{"name": "Harvest"}],
        "schedules": [{"name": "Harvest1", "templateName": "Harvest"}], "prereqs": []})");
    // The added row points the Harvest frame for Common at the Epic sprite. Seeing the Epic name
    // therefore shows that the event's row was used and not the usual Common frame.
    files["Sprites.csv"] = ReadWholeFile(ProgramFolder() / "assets/Sprites.csv").value() +
                           "WorkerRarityIcon_Common_Harvest,WorkerRarityIcon_Epic\n";
    Start();
    // The mode alone, as a switch leaves it, without reloading the workers for the event.
    GameModeRecord::current().gameMode = GameMode::UserEvent;
    EXPECT_EQ(OpenDialog("Bram").workerPanel->rarityBackgroundImage->sprite->name, "WorkerRarityIcon_Epic");
    // The mode is shared state that outlives this test. The check above is an EXPECT, which does
    // not leave the test on failure, so the mode is put back either way.
    GameModeRecord::current().gameMode = GameMode::Default;
}

// A card tells of the next level's bonus only of a worker who has a level and room for another; one not yet owned
// shows the bonus its first level brings, alone, and one at the town's cap the bonus it has, alone, as its dialog does,
// even when its card follows the level that reached it.
TEST_F(WorkersTest, ACardTellsOfTheNextBonusOnlyForAWorkerWithALevel) {
    const struct {
        const char* bram;
        bool next;
        bool atTheCap;
    } cases[] = {
        {"", false, false}, {R"("Bram": {"level": 1})", true, false}, {R"("Bram": {"level": 2})", false, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.bram);
        Start(fmt::format(R"("workers": {{{}}})", expected.bram));
        const WorkerPanel& card = *OpenScreen().cellLayout->GetCell("Bram")->workerPanel;
        const Node& arrow = *card.node().FindDescendant("Arrow");
        // The bonus of level 1 is computed from the configuration instead of written out, so the
        // case survives a change of the tables.
        const std::string first = fmt::format(
            "{}x", StringUtil::Abbreviate(workers().GetInvestmentProductionMultiplier(WorkerRarity::Common, 1)));
        if (!*expected.bram)
            EXPECT_EQ(card.currentBonusText->text, first);
        EXPECT_EQ(arrow.activeInHierarchy(), expected.next);
        EXPECT_EQ(card.nextBonusText->node().activeInHierarchy(), expected.next);
        // The hidden label still carries a text: without a next bonus it repeats the current one.
        // Only the row at level 1 has two different texts.
        EXPECT_EQ(card.nextBonusText->text == card.currentBonusText->text, !expected.next || expected.atTheCap);
        EXPECT_EQ(card.progressBarText->text == LocalizationManager::instance().GetText("WorkerProgress_Max"),
                  expected.atTheCap);
    }

    Start(R"("resources": {"Workers": 10}, "workers": {"Bram": {"level": 1, "cards": 2}})");
    const WorkerInfoDialog& dialog = OpenDialog("Bram");
    // The node is taken before the level-up, so the checks after it prove that the dialog already
    // open hides the bonus and the arrow.
    const Node& next = dialog.workerPanel->nextBonusText->node();
    EXPECT_TRUE(next.activeInHierarchy());
    game().Tap("LevelUpButton");
    game().Wait(0.5);
    ASSERT_TRUE(workers().IsLevelMaxed("Bram"));
    EXPECT_FALSE(next.activeInHierarchy());
    EXPECT_FALSE(dialog.workerPanel->node().FindDescendant("Arrow")->activeInHierarchy());
}

// A purchase in the shop that brings several new workers, each serving a building that stands, introduces them one
// after the other, each shown at its building, while the offer to buy again opens over the first introduction: the
// player is back in the shop after the last, as after one.
TEST_F(WorkersTest, AfterSeveralNewWorkersAtTheirBuildingsThePlayerIsBackInTheShop) {
    // Each building asks for level 2 of its worker, so the new workers, at level 1, are introduced
    // there without automating it yet.
    SetLevels({R"("investments": [{"name": "Market"},
        {"name": "Storehouse", "automation": {"workerLevels": {"Corin": 2}}},
        {"name": "Sawmill", "automation": {"workerLevels": {"Bram": 2}}},
        {"name": "Windmill", "automation": {"workerLevels": {"Tilly": 2}}}])"});
    Start(R"("investments": {"Market": {"level": 1}, "Storehouse": {"level": 1}, "Sawmill": {"level": 1},
        "Windmill": {"level": 1}})");
    ViewManager& views = ViewManager::instance();
    views.LoadScreen<ShopScreen>();
    game().Wait(1);
    ASSERT_TRUE(views.activeScreen() && views.activeScreen()->Is<ShopScreen>());
    // As a chest bought in the shop: its treasure names the workers, and its closing starts their introductions.
    const auto dialog = [&](const char* title) {
        ConfirmDialog* shown = DialogHelper::DisplayAlertDialog(title, "", [] {}, true, true);
        workers().SetWorkerUnlockUpgradeTriggerSource(shown->className());
        return shown;
    };
    ConfirmDialog* treasure = dialog("Treasure");
    // The cards arrive while the treasure is still open, and the first introduction is expected
    // only after it closes.
    for (const char* name : {"Bram", "Tilly", "Corin"})
        workers().ModifyWorkerCards(name, 1);
    game().Wait(0.5);
    treasure->Close();
    game().Wait(0.5);
    ASSERT_EQ(TopDialog(), "WorkerUnlockDialog");
    dialog("Buy again?");
    game().Wait(0.5);

    // Every dialog welcomed or closed in turn, until none is left.
    std::vector<std::string> shown;
    listener.Listen(BaseDialog::OnDialogClosed, [&](BaseDialog& closed) { shown.push_back(closed.className()); });
    // The end is judged by quiet, not by the finish event: four steps in a row without a dialog,
    // two seconds, end the loop, and a dialog in between sets the count back to 0. Eighty steps,
    // 40 seconds, are the limit.
    for (int step = 0, idle = 0; step < 80 && idle < 4; ++step) {
        idle = TopDialog().empty() ? idle + 1 : 0;
        if (!TopDialog().empty() && TopDialog() != "WorkerUpgradeDialog")
            views.activeDialog()->Close();
        game().Wait(0.5);
    }
    listener.StopListeningToAll();
    // The offer to buy again is recorded too, so the counts are checked by class and not as a
    // complete list.
    EXPECT_THAT(shown, Contains("WorkerUnlockDialog").Times(3));
    EXPECT_THAT(shown, Contains("WorkerUpgradeDialog").Times(3)) << "each at the worker's building";
    EXPECT_FALSE(workers().hasUnseenWorkerUnlocksOrUpgrades());
    ASSERT_NE(views.activeScreen(), nullptr) << "the shop has closed";
    EXPECT_TRUE(views.activeScreen()->Is<ShopScreen>());
}
