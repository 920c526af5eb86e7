/*
 * Runs the chain of generator, collector and seller on a live board and compares stock, points,
 * drone states and progress rings with numbers that follow from the economy in force. A test sets
 * the economy or the plots first if it needs its own, then calls Start with the saved investments
 * as JSON members, because those settings have to be in place when the board loads. After that it
 * moves drones by taps, clicks or TryTriggerDrones and lets game time pass. Goods travel from a
 * generator's storage to the Storehouse in the collector, and from there to the player's points
 * through the seller. Storage events give a second view of the same flow, one delta at a time.
 */
#include "BoardTest.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/drones/CollectorDrone.h"
#include "gameboard/drones/SellerDrone.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/idle/IdleManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/core/ViewManager.h"
#include "ui/progress/RadialProgressBarBehaviour.h"

namespace {

// The members carry no outer braces, so a test can append further ones after a comma, as the one
// with the Windmill does.
constexpr const char* AUTOMATED = R"("Market": {"level": 1, "automated": true},
    "Storehouse": {"level": 1, "automated": true}, "Sawmill": {"level": 1, "automated": true})";

// Reads drones and rings straight from the running board, and keeps the recorded storage changes
// for as long as the test lives.
class ProductionChainTest : public BoardTest {
protected:
    /// Each change of the investment's storage from now on.
    std::vector<double>& Record(const std::string& investment) {
        // The listener keeps a reference to this map element. A std::map leaves its elements where
        // they are when others are added, so recording a second and a third investment does not
        // disturb the first.
        std::vector<double>& changes = m_changes[investment];
        listener.Listen(InvestmentManager::investmentStorageModifiedEvent,
                        [&changes, investment](const std::string& name, double delta) {
                            // The event reports changes of other investments too, hence the
                            // comparison by name. Goods put in come as positive deltas and goods
                            // taken out as negative ones.
                            if (name == investment)
                                changes.push_back(delta);
                        });
        return changes;
    }

    // Looks the drone up anew at each call and needs no fixture object, so the captureless
    // conditions given to WaitUntil can use it.
    static CollectorDrone& cart() { return *Ref(Locator("Storehouse").GetDrone<CollectorDrone>(0)); }
    static SellerDrone& porter() { return *Ref(Locator("Market").GetDrone<SellerDrone>(0)); }

    // The filled share of the ring: 1 is a finished cycle, 0.45 somewhat under half of one.
    static float Ring(const std::string& name) {
        const RadialProgressBarBehaviour& ring = *Locator(name).investmentScenery->productionUI()->radialProgressBar;
        return static_cast<float>(ring.currentValue() / ring.maxValue());
    }

    /// What ten minutes of play sell, over what the closed form says that they would.
    double LiveOverClosedForm() {
        // The board has to run before the forecast is asked for, and the points are read just
        // before the wait, so both sides of the ratio cover the same 600 seconds.
        Start(AUTOMATED);
        const double expected = ValueOr(IdleManager::instance().CalculateTimeWarpResourcesGained(600), "Points");
        const double before = Points();
        game().Wait(600);
        return (Points() - before) / expected;
    }

private:
    // Has to stay a container with stable elements, since listeners hold references into it.
    std::map<std::string, std::vector<double>> m_changes;
};

using Amounts = std::vector<double>;

// Follows one batch of 40 goods from the generator to the points, with a tap for each leg, and
// then spends part of the proceeds on a second level.
TEST_F(ProductionChainTest, TheWholeLoopIsPlayedByTaps) {
    Start("");
    const double before = Points();
    // Dialogs that a purchase brings up are closed before the next one, so that they do not take
    // its tap.
    for (const std::string locator : {"GeneratorLocator1", "CollectorLocator", "SellerLocator"}) {
        game().Tap(locator + "/PurchaseButton");
        game().Wait(5);
        CloseDialogs();
    }
    // A full ring with empty storage: without automation the finished cycle stays with the
    // generator until it is tapped.
    EXPECT_EQ(Ring("Sawmill"), 1);
    EXPECT_EQ(Stock("Sawmill"), 0) << "the goods wait for a tap";

    // After 3.1 seconds the batch has been delivered and the next cycle is already running, which
    // is why the ring stands near 0.45 and not at 1.
    game().Tap("GeneratorLocator1/BuildingImage");
    game().Wait(3.1);
    EXPECT_EQ(Stock("Sawmill"), 40);
    EXPECT_NEAR(Ring("Sawmill"), 0.45, 0.1);
    // The ring reads the cycle once for both its length and its progress.
    namespace Helper = InvestmentProductionUIHelper;
    const InvestmentConfig& sawmill = *investments().GetInvestmentConfig("Sawmill");
    const float cycle = Helper::GetRadialProgressBarMaxValue(sawmill);
    const Helper::RingReading ring = Helper::ReadRing(sawmill, 0);
    EXPECT_EQ(std::tuple(ring.maximum, ring.value, ring.clockwise),
              std::tuple(cycle, Helper::GetRadialProgressBarUpdateValue(sawmill, cycle, 0), true));

    game().Tap("CollectorLocator/InvestmentProductionUI");
    ASSERT_TRUE(game().WaitUntil([] { return cart().IsIdle(); }));
    EXPECT_EQ(Stock("Storehouse"), 40);

    game().Tap("SellerDrone1/DroneScaleContainer");
    ASSERT_TRUE(game().WaitUntil([] { return porter().IsIdle(); }));
    // One unit sells for one point. The three purchases made since `before` left the balance
    // unchanged.
    EXPECT_EQ(Points(), before + 40);

    game().Wait(0.3);
    game().Tap("GeneratorLocator1/PurchaseButton");
    EXPECT_EQ(investments().GetInvestmentLevel("Sawmill"), 2);
    // 40 earned less 15 for the second level leaves 25 more than at the start.
    EXPECT_EQ(Points(), before + 25);
}

