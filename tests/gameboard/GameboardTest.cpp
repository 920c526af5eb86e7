/*
 * Checks what the board shows and where, by running the whole game on a small configured town. A
 * test sets its plots, prices or platform, calls Start with a save, acts through the managers, the
 * panel or a button's handler, lets game time pass, and then inspects the scene's nodes. Settings
 * come before Start, since the launch is what builds the board from them. Waits are chosen against
 * the configured speeds and the lengths of animations, so changing either can move an expectation.
 * Positions are compared with y growing upwards from the bottom of the screen.
 */
#include "BoardSight.h"
#include "BoardTest.h"
#include "ads/adhoc/AdHocGameboardLocators.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/config/AdHocVideoOfferConfig.h"
#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "engine/layout/LayoutElement.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteEffects.h"
#include "events/UserEventPromoGameboardLocator.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/displays/InvestmentUI.h"
#include "gameboard/drones/BaseInvestmentDrone.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/scenery/AmountVisualizationBehaviour.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "gameboard/workers/GolemTimer.h"
#include "gameboard/workers/InvestmentWorker.h"
#include "gameboard/workers/WorkerLocator.h"
#include "meta/news/CrossPromotionGameboardButton.h"
#include "meta/news/CrossPromotionLocator.h"
#include "playtest/Sight.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/widgets/UIFlyUp.h"

namespace {

// The helpers taking a name or an index search the current board at each call. Tests that restart
// or launch again rely on this and should not carry a reference from one board over to the next.
class GameboardTest : public BoardTest {
protected:
    static GameboardPanel& panel() { return *ViewManager::instance().GetGameboardPanel(); }
    static InvestmentScenery& Scenery(const std::string& name) { return *Locator(name).investmentScenery; }
    static Node& Plot(int index) { return board().GetGeneratorLocator(index)->node(); }
    // Tells whether the node and all its parents are active. It says nothing about a node being
    // covered, scrolled away or left undrawn; those need Sight, BoardSight or DrawList.
    static bool Shown(const Component* part) { return part->node().activeInHierarchy(); }

    // Ends each label's text with a semicolon, so one string checks the number, order and wording
    // of the labels. "15;1;" means two labels, "15" and then "1".
    static std::string Texts(const Component& view) {
        std::string texts;
        for (const Label* label : view.node().GetComponentsInChildren<Label>())
            texts += label->plainText() + ";";
        return texts;
    }

