/*
 * Plays through the dialogs that open from a building on the board: the celebration of a purchase,
 * the info dialog with its two pages, and the automation dialog behind its requirement. A test
 * starts a game with chosen investments, opens a dialog by a tap or through the helper, and then
 * changes points or worker levels while the dialog stays open, so the checks also cover how it
 * refreshes. The Sawmill and its worker Bram serve most of the automation cases, while the Market
 * stands for a building without known workers. Level and config changes are made before a start or
 * relaunch, since the running game has already been built from the old ones.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/automation/AutomationDialog.h"
#include "gameboard/automation/AutomationFeatureButton.h"
#include "gameboard/automation/WorkerAutomationRequierementCell.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/dialogs/InvestmentInfoDialogInfoCell.h"
#include "playtest/Sight.h"
#include "production/investments/AutomationSource.h"
#include "production/investments/InvestmentManager.h"
#include "progression/ProgressionTest.h"
#include "progression/workers/views/WorkerCell.h"
#include "ui/dialogs/DialogHelper.h"

// Opens dialogs on a real board. References to dialogs and cells are valid only while their dialog
// is open, so the tests take new ones after closing or restarting.
class InvestmentDialogsTest : public ProgressionTest {
protected:
    // Lifts the conditions on opening the info dialog, so that a test may open it at once. The
    // test of those conditions puts one back.
    InvestmentDialogsTest() { PatchConfig("InvestmentsConfig", R"({"infoDialogPrereqs": null})"); }

    static InvestmentManager& investments() { return InvestmentManager::instance(); }
    static ViewManager& views() { return ViewManager::instance(); }

    void StartWithSawmill() {
        Start(R"("investments": {"Sawmill": {"level": 1}, "Market": {"level": 1}, "Storehouse": {"level": 1}})");
    }
    // The second of waiting comes before the return, so a dialog that was refused, or that closed
    // again meanwhile, comes back as null. Tests that dereference the result count on its being
    // open.
    InvestmentInfoDialog* Open(const std::string& name) {
        const Ref dialog = DialogHelper::DisplayInvestmentInfoDialog(investments().GetInvestmentConfig(name), true);
        game().Wait(1);
        return dialog;
    }
    void Tap(const std::string& name) {
        game().Tap(name);
        game().Wait(1);
    }
    // Null means that the board has no automation button for this building, which is the expected
    // answer before the purchase and after the unlock.
    static AutomationFeatureButton* ShownButtonOf(const std::string& name) {
        for (auto* button : GameboardPanel::GetGameboard()->node().GetComponentsInChildren<AutomationFeatureButton>())
            if (button->investmentConfig->name == name)
                return button;
        return nullptr;
    }
};

TEST_F(InvestmentDialogsTest, OnlyTheFirstPurchaseEverIsCelebrated) {
    // Starts without any counters, so the purchase below is the first one ever.
    Start(R"("counters": {})");
    EXPECT_FALSE(ShownButtonOf("Sawmill"));
    ASSERT_TRUE(investments().PurchaseInvestment("Sawmill", 1));
    EXPECT_EQ(TopDialog(), "InvestmentUnlockDialog");
    EXPECT_THAT(log.TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("InvestmentPreview"))));
    // The celebration needs its time before its button can be tapped.
    game().Wait(3);
    Tap("ContinueButton");
    EXPECT_TRUE(ShownButtonOf("Sawmill"));

    // The reset takes the building away but not the memory of its having been bought, so buying it
    // again opens nothing.
    investments().ResetInvestments();
    ASSERT_TRUE(investments().PurchaseInvestment("Sawmill", 1));
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(InvestmentDialogsTest, AutomationNeedsTheWorkerAndThePointsAndThenTakesItsButtonAway) {
    StartWithSawmill();
    // Taps the button where it can be reached on the board, as a player would. Without such a
    // point, value() throws and the test fails here.
    game().TapAt(Sight::ReachablePoint(ShownButtonOf("Sawmill")->node()).value());
    game().Wait(1);
    ASSERT_EQ(TopDialog(), "InvestmentInfoDialog");
    // The cast rests on the assertion just above, which has confirmed the class of the dialog on
    // top. The reference is then used to watch the same dialog change.
    const auto& dialog = static_cast<InvestmentInfoDialog&>(*views().activeDialog());
    EXPECT_EQ(dialog.automationRequirementText->text, "Automation needs Bram at level 2.");

    workers().SetWorkerLevel("Bram", 2);
    // The price is 100, so 99 points leave it one short. The worker's condition is met, and the
    // text moves on to the price while the button stays disabled.
    Give("Points", 99);
    EXPECT_EQ(dialog.automationRequirementText->text, "Pay its automation, and it runs by itself.")
        << "with the worker ready, the price is what is left, not ready while it cannot be bought";
    EXPECT_FALSE(dialog.automateButton->interactable);
    Give("Points", 1);
    Tap("AutomateButton");

    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    // 99 + 1 - 100 = 0: the price is taken once and in full.
    EXPECT_EQ(Amount("Points"), 0);
    EXPECT_EQ(dialog.totalBonusText->text, "4x");
    EXPECT_FALSE(dialog.automateButton->node().activeSelf());
    EXPECT_FALSE(ShownButtonOf("Sawmill"));
}

TEST_F(InvestmentDialogsTest, AnAutomationThatAsksForNoWorkerIsSoldForItsPriceAlone) {
    // As in a festival's town: a price, and no worker to wait for.
    SetLevels({R"("investments": [{"name": "Market"}, {"name": "Storehouse"},
        {"name": "Sawmill", "automation": {"unlockCost": 100, "workerLevels": {}}}, {"name": "Empty"}])",
               ""});
    StartWithSawmill();
    const InvestmentInfoDialog& dialog = *Open("Sawmill");
    EXPECT_EQ(dialog.automationRequirementText->text,
              "Pay once, and this building runs by itself, even while you are away.")
        << "not that it comes in a later town";
    // No points are held yet, so the price shown on the button is the one thing missing.
    EXPECT_FALSE(dialog.automateButton->interactable);
    EXPECT_EQ(dialog.automateButtonText->text, "100");
    Give("Points", 100);
    game().Wait(1);
    EXPECT_TRUE(dialog.automateButton->interactable);
    Tap("AutomateButton");
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    EXPECT_EQ(Amount("Points"), 0);
    EXPECT_EQ(dialog.automationRequirementText->text, "This building runs by itself.");
}

TEST_F(InvestmentDialogsTest, AWorkerAskedForAtLevelZeroStandsBesideTheBuildingWithoutHoldingItBack) {
    // As in a festival's town: the building names its worker, and its price alone buys the automation.
    SetLevels({R"("investments": [{"name": "Market"}, {"name": "Storehouse"},
        {"name": "Sawmill", "automation": {"unlockCost": 100, "workerLevels": {"Bram": 0}}}, {"name": "Empty"}])",
               ""});
    StartWithSawmill();
    Give("Points", 100);
    Open("Sawmill");
    // The requirement in the info dialog is itself the way into the automation dialog.
    Tap("Requirement");
    ASSERT_EQ(TopDialog(), "AutomationDialog");
    const auto& dialog = static_cast<AutomationDialog&>(*views().activeDialog());
    const auto* cell = dialog.workerAutomationRequierementsCellLayout->GetCell("Bram");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->workerPanel->state(), AutomationWorkerPanel::State::WorkerRequirementsMet)
        << "not locked, though Bram has not come yet";
    Tap("UnlockButton");
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    // Buying the automation must not hand out the worker along with it.
    EXPECT_EQ(workers().GetWorkerLevel("Bram"), 0);
}

/// A festival's pass that lends golems and has none to give.
class LendingPass : public Tracked, public AutomationSource {
public:
    // Registers itself when it is built, so declaring one in a scope is all that a test has to do
    // to have a pass that lends.
    LendingPass() { Register(*this); }
    bool IsLending() const override { return true; }
    bool HasAutomationPerk(const std::string&) const override { return false; }
    int GetAutomationTimeLeft(const std::string&) const override { return 0; }
    int GetRemainingTime(const std::string&) const override { return 0; }
    // Together with the refused loans and the times of 0, this describes a pass whose golems are
    // all away for now. The dialog must speak of golems even so, because IsLending is true.
    int GetWaitForNextLoan() const override { return 60; }
    void PrepareLoans() override {}
    bool Lend(const std::string&) override { return false; }
};

TEST_F(InvestmentDialogsTest, TheWorkersHeadingAndBonusStandOnlyOverWorkersAndElseTheWayToRunTheBuilding) {
    // The fixture knows none of the Market's workers, as a festival's town knows none for its buildings.
    StartWithSawmill();
    const InvestmentInfoDialog& market = *Open("Market");
    EXPECT_FALSE(market.allWorkersText->node().activeInHierarchy());
    EXPECT_FALSE(market.totalBonusText->node().activeInHierarchy());
    EXPECT_TRUE(market.noWorkersPanel->activeInHierarchy()) << "the workers' page is not left empty";
    EXPECT_EQ(market.noWorkersText->text,
              "No workers come to this building. The festival pass brings golems, and a golem runs a building for a "
              "while.");
    // Closes the first dialog before the pass exists, so that the next one is opened and worded
    // with the pass in place. The market reference must not be used after this.
    views().CloseAllDialogs();
    game().Wait(1);
    {
        // Lives to the end of the block, and so has to be declared before the dialog that is to
        // take notice of it.
        const LendingPass pass;
        EXPECT_EQ(Open("Market")->noWorkersText->text,
                  "No workers come to this building, but your golems can run it for a while.");
        views().CloseAllDialogs();
        game().Wait(1);
    }
    // The opposite case: the Sawmill has Bram, so the heading and the bonus stand and the panel
    // for buildings without workers is gone.
    const InvestmentInfoDialog& sawmill = *Open("Sawmill");
    EXPECT_TRUE(sawmill.allWorkersText->node().activeInHierarchy());
    EXPECT_TRUE(sawmill.totalBonusText->node().activeInHierarchy());
    EXPECT_FALSE(sawmill.noWorkersPanel->activeInHierarchy());
}

TEST_F(InvestmentDialogsTest, TheSecondPageBuysLevelsAndExplainsItsFigures) {
    StartWithSawmill();
    // Far more than a level costs, so the upgrade cannot fail for want of points.
    Give("Points", 1e6);
    const InvestmentInfoDialog& dialog = *Open("Sawmill");
    Tap("StatsButton");
    const InvestmentInfoDialogInfoCell& speed = *dialog.infoCellLayout->GetCell(2);
    // A copy of the text, because the upgrade rewrites the label in the same cell. The comparison
    // asks that the figure changes and leaves the amount to the balance of the game.
    const std::string before = speed.infoText->text;
    Tap("UpgradeButton");
    EXPECT_EQ(dialog.investmentLevelText->text, "Level 2");
    EXPECT_NE(speed.infoText->text, before);

    game().TapAt(speed.node().worldPosition());
    EXPECT_TRUE(speed.tipContainerRect->activeSelf());
    // The tip goes by itself after its display time, and the extra tenth of a second puts the
    // check safely past that moment.
    game().Wait(speed.tipDisplayTime + 0.1);
    EXPECT_FALSE(speed.tipContainerRect->activeSelf());
}

TEST_F(InvestmentDialogsTest, SmallFiguresKeepTheirFractionsSoThatTheTimeIsTheCapacityOverTheSpeed) {
    // 3 / 2 = 1.5 seconds. Rounded to whole numbers, the time would no longer agree with the two
    // figures beside it.
    PatchConfig("investment_templates/Generator1", R"({"capacity": 3, "speed": 2, "ranks": [{"requiredLevel": 1}]})");
    StartWithSawmill();
    const InvestmentInfoDialog& dialog = *Open("Sawmill");
    Tap("StatsButton");
    // Cells are picked by their place on the page: 1 is the capacity, 2 the speed and 4 the time
    // to fill it.
    const auto figure = [&](int index) { return dialog.infoCellLayout->GetCell(index)->infoText->text; };
    EXPECT_EQ(figure(1), "3");
    EXPECT_EQ(figure(2), "2");
    EXPECT_EQ(figure(4), "1.5s");

    // Here the speed itself has a fraction: 1 / 2.5 = 0.4 seconds. The game is started again to
    // take up the patch, so the dialog is fetched anew as well.
    PatchConfig("investment_templates/Generator1", R"({"capacity": 1, "speed": 2.5})");
    StartWithSawmill();
    const InvestmentInfoDialog& quick = *Open("Sawmill");
    Tap("StatsButton");
    EXPECT_EQ(quick.infoCellLayout->GetCell(2)->infoText->text, "2.5");
    EXPECT_EQ(quick.infoCellLayout->GetCell(4)->infoText->text, "0.4s");
}

TEST_F(InvestmentDialogsTest, OneInfoDialogShowsAtATimeAndOnlyWhenItMay) {
    StartWithSawmill();
    // Held as a Ref, which turns false when the dialog is destroyed, so the lines below can tell
    // whether this very dialog survived.
    const Ref sawmill = Open("Sawmill");
    // Asking again for the building already shown opens nothing and leaves the open dialog alone,
    // while asking for another building replaces it.
    EXPECT_FALSE(Open("Sawmill"));
    EXPECT_TRUE(sawmill);
    EXPECT_TRUE(Open("Market"));
    EXPECT_FALSE(sawmill);
    views().CloseAllDialogs();
    EXPECT_FALSE(Open("Forge")) << "it is not on this board";

    // Nothing here sets this flag, so the condition stays unmet. The relaunch makes the game read
    // the patched config.
    PatchConfig("InvestmentsConfig",
                R"({"infoDialogPrereqs": [{"$type": "FlagPrerequisite", "key": "Never", "value": true}]})");
    Relaunch();
    EXPECT_FALSE(Open("Sawmill"));
}

TEST_F(InvestmentDialogsTest, ThePlayersScrollingClosesTheInfoDialogButItsOwnDoesNot) {
    // Eight buildings make the board long enough to scroll, with the Windmill away from both ends.
    SetLevels({R"("investments": [{"name": "Market"}, {"name": "Storehouse"}, {"name": "Sawmill"}, {"name": "Windmill"},
                                  {"name": "Quarry"}, {"name": "Apiary"}, {"name": "Weaver"}, {"name": "Pottery"}])"});
    StartWithSawmill();
    ASSERT_TRUE(Open("Windmill"));
    // A position strictly between the ends shows that the board has room to move either way, and
    // the dialog is still open after the scroll that belongs to its own opening.
    const float position = views().GetGameboardPanel()->scrollRect->normalizedPosition().y;
    ASSERT_TRUE(position > 0 && position < 1) << position;

    game().DragFrom({540, 330}, {0, -80});
    game().Wait(1);
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(InvestmentDialogsTest, AWorkersLevelShownOnTheBoardLeadsBackToTheDialogOfItsBuilding) {
    // Two cards and ten Workers are enough to take Bram to level 2 in his dialog.
    Start(
        R"("resources": {"Workers": 10}, "workers": {"Bram": {"cards": 2}}, "investments": {"Sawmill": {"level": 1}})");
    game().TapAt(Sight::ReachablePoint(ShownButtonOf("Sawmill")->node()).value());
    game().Wait(1);
    const auto& dialog = static_cast<InvestmentInfoDialog&>(*views().activeDialog());
    game().TapAt(Sight::ReachablePoint(dialog.automationWorkerCell->node()).value());
    game().Wait(1);
    Tap("LevelUpButton");
    ASSERT_EQ(workers().GetWorkerLevel("Bram"), 2);

    // The board scrolls to the Sawmill under the celebration, which the player did not do.
    std::vector<std::string> closed;
    // Listens from here on, so the list holds just what closes after the level has been bought.
    listener.Listen(BaseDialog::OnDialogClosed, [&](BaseDialog& shown) { closed.push_back(shown.className()); });
    Tap("CloseButton");
    // The celebration on the board ends when no upgrade is left unseen. That takes a varying time,
    // so the test waits for the condition, up to a limit of 20.
    ASSERT_TRUE(game().WaitUntil([] { return !workers().hasUnseenWorkerUnlocksOrUpgrades(); }, 20));
    // The info dialog is missing from this list, so the one found on top afterwards was never
    // closed: it stayed open under the others while the board scrolled.
    EXPECT_THAT(closed, testing::ElementsAre("WorkerInfoDialog", "WorkerUpgradeDialog"));
    EXPECT_EQ(TopDialog(), "InvestmentInfoDialog");
}

TEST_F(InvestmentDialogsTest, TheAutomationDialogFollowsTheWorkerToTheUnlock) {
    using State = AutomationWorkerPanel::State;
    StartWithSawmill();
    Give("Points", 100);
    Open("Sawmill");
    Tap("Requirement");
    ASSERT_EQ(TopDialog(), "AutomationDialog");
    const auto& dialog = static_cast<AutomationDialog&>(*views().activeDialog());
    AutomationWorkerPanel& panel = *dialog.workerAutomationRequierementsCellLayout->GetCell("Bram")->workerPanel;
    EXPECT_EQ(panel.state(), State::WorkerLocked);
    // A price would mislead while the worker is still locked, so its container is hidden although
    // the 100 points are already there.
    EXPECT_FALSE(dialog.costContainer->activeSelf());

    // The Sawmill asks for Bram at level 2, so level 1 unlocks him but is too low, and level 2
    // meets the requirement.
    for (const auto& [level, state] : {std::pair{1, State::WorkerLevelTooLow}, {2, State::WorkerRequirementsMet}}) {
        workers().SetWorkerLevel("Bram", level);
        // Raised after the level is set, so that whoever hears it finds the new level. The panel
        // has to answer at once, for its state is read without a wait.
        WorkerManager::workerLevelUpEvent("Bram", level);
        EXPECT_EQ(panel.state(), state);
    }
    game().Wait(1);
    Tap("UnlockButton");
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    // The unlock closes the automation dialog and uncovers the info dialog from which it was
    // opened.
    EXPECT_EQ(TopDialog(), "InvestmentInfoDialog");
}