TEST_F(ProductionChainTest, AnAutomatedTownWelcomesThePlayerBack) {
    Start(AUTOMATED);
    game().Wait(2);
    const double before = Points();
    // An hour away brings about 36000, ten points a second. The tolerance of 100 is thus ten
    // seconds' worth, which leaves room for the two seconds played after the return.
    game().Away(3600);
    game().Wait(2);
    EXPECT_TRUE(ViewManager::instance().IsActiveDialog("WelcomeBackDialog"));
    EXPECT_NEAR(Points() - before, 36000, 100);
}

// Conservation of goods: carrying and selling may move units about, but the total may grow only
// when a generator delivers.
TEST_F(ProductionChainTest, NothingAppearsOrVanishes) {
    Start(std::string(AUTOMATED) + R"(, "Windmill": {"level": 3, "automated": true})");
    // Points can be added to goods because a unit sells for one point. The loads of generator
    // drones are left out, so their goods join the sum when they reach storage.
    const auto inTown = [] {
        double sum = Points() + board().GetDronesStashAmount("Storehouse") + board().GetDronesStashAmount("Market");
        for (const char* name : {"Sawmill", "Windmill", "Storehouse", "Market"})
            sum += Stock(name);
        return sum;
    };
    double expected = inTown();
    // A deposit at the Storehouse moves goods that the sum already held in the collector's stash,
    // so it adds nothing. For a generator the full capacity is expected instead of the reported
    // delta, so a partial delivery would show as a difference.
    listener.Listen(InvestmentManager::investmentStorageModifiedEvent, [&](const std::string& name, double delta) {
        if (delta > 0 && name != "Storehouse")
            expected += investments().GetInvestmentCurrentCapacity(name);
    });
    // Checking each frame catches a loss that a later frame would make good, and the assertion
    // stops at the first frame that is off.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game().Step();
        ASSERT_NEAR(inTown(), expected, 1e-6) << "in frame " << frame;
    }
    // A board on which nothing moves would keep its total as well, so some sales are required.
    EXPECT_GT(Points(), 300);
}

TEST_F(ProductionChainTest, LivePlayAgreesWithTheClosedFormWhenTheGeneratorIsTheLimit) {
    // Carrying and selling get numbers far above what the generator makes, which leaves the
    // generator as the bottleneck.
    SetEconomy("Carry", 1000, 1000);
    SetEconomy("Sell", 1000, 1000);
    EXPECT_NEAR(LiveOverClosedForm(), 1, 0.04);
}

TEST_F(ProductionChainTest, LivePlayAgreesWithTheClosedFormWhenTheSellerIsTheLimit) {
    SetEconomy("Carry", 1000, 1000);
    // Now the seller is slow, so goods pile up before it and the closed form has to follow the
    // sales and not the production.
    SetEconomy("Sell", 20, 5);
    EXPECT_NEAR(LiveOverClosedForm(), 1, 0.04);
}

TEST_F(ProductionChainTest, AGeneratorsDronesLeaveInTurnAndOnlyOnceACycle) {
    // The extra member ends in a comma because it is spliced in ahead of others.
    SetEconomy("Make", 40, 20, R"("droneCount": 2,)");
    // The saved progress is enough for the first trigger to send the drones at once, without
    // waiting for a cycle.
    Start(R"("Sawmill": {"level": 1, "progress": 2})");
    const Amounts& deposits = Record("Sawmill");
    Locator("Sawmill").TryTriggerDrones();
    game().Wait(1.25);
    EXPECT_EQ(deposits, Amounts{40});
    // This trigger comes while the first cycle's drones are still out and must change nothing. If
    // it sent them again, more than two deposits of 40 would be recorded by the end.
    Locator("Sawmill").TryTriggerDrones();
    game().Wait(1.1);
    // 2.35 seconds in, the second drone is still under way, which holds the state. Half a second
    // later it has delivered and the next cycle runs.
    EXPECT_EQ(investments().GetInvestmentGeneratorState("Sawmill"), InvestmentGeneratorState::DronesTriggered);
    game().Wait(0.5);
    EXPECT_EQ(investments().GetInvestmentGeneratorState("Sawmill"), InvestmentGeneratorState::Generating);
    game().Wait(10);
    EXPECT_EQ(deposits, (Amounts{40, 40}));
}