    // Every second plot is mirrored by a negative x scale, which would turn its texts round too
    // unless they are flipped back. A negative determinant of the world transform means an odd
    // number of flips. Inactive labels are included, so a text that shows only later is checked as
    // well.
    static void ExpectNoMirroredText() {
        for (const Label* label : board().node().GetComponentsInChildren<Label>(Include::Inactive))
            EXPECT_GE(label->node().worldTransform().determinant(), 0) << label->node().path();
    }
};

TEST_F(GameboardTest, PlotsAreTakenInOrderAndAlternate) {
    SetPlots({"Sawmill", "Windmill", "Quarry", "Fountain", "Empty"});
    Start("");
    // Fountain is the fourth name and so takes index 3. Being decorative, it has a locator and
    // scenery but no purchase display.
    EXPECT_EQ(&Locator("Fountain").node(), &Plot(3));
    EXPECT_FALSE(Locator("Fountain").investmentUI);
    // The odd plots, 1 and 3, are mirrored and the even ones, 0 and 2, are not; below them
    // Storehouse is mirrored and Market is not.
    for (const char* name : {"Windmill", "Fountain", "Storehouse"})
        EXPECT_LT(Scenery(name).node().scale().x, 0) << name;
    for (const char* name : {"Sawmill", "Quarry", "Market"})
        EXPECT_GT(Scenery(name).node().scale().x, 0) << name;
    // Index 4 is the "Empty" entry: it gets bare terrain, and the fog begins at its height. The
    // wall stays off because this level is not a soft wall.
    EXPECT_TRUE(Plot(4).FindChild("EmptyTerrain"));
    EXPECT_FLOAT_EQ(board().fogContainer->worldPosition().y, Plot(4).worldPosition().y);
    EXPECT_FALSE(board().wall->activeSelf());
    EXPECT_EQ(panel().scrollContent->size().y,
              board().node().GetComponent<LayoutElement>()->minHeight + 2 * panel().investmentHeight);
}

TEST_F(GameboardTest, TheWallTakesTheFirstEmptyPlotOfASoftWallLevel) {
    SetPlots({"Sawmill", "Empty", "Empty"}, R"("isSoftWall": true)");
    Start("");
    EXPECT_TRUE(board().wall->activeSelf());
    // Of the two empty plots the first, index 1, goes to the wall, which stands at the plot's
    // height plus the board's own offset. That plot gets no terrain, while index 2 is treated as
    // an ordinary empty plot.
    EXPECT_FLOAT_EQ(board().wall->worldPosition().y, Plot(1).worldPosition().y + board().wallOffsetPosition.y);
    EXPECT_FALSE(Plot(1).FindChild("EmptyTerrain"));
    EXPECT_TRUE(Plot(2).FindChild("EmptyTerrain"));
}

TEST_F(GameboardTest, WhatFindsNoPlotIsLeftOut) {
    // Ten empty entries use up indices 0 to 9, which are all the generator plots a board has, so
    // Sawmill asks for index 10 and finds none.
    std::vector<std::string> plots(10, "Empty");
    plots.push_back("Sawmill");
    SetPlots(plots);
    Start("");
    EXPECT_TRUE(Contains(log.warnings, "Unable to load Sawmill, generatorLocator10 not found on gameboard."));
    EXPECT_FALSE(board().GetInvestmentLocatorByName("Sawmill"));
    // Queries by index answer outside the range too: index 10 gives the default resource "Points",
    // and index -1 a stock of 0.
    EXPECT_EQ(board().GetGeneratorResource(10), "Points");
    EXPECT_EQ(board().GetGeneratorStorage(-1), 0);
}

TEST_F(GameboardTest, BothShippedBoardsHaveEveryAnchor) {
    Start("");
    for (const char* name : {"Gameboard_Default", "Gameboard_DefaultEvent", "Gameboard_Default@Landscape",
                             "Gameboard_DefaultEvent@Landscape"}) {
        const Gameboard& made = *Template::Find(name).Instantiate<Gameboard>();
        // The features' places are handed to their managers, which keep them.
        const Node* root = &made.node();
        // All counts are compared as one list, so a mismatch shows every count of that board
        // together. The expected numbers stand in the same order as the calls, which means a new
        // kind of anchor must be added at the same position in both lists.
        EXPECT_EQ(
            (std::vector{
                made.generatorLocators.size(), made.collectorDroneLocators.size(), made.sellerDroneLocators.size(),
                made.pigLocators.size(), made.sheepLocators.size(), made.fishLocators.size(), made.wolfLocators.size(),
                LocatorUtil::FindLocators<AdHocAdGameboardLocator>(root, "AdHocAdLocator", 9).size(),
                LocatorUtil::FindLocators<AdHocTradeGameboardLocator>(root, "AdHocTradeLocator", 9).size(),
                LocatorUtil::FindLocators<UserEventPromoGameboardLocator>(root, "UserEventPromoLocator", 9).size(),
                LocatorUtil::FindLocators<CrossPromotionLocator>(root, "CrossPromotionLocator", 9).size()}),
            (std::vector<size_t>{10, 16, 3, 20, 10, 2, 10, 5, 5, 1, 1}));
    }
}

TEST_F(GameboardTest, ScrollingBringsABuildingIntoReachAndStopsAtTheEnd) {
    SetPlots({"Sawmill", "Windmill", "Quarry", "Apiary", "Empty"});
    Start("");
    EXPECT_THROW(game().Tap("GeneratorLocator4/PurchaseButton"), PlaytestError);
    panel().ScrollToInvestment("Apiary");
    // This request comes while the scroll to Apiary is still under way and must not redirect it:
    // half a second later Apiary's button is in reach. The same request made after the scroll has
    // ended, further down, does move the board.
    panel().ScrollToInvestment("Market");
    EXPECT_TRUE(panel().animatingScroll());
    game().Wait(0.5);
    EXPECT_FALSE(panel().animatingScroll());
    EXPECT_TRUE(Sight::ReachablePoint(Locator("Apiary").investmentUI->purchaseButton->node()));

    panel().ScrollToInvestment("Market");
    game().Wait(0.5);
    EXPECT_EQ(panel().scrollContent->position().y, 0);
    // A drag of 300 has to move the content by more than 200, which leaves room for the part of
    // the gesture that does not scroll.
    game().DragFrom({540, 1200}, {0, -300});
    EXPECT_LT(panel().scrollContent->position().y, -200);
}

// The landscape screen is lower than the one the board is laid out for: it opens higher up, with the first plot and
// its sign in sight below the top bar, and the seller's plot still above the bottom of the screen.
TEST_F(GameboardTest, OnALowScreenTheBoardOpensWithTheFirstPlotBelowTheTopBar) {
    // Platform::Web gives the landscape screen, and it has to be chosen before Start launches the
    // game.
    options.game.platform = Platform::Web;
    SetPlots({"Sawmill", "Windmill", "Empty"});
    Start("");
    const Node* beam = Scene::Current().root().FindDescendant("Beam");
    ASSERT_NE(beam, nullptr);
    const Rect sign = Plot(0).FindDescendant("PlotSign")->worldBounds();
    // The upper edge of the sign must lie under the lower edge of the top bar, and the sign's own
    // lower edge above 0, the bottom of the screen.
    EXPECT_LT(sign.max().y, beam->worldBounds().y);
    EXPECT_GT(sign.y, 0);
    EXPECT_GT(Locator("Market").node().worldPosition().y, 0);
}

// The wide screen is too low for the first plot above the market and the storehouse, as the tall one stacks them: it
// opens with the three in one row between the bars, each with its button, built or not, under none of the bars' own.
TEST_F(GameboardTest, OnTheWideScreenTheFirstPlotsOpenWholeBetweenTheBars) {
    options.game.platform = Platform::Web;
    SetPlots({"Sawmill", "Windmill", "Quarry", "Empty"});
    // The row is checked twice, each time on a fresh launch: first with nothing built, then with
    // all three buildings at level 1. The workers are owned in both rounds.
    for (const std::string built : {"", R"("Sawmill": {"level": 1, "automated": true}, "Market": {"level": 1},
                                         "Storehouse": {"level": 1, "automated": true})"}) {
        Start(built, R"("workers": {"Bram": {"level": 1}, "Hazel": {"level": 1}})");
        for (const char* name : {"Sawmill", "Market", "Storehouse"})
            EXPECT_THAT(BoardSight::PlotHiders(Locator(name)), testing::IsEmpty())
                << name << (built.empty() ? " unbuilt" : " built");
    }
    // Once the first plot stands, what the next building costs is in view as well: its sign above the row, its price
    // between the row's signs, and no wagon or walker ever passes over that price, nor over any building's button or
    // label, as the town works.
    const BaseInvestmentLocator& next = Locator("Windmill");
    // `next` and `price` belong to the board of the loop's last launch. The lambdas below find
    // their buildings by name instead, because Start runs again between their calls.
    const Node* price = next.investmentUI->node().FindDescendant("Price");
    ASSERT_TRUE(price && price->activeInHierarchy());
    EXPECT_THAT(BoardSight::PlotHiders(next), testing::IsEmpty());
    // That price reads as the next plot's own, not as the price of a building in the row below it.
    EXPECT_THAT(BoardSight::PriceStrangers(next, {&Locator("Sawmill"), &Locator("Market"), &Locator("Storehouse")}),
                testing::IsEmpty());
    // It notes how far the market's carrier went from where it stood.
    float farthest = 0;
    // Plays 600 frames and checks after each one, since an overlap may last only a moment.
    // `farthest` starts again from 0 at each call, so the check at the end of the test speaks of
    // the second run alone. A failed ASSERT leaves only this lambda, and the test goes on after
    // it.
    const auto watch = [this, &farthest](const char* plots) {
        const Node& carrier = Locator("Market").drones.at(0)->node();
        const Vec2 stop = carrier.localPosition();
        farthest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            game().Step();
            farthest = std::max(farthest, (carrier.localPosition() - stop).length());
            ASSERT_THAT(BoardSight::ReadoutsUnderDrones(board()), testing::IsEmpty())
                << "at frame " << frame << " " << plots;
            // Nor does any walk under a bar, with or without its load's label.
            ASSERT_THAT(BoardSight::WalkersUnderBars(board()), testing::IsEmpty())
                << "at frame " << frame << " " << plots;
        }
    };
    watch("with the first row");
    // Once the second plot stands, the board opens with its level above its price, and each building's level, price,
    // ring, stock and automation button whole between the bars, over no other building's door or readout: while the
    // buildings wait for their workers, with their automation buttons, and once the workers run them.
    const auto expectReadoutsWhole = [](const char* state) {
        // All four buildings are gathered first, because ReadoutStrangers takes them together,
        // whereas the check for hidden readouts goes one readout at a time and can name the one
        // that failed.
        std::vector<const BaseInvestmentLocator*> plots;
        for (const char* name : {"Sawmill", "Windmill", "Market", "Storehouse"}) {
            plots.push_back(&Locator(name));
            for (const auto& [what, readout] : BoardSight::Readouts(Locator(name)))
                EXPECT_THAT(BoardSight::Hiders({readout}), testing::IsEmpty()) << what << " " << state;
        }
        EXPECT_TRUE(Locator("Windmill").investmentUI->rankContainer->activeInHierarchy()) << state;
        EXPECT_THAT(BoardSight::ReadoutStrangers(board(), plots), testing::IsEmpty()) << state;
    };
    Start(R"("Sawmill": {"level": 1}, "Windmill": {"level": 1}, "Market": {"level": 1}, "Storehouse": {"level": 1})",
          R"("workers": {"Bram": {"level": 1}, "Hazel": {"level": 1}})");
    // The buildings have levels but are not automated, and both workers are owned. Seeing the
    // button here makes sure that the next check really covers the automation buttons.
    ASSERT_TRUE(Shown(Scenery("Windmill").automationFeatureButtonContainer.get()));
    expectReadoutsWhole("waiting for workers");
    // Built and working, the second plot has the cart come up the road to it from the row, with a load waiting, and
    // neither the cart nor the plot's own walker passes over its stock or its price either; the market's carrier takes
    // what the storehouse gathers to the market's stalls and comes back.
    Start(R"("Sawmill": {"level": 1, "automated": true}, "Windmill": {"level": 1, "automated": true, "storage": 30},
             "Market": {"level": 1, "automated": true},
             "Storehouse": {"level": 1, "automated": true, "storage": 30})",
          R"("workers": {"Bram": {"level": 1}, "Hazel": {"level": 1}})");
    expectReadoutsWhole("run by workers");
    watch("with the second plot");
    // Without this the frames above could pass merely because the carrier stood still. The
    // distance is taken from its place when the second watch began.
    EXPECT_GT(farthest, 100) << "the market's carrier never set out";
}