// Ticks of 30 until the source is empty or the cart holds 100: 50 comes as 30 and 20, then the
// Windmill gives 30 and 20 of its 80 because only 50 still fit. At home the 100 goes in as 30, 30,
// 30 and 10.
TEST_F(ProductionChainTest, TheCollectorLoadsInTicksUntilItIsFull) {
    Start(
        R"("Storehouse": {"level": 1}, "Sawmill": {"level": 1, "storage": 50}, "Windmill": {"level": 1, "storage": 80})");
    const Amounts &first = Record("Sawmill"), &second = Record("Windmill"), &home = Record("Storehouse");
    cart().OnClick();
    ASSERT_TRUE(game().WaitUntil([] { return cart().state == InvestmentCollectorState::Unloading; }));
    EXPECT_EQ(cart().returnStartPathIdex, 3);
    EXPECT_EQ(cart().stashAmountOnReturnStart, 100);
    ASSERT_TRUE(game().WaitUntil([] { return cart().IsIdle(); }));
    EXPECT_EQ(first, (Amounts{-30, -20}));
    EXPECT_EQ(second, (Amounts{-30, -20}));
    EXPECT_EQ(home, (Amounts{30, 30, 30, 10}));
}

TEST_F(ProductionChainTest, TheRingsEmptyOnTheWayOutAndFillOnTheWayHome) {
    namespace Helper = InvestmentProductionUIHelper;
    Start(
        R"("Market": {"level": 1}, "Storehouse": {"level": 1, "storage": 50}, "Sawmill": {"level": 1, "storage": 60})");
    // Half a second into a state, compares the ring's length, value and direction. The value has a
    // tolerance because frames do not fall exactly on the half second, but ReadRing must match the
    // separate helpers exactly, as no game time passes between the calls.
    const auto expectHalfASecondOn = [&](const BaseInvestmentDrone& drone, bool clockwise, float seconds,
                                         double value) {
        game().Wait(0.5);
        const InvestmentConfig& investment = *drone.investmentConfig;
        const float maximum = Helper::GetRadialProgressBarMaxValue(investment);
        EXPECT_EQ(Helper::IsFillClockWise(investment), clockwise);
        EXPECT_FLOAT_EQ(maximum, seconds);
        const double shown = Helper::GetRadialProgressBarUpdateValue(investment, maximum, 0);
        EXPECT_NEAR(shown, value, 0.1);
        const Helper::RingReading ring = Helper::ReadRing(investment, 0);
        EXPECT_EQ(std::tuple(ring.maximum, ring.value, ring.clockwise), std::tuple(maximum, shown, clockwise));
    };
    porter().OnClick();
    ASSERT_TRUE(game().WaitUntil([] { return porter().state == InvestmentSellerState::Exiting; }));
    // Loading 50 at 25 takes two seconds and the walk one, so the ring is 3 long. Half a second
    // into the walk 2.5 have passed and 0.5 is left: a ring that is not clockwise shows the time
    // remaining.
    expectHalfASecondOn(porter(), false, 1 + 50 / 25, 0.5);
    ASSERT_TRUE(game().WaitUntil([] { return porter().state == InvestmentSellerState::Entering; }));
    expectHalfASecondOn(porter(), true, 1, 0.5);

    cart().OnClick();
    expectHalfASecondOn(cart(), false, 1 + 60 / 30, 2.5);
    ASSERT_TRUE(game().WaitUntil([] { return cart().state == InvestmentCollectorState::ReturnToStart; }));
    // On the way home the value is the time passed, 0.5 of the same 3 seconds, and the ring turns
    // clockwise.
    expectHalfASecondOn(cart(), true, 1 + 60 / 30, 0.5);
}

TEST_F(ProductionChainTest, TheCollectorDoesNotLookBeyondItsPath) {
    // The Windmill stands on the ninth plot, out of reach. The Sawmill's 5 goods leave the cart
    // almost empty, so it turns back because its path ends and not because it is full.
    std::vector<std::string> plots(9, "Empty");
    plots.front() = "Sawmill";
    plots.back() = "Windmill";
    SetPlots(plots);
    Start(
        R"("Storehouse": {"level": 1}, "Sawmill": {"level": 1, "storage": 5}, "Windmill": {"level": 1, "storage": 80})");
    cart().OnClick();
    ASSERT_TRUE(game().WaitUntil([] { return cart().state == InvestmentCollectorState::ReturnToStart; }));
    EXPECT_EQ(cart().returnStartPathIdex, 1);
}