TEST_F(GameboardTest, ACoveredBoardIsNotDrawnButWorksOn) {
    Start(R"("Sawmill": {"level": 1, "automated": true})");
    panel().SetCovered(true);
    game().Wait(5);
    EXPECT_TRUE(DrawList::VisibleBounds(Scenery("Sawmill").buildingImage->node()).empty());
    // Making a load takes 2 seconds and carrying it 2 more, so after 5 seconds exactly one load of
    // 40 has arrived. Covering the panel stops the drawing, not the production.
    EXPECT_EQ(Stock("Sawmill"), 40);
}

TEST_F(GameboardTest, ABuildingRisesAfterItsEffectEvenAcrossARestart) {
    Start("");
    // The first round lets the effect end undisturbed. The second restarts the game after 3
    // seconds, while the building is still hidden, and expects it to stand one second later all
    // the same. Each round buys another building, so that both begin with an empty plot.
    for (const bool restart : {false, true}) {
        const char* name = restart ? "Windmill" : "Sawmill";
        EXPECT_TRUE(Scenery(name).emptyPlot->activeSelf());
        // The first level is free, so the purchase does not depend on the points in the save.
        investments().PurchaseInvestment(name, 1);
        game().Wait(3);
        EXPECT_FALSE(Shown(Scenery(name).buildingImage));
        EXPECT_FALSE(Shown(Scenery(name).productionUI()));
        if (restart)
            Restart();
        game().Wait(1);
        EXPECT_TRUE(Shown(Scenery(name).buildingImage));
        EXPECT_TRUE(Shown(Scenery(name).productionUI()));
        EXPECT_FALSE(Scenery(name).emptyPlot->activeSelf());
    }
    ExpectNoMirroredText();
}

TEST_F(GameboardTest, ThePurchaseDisplayFollowsPointsBuyAmountAndLevel) {
    Start("", R"("resources": {"Points": 0})");
    const InvestmentUI& display = *Locator("Sawmill").investmentUI;
    const auto expect = [&](const std::string& texts, bool interactable) {
        // The display needs a moment to take up a change of points, level or buy amount, so each
        // check waits before it reads the labels.
        game().Wait(0.3);
        EXPECT_EQ(Texts(display), texts);
        EXPECT_EQ(display.purchaseButton->interactable, interactable) << texts;
    };
    investments().IncrementBuyAmountIndex();
    expect("Free;", true);
    display.purchaseButton->onClick();
    // The second level costs 10 * 1.5 = 15. With no points the display offers that single level,
    // although a larger buy amount is chosen, and the button is off.
    expect("15;1;", false);
    ResourceManager::instance().ModifyResourceAmount("Points", 1000);
    // With 1000 points both remaining levels are offered at once: 15 + 22.5 = 37.5, shown as 38,
    // and "1 +2" leads from level 1 to level 3. That is the last rank's level, which is why the
    // next display reads "MAX".
    expect("38;1 +2;", true);
    display.purchaseButton->onClick();
    expect("MAX;3;", false);
    EXPECT_EQ(Locator("Sawmill").drones.size(), 2u) << "the rank brings a drone";
}