TEST_F(ProductionChainTest, TheSellerWaitsForStockAndForAnUnloadingCollector) {
    // At 10 a tick the 30 goods come home in parts. A seller who left with the first part would
    // earn less than the 30 expected below.
    SetEconomy("Carry", 100, 10);
    Start(R"("Market": {"level": 1}, "Storehouse": {"level": 1}, "Sawmill": {"level": 1, "storage": 30})");
    const double before = Points();
    std::vector<InvestmentSellerState> states;
    // The same listener registers twice, yet the list below holds each state once: a second
    // registration must not add a second call.
    for (int times = 0; times < 2; ++times)
        porter().SetOnSellerStateChanged(listener, [&](SellerDrone& drone) { states.push_back(drone.state); });
    porter().OnClick();
    // The Storehouse is empty, so the seller has to stand in Waiting for these three seconds and
    // not give up.
    game().Wait(3);
    cart().OnClick();
    ASSERT_TRUE(game().WaitUntil([] { return porter().IsIdle(); }));
    using enum InvestmentSellerState;
    EXPECT_EQ(states, (std::vector{Waiting, Loading, Exiting, Entering, Idle}));
    EXPECT_EQ(Points(), before + 30);
}

// The drones on the board and the count that the manager reports must both be 250, with no upper
// limit on those shown.
TEST_F(ProductionChainTest, EveryDroneThatTheRulesGiveWalks) {
    SetEconomy("Make", 40, 20, R"("droneCount": 250,)");
    Start(R"("Sawmill": {"level": 1})");
    EXPECT_EQ(Locator("Sawmill").drones.size(), 250u);
    EXPECT_EQ(investments().GetInvestmentDroneCount("Sawmill"), 250) << "as time away counts them";
}

TEST_F(ProductionChainTest, DronesComeBackFromThePoolAfresh) {
    Start(
        R"("Market": {"level": 1}, "Storehouse": {"level": 1, "storage": 500}, "Sawmill": {"level": 3, "progress": 99})");
    std::vector<Ref<BaseInvestmentDrone>> drones;
    for (const char* name : {"Market", "Storehouse", "Sawmill"}) {
        // One drone each for the Market and the Storehouse and two for the level 3 Sawmill make
        // the four expected below. They are triggered so that the restart finds them at work.
        Locator(name).TryTriggerDrones();
        drones.insert(drones.end(), Locator(name).drones.begin(), Locator(name).drones.end());
    }
    game().Wait(0.2);
    Restart();
    ASSERT_EQ(drones.size(), 4u);
    // The references were taken before the restart, so these are the same drones, now required to
    // be idle, empty and part of the new board.
    for (const Ref<BaseInvestmentDrone>& drone : drones) {
        EXPECT_TRUE(drone->node().IsWithin(board().node()));
        EXPECT_TRUE(drone->IsIdle());
        EXPECT_EQ(drone->stashAmount, 0);
    }
    // Indices start at 0 and node names at 1, so drone 1 is GeneratorDrone2.
    EXPECT_EQ(Locator("Sawmill").GetDrone(1)->node().name(), "GeneratorDrone2");
}

TEST_F(ProductionChainTest, ALoadDoesNotOutliveAPrestige) {
    SetPlots({"Sawmill", "Empty"}, R"("autoUnlockSeller": true)");
    Start(R"("Sawmill": {"level": 1, "progress": 2})");
    EXPECT_EQ(investments().GetInvestmentLevel("Storehouse"), 0);
    Locator("Sawmill").TryTriggerDrones();
    // Long enough for the drone to be on its way, and short of the 1.25 seconds by which a first
    // deposit has arrived in the test of the drones' turns.
    game().Wait(0.95);
    // The reference turns null once the old board is destroyed. Waiting for IsRunning alone could
    // be satisfied by the board that is about to go.
    const Ref<Gameboard> former = &board();
    PrestigeManager::instance().Prestige(1, false);
    ASSERT_TRUE(game().WaitUntil([&] { return !former && Gameboard::IsRunning(); }));
    // The load carried on the old board must not land in the new one's storage.
    EXPECT_EQ(Stock("Sawmill"), 0);
    EXPECT_TRUE(Locator("Sawmill").drones.empty());
    EXPECT_EQ(Locator("Storehouse").drones.size(), 1u) << "bought for the player from the second level on";
    EXPECT_EQ(Locator("Market").drones.size(), 1u);
}

} // namespace