TEST_F(GameboardTest, AutomationEndsTheShineAndBringsTheWorkers) {
    // Sawmill comes second so that it stands on a mirrored plot, which gives the check for
    // mirrored text at the end something to find.
    SetPlots({"Windmill", "Sawmill", "Empty"});
    Start(R"("Sawmill": {"level": 1, "progress": 2})", R"("workers": {"Hazel": {"level": 1}})");
    BaseInvestmentLocator& locator = Locator("Sawmill");
    const InvestmentScenery& scenery = *locator.investmentScenery;
    const ShineEffect& shine = *scenery.buildingImage->node().GetComponent<ShineEffect>();
    EXPECT_TRUE(shine.enabled());
    EXPECT_TRUE(locator.workers.empty());

    ASSERT_TRUE(investments().UnlockAutomation("Sawmill"));
    EXPECT_FALSE(shine.enabled());
    EXPECT_TRUE(scenery.improvedBuilding->activeSelf());
    // Sawmill's config names Bram and Hazel, but the save owns only Hazel, so one worker comes.
    EXPECT_EQ(locator.workers.size(), 1u);
    WorkerManager::instance().ModifyWorkerCards("Bram", 1);
    // Bram is listed first in the config, yet arriving later he takes the second place. Whoever
    // already stands at the building is not moved.
    EXPECT_EQ(scenery.GetWorkerLocator(0)->workerConfig->name, "Hazel");
    ASSERT_TRUE(scenery.GetWorkerLocator(1)->workerComponent);

    investments().SwitchToGolem("Sawmill");
    // Remembers the golem's component, so that the second switch can be seen to keep it rather
    // than make another one.
    const InvestmentWorker* golem = scenery.GetWorkerLocator(0)->workerGolemComponent;
    investments().SwitchToGolem("Sawmill");
    EXPECT_EQ(scenery.GetWorkerLocator(0)->workerGolemComponent.get(), golem);
    // The first worker is kept but hidden while the golem stands in that place; the second place
    // is emptied altogether.
    EXPECT_FALSE(Shown(scenery.GetWorkerLocator(0)->workerComponent));
    EXPECT_FALSE(scenery.GetWorkerLocator(1)->workerComponent);
    ExpectNoMirroredText();
}

TEST_F(GameboardTest, AGolemAtABuildingThatNoWorkerRunsStandsAtAWorkersSize) {
    SetPlots({"Windmill", "Sawmill", "Empty"});
    Start(R"("Sawmill": {"level": 1})");
    const InvestmentScenery& scenery = *Locator("Sawmill").investmentScenery;
    // This is the precondition of the case: with a worker there earlier, the place might already
    // have its size, and the check below would prove nothing about the golem.
    ASSERT_FALSE(scenery.GetWorkerLocator(0)->workerComponent) << "no worker has stood there";
    investments().SwitchToGolem("Sawmill");
    ASSERT_TRUE(scenery.GetWorkerLocator(0)->workerGolemComponent);
    EXPECT_EQ(scenery.GetWorkerLocator(0)->node().scale(),
              Vec2(BaseInvestmentLocator::WORKER_LOCATOR_SCALE, BaseInvestmentLocator::WORKER_LOCATOR_SCALE));
}

TEST_F(GameboardTest, AGolemsTimeReadsAsADurationWithItsHours) {
    Start(R"("Sawmill": {"level": 1})");
    // At most two units are shown, and a zero one is dropped. 7197 is 1 hour, 59 minutes and 57
    // seconds and reads "1h 59m"; 3600 reads just "1h"; 3598 has no hours, so its seconds appear.
    // Zero and negative times give an empty text.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {7197, "1h 59m"}, {3600, "1h"}, {3598, "59m 58s"}, {5, "5s"}, {0, ""}, {-3, ""}})
        EXPECT_EQ(GolemTimer::FormatTimeLeft(seconds), text) << seconds;
}

TEST_F(GameboardTest, FromTheSecondLevelOnTheCollectorIsBoughtAndTheSellerWhereTheLevelSaysSo) {
    struct Case {
        int level;
        bool autoUnlockSeller;
        std::vector<size_t> drones;
    };
    // The three counts are the drones of Sawmill, Storehouse and Market, in that order. On level 1
    // the flag alone brings nobody; on level 2 the collector comes in both cases and the seller
    // only with the flag. Sawmill stays without a drone throughout.
    for (const auto& [level, autoUnlockSeller, drones] :
         {Case{1, true, {0, 0, 0}}, Case{2, false, {0, 1, 0}}, Case{2, true, {0, 1, 1}}}) {
        SetPlots({"Sawmill", "Empty"}, fmt::format(R"("autoUnlockSeller": {})", autoUnlockSeller));
        Start("", fmt::format(R"("prestigeModel": {{"prestigeLevel": {}}})", level));
        EXPECT_EQ((std::vector{Locator("Sawmill").drones.size(), Locator("Storehouse").drones.size(),
                               Locator("Market").drones.size()}),
                  drones);
    }
}

TEST_F(GameboardTest, APreviewPlotShowsTheNextLevelAndWorkersWhomThePlayerLacks) {
    // Replaces the levels outright, because SetPlots writes only a name and an automation entry
    // and cannot give a plot the preview type. Windmill goes in front so that the preview stands
    // on a mirrored plot.
    SetConfig("prestige/Levels", R"([{"name": "One", "investments": [
        {"name": "Market"}, {"name": "Storehouse"}, {"name": "Windmill"},
        {"$type": "PrestigePreviewInvestmentConfig", "name": "Preview", "previewInvestmentName": "Sawmill"}]}])");
    Start("");
    Locator("Preview").TryAddWorkers();
    // The save owns no workers, yet both of Sawmill's appear: a preview takes them from the
    // previewed building's config and not from the player's collection.
    EXPECT_EQ(Locator("Preview").workers.size(), 2u);
    EXPECT_EQ(Scenery("Preview").GetWorkerLocator(1)->workerConfig->name, "Hazel");
    EXPECT_EQ(Texts(Scenery("Preview")), "2;");
    ExpectNoMirroredText();
}

TEST_F(GameboardTest, ARankShowsItsMultiplierAndItsWorkersFlyUp) {
    SetConfig("investment_templates/Make", R"({"capacity": 40, "speed": 20, "capacityCoefficient": 1,
        "speedCoefficient": 1, "ranks": [{"requiredLevel": 1}, {"requiredLevel": 2, "capacityMultiplier": 3}]})");
    Start(R"("Sawmill": {"level": 2})");
    Rewards rewards;
    // Premium stands between two Workers rewards to show that it is passed over and that the
    // others keep their order, hence "+7;+9;" with no 8.
    for (const auto& [resource, amount] : {std::pair{"Workers", 7}, {"Premium", 8}, {"Workers", 9}}) {
        const auto reward = std::make_shared<ResourceReward>();
        reward->resourceName = resource;
        reward->amount = amount;
        rewards.push_back(reward);
    }
    // Raises the event directly instead of buying a level, so the test decides which rewards the
    // board is told of. The save already has the level of the rank whose multiplier, 3, is to be
    // shown.
    InvestmentManager::investmentPurchasedEvent("Sawmill", rewards, true, false);
    // Long enough for both texts to be in flight, and short enough that neither has gone yet.
    game().Wait(0.4);
    EXPECT_THAT(Texts(*Scenery("Sawmill").productionUI()->capacityMultiplerText), testing::HasSubstr("3"));
    std::string flying;
    for (const UIFlyUp* flyUp : panel().node().GetComponentsInChildren<UIFlyUp>())
        flying += Texts(*flyUp);
    EXPECT_EQ(flying, "+7;+9;");
}

TEST_F(GameboardTest, ABuildingLiftedAboveTheDialogsShowsItsHintAndDoesNotStayThere) {
    Start(R"("Sawmill": {"level": 1})", R"("workers": {"Bram": {"level": 2}})");
    BaseInvestmentLocator& locator = Locator("Sawmill");
    // Finds the canvas anew at each call, because it is asked once more after the restart;
    // `locator` is used only before it.
    const auto layer = [] { return Scenery("Sawmill").buildingImage->node().GetComponent<Canvas>()->sortingLayer; };
    locator.DisplayInDialog();
    locator.StartRoutine(locator.ShowWorkerUpgradeInfo(WorkerManager::instance().GetWorkerConfig("Bram")));
    game().Wait(1);
    EXPECT_EQ(layer(), "UI - Dialog");
    EXPECT_TRUE(Shown(Scenery("Sawmill").productionUI()->capacityMultiplerText));

    Restart();
    // The raised layer must not outlast the restart, or the building would go on being drawn among
    // the dialogs.
    EXPECT_EQ(layer(), "UI - Gameboard");
}

TEST_F(GameboardTest, ThePileGrowsOneByOneAndShrinksAtOnce) {
    // With a seller that carries 60, each of the six pictures stands for 10 goods.
    SetEconomy("Sell", 60, 25);
    Start(R"("Market": {"level": 1}, "Storehouse": {"level": 1})");
    // Counts only the pictures that have reached full size; one that is still growing has a
    // smaller scale and is left out.
    const auto fullSized = [] {
        return std::ranges::count_if(Scenery("Storehouse").amountVisualizer->elementsContainer->children(),
                                     [](const Node* goods) { return goods->scale().x == 1; });
    };
    // Six pictures, measured against what the seller carries.
    investments().ModifyInvestmentStorage("Storehouse", 21);
    // A stock of 21 needs three pictures, the third for the odd unit. They grow one after another,
    // so after 0.12 seconds only the first is done.
    game().Wait(0.12);
    EXPECT_EQ(fullSized(), 1);
    game().Wait(1);
    EXPECT_EQ(fullSized(), 3);
    // Leaves 0.1 in stock, and any rest still shows one picture. No frame runs before the count,
    // since shrinking must take effect within the call itself.
    investments().ModifyInvestmentStorage("Storehouse", -20.9);
    EXPECT_EQ(fullSized(), 1);
}

/// The shipped board in either orientation.
class BoardPlacesTest : public GameboardTest, public testing::WithParamInterface<Platform> {};

// The video offer, the trade offer and the sign of another game show on the board at once, each where a player sees
// it and can tap it on its own: none on another, on a building, on a plot's buttons or on a bar.
TEST_P(BoardPlacesTest, TheOffersAndTheSignStandApartInSightOfTheFirstPlots) {
    options.game.platform = GetParam();
    SetPlots({"Sawmill", "Windmill", "Quarry"});
    Start(R"("Sawmill": {"level": 1}, "Windmill": {"level": 1}, "Market": {"level": 1}, "Storehouse": {"level": 1})");
    const Node& root = board().node();
    auto& video = *root.GetComponentInChildren<AdHocAdGameboardLocator>();
    auto& trade = *root.GetComponentInChildren<AdHocTradeGameboardLocator>();
    // Both offers are filled in by hand with default configs, so all three places are occupied at
    // the same time whatever the game would have offered.
    video.Populate(std::make_shared<AdHocVideoOfferConfig>());
    trade.Populate(std::make_shared<WorkerCardsForWorkersAdHocTradeOfferConfig>());
    // The search includes inactive nodes, so the sign is found even if it is switched off until
    // Activate.
    auto& sign = *root.GetComponentInChildren<CrossPromotionLocator>(Include::Inactive);
    sign.Activate(nullptr);
    // One frame lets the new buttons be laid out before their bounds are measured.
    game().Step();
    const std::vector<const Node*> places = {&video.button->node(), &trade.button->node(), &sign.button->node()};

    std::vector<Rect> others;
    // The buttons inside the three places are left out, or each place would be found to overlap
    // itself.
    for (const Button* button : root.GetComponentsInChildren<Button>())
        if (std::ranges::none_of(places, [&](const Node* place) { return button->node().IsWithin(*place); }))
            others.push_back(button->node().worldBounds());
    // Scenery without a building image has nothing to cover and is skipped.
    for (const InvestmentScenery* scenery : root.GetComponentsInChildren<InvestmentScenery>())
        if (scenery->buildingImage)
            others.push_back(scenery->buildingImage->node().worldBounds());
    for (const Node* bar : {Scene::Current().root().FindDescendant("Beam"), &panel().bottomHUDPanel->node()})
        others.push_back(bar->worldBounds());

    // Starting the inner loop at index + 1 compares each pair of places once and none with itself.
    // The bounds are upright rectangles, so they must be apart even where the pictures' corners
    // are transparent.
    for (size_t index = 0; index < places.size(); ++index) {
        const Node& place = *places[index];
        EXPECT_TRUE(Sight::ReachablePoint(place)) << place.name();
        const Rect shown = place.worldBounds();
        for (size_t other = index + 1; other < places.size(); ++other)
            EXPECT_FALSE(shown.Overlaps(places[other]->worldBounds()))
                << place.name() << " on " << places[other]->name();
        for (const Rect& other : others)
            EXPECT_FALSE(shown.Overlaps(other)) << place.name() << " at " << other.x << "," << other.y;
    }
}

// Runs the case once for each orientation and names the runs "Portrait" and "Landscape", so a
// failure tells which board is meant.
INSTANTIATE_TEST_SUITE_P(, BoardPlacesTest, testing::Values(Platform::Android, Platform::Web),
                         [](const auto& info) { return info.param == Platform::Web ? "Landscape" : "Portrait"; });

} // namespace
