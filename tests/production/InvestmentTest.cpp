/*
 * Checks the buildings themselves: how the board and templates set them up, what levels cost, and
 * how ranks, workers and other modifiers shape speed, capacity, drones and move time. Configs are
 * set before Start, because the investments and their traits are built from them. A purchase or a
 * changed trait then has to show in the next number asked for, without a restart. Refusals are
 * checked as closely as successes, since a refused purchase must leave the save as it was. Mine
 * and Farm are both generators, and their order on the board decides which template each one gets.
 */
#include "TownTest.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentCostTrait.h"
#include "progression/workers/WorkerManager.h"

using testing::ElementsAre;

class InvestmentTest : public TownTest {};

TEST_F(InvestmentTest, TheBoardsOrderDecidesTemplatesAndPositions) {
    SetBoard({"Shop", "Cart", "Mine", "Statue", "Farm", "Well", "Pond"});
    Start();

    EXPECT_THAT(investments().enabledInvestmentNames(), ElementsAre("Shop", "Cart", "Mine", "Statue", "Farm", "Well"));
    EXPECT_THAT(log.warnings, testing::Contains("Cannot set invstment template; generatorTemplateName is not set"));
    // Templates are handed out by place among the generators, so Mine, which comes first here,
    // gets the capacity of 20 and Farm the 60.
    EXPECT_EQ(investments().GetInvestmentBaseCapacity("Mine"), 20);
    EXPECT_EQ(investments().GetInvestmentBaseCapacity("Farm"), 60);
    // Shop, Cart, Mine, Farm and Well have five traits each.
    EXPECT_EQ(TraitManager::instance().traits().size(), 5u * 5) << "the statue has none";
    // The statue takes up no position, so Farm follows Mine's 2 with 3. Buildings without a
    // position and unknown names give -1.
    for (const auto& [name, position] :
         {std::pair{"Shop", 0}, {"Cart", 1}, {"Farm", 3}, {"Statue", -1}, {"Nobody", -1}})
        EXPECT_EQ(investments().GetBoardPositionForInvestment(name), position) << name;
}

TEST_F(InvestmentTest, PricesGrowByASinglePrecisionCoefficient) {
    SetConfig("investment_templates/Sell", R"({"cost": 10, "costCoefficient": 1.1, "ranks": [{"requiredLevel": 9}]})");
    SetConfig("investment_templates/Carry", R"({"costCoefficient": 2, "ranks": [{"requiredLevel": 9}]})");
    Start();

    InvestmentCostTrait& mine = *TraitUtil::GetInvestmentCostTrait("Mine");
    // Prices start at 10, grow by 1.15 per level and are rounded up: level 3 is 10 x 1.15 x 1.15 =
    // 13.2, so 14. The init-statement keeps the level in step with the prices.
    for (int level = 1; const double price : {10, 12, 14, 16, 18, 21, 24, 27})
        EXPECT_EQ(mine.CalculateInvestmentLevelCost(level++), price);
    // At the rank of level 25 the coefficient becomes 1.2 for all 24 steps, not just for those
    // after the rank: 10 x 1.2^24 = 794.97, so 795.
    EXPECT_EQ(mine.CalculateInvestmentLevelCost(25), 795) << "the rank's 1.2, over the whole exponent";
    // The cost of several levels is the sum of their rounded prices: 10 + 12 + 14 = 36.
    EXPECT_EQ(investments().GetInvestmentPurchaseCost("Mine", 3), 36);
    // A count beyond the last level is priced as if it stopped there, at level 50.
    EXPECT_EQ(investments().GetInvestmentPurchaseCost("Mine", 99), mine.GetPurchaseCost(50));
    // In double precision the second level would cost exactly 11. The float coefficient lands just
    // above it, and rounding up makes 12.
    EXPECT_EQ(investments().GetInvestmentPurchaseCost("Shop", 2), 10 + 12) << "1.1f is a little more than 1.1";
    // The template has no cost, so each of the two levels falls back to the minimum of 1.
    EXPECT_EQ(investments().GetInvestmentPurchaseCost("Cart", 2), 2) << "no level is free";
    EXPECT_EQ(investments().GetInvestmentPurchaseCost("Farm", 1), 0);
}

TEST_F(InvestmentTest, ANullRankCountsAsReachedAndChangesNothing) {
    SetConfig("investment_templates/Second", R"({"speed": 20, "speedCoefficient": 1, "capacity": 20, "ranks": [
        {"requiredLevel": 1}, null, {"requiredLevel": 25, "speedMultiplier": 2}, {"requiredLevel": 50}, null]})");
    Start(R"({"investments": {"Mine": {"level": 30}}})");

    EXPECT_EQ(investments().GetMaxInvestmentLevel("Mine"), 50) << "the last rank that is not null";
    // Level 30 reaches the first rank, the null one and the rank at 25, which makes three.
    // Counting stops at 50, so the null behind it does not add to the rank.
    EXPECT_EQ(investments().GetInvestmentCurrentRank("Mine"), 3);
    // The null rank contributes no factor: 20 x 30 x 2 = 1200.
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Mine"), 20 * 30 * 2);
}

TEST_F(InvestmentTest, TheAffordableCountFollowsThePointsAndStopsAtTheNextRank) {
    Start(R"({"investments": {"Mine": {"level": 1}}})");
    // From level 1 the next prices are 12, 14, 16, 18, 21 and 24, so 104 pays for five (81) and
    // 105 for exactly six. The 26 after 105 checks that the count also falls. With endless points
    // it stops at 24, which reaches the rank at level 25.
    for (const auto& [points, count] : {std::pair{11.0, 0}, {12, 1}, {104, 5}, {105, 6}, {26, 2}, {1e30, 24}}) {
        // The difference is negative when the next row has fewer points, so this also takes points
        // away.
        Give(points - Amount());
        EXPECT_EQ(investments().GetMaxPurchasableInvestmentLevels("Mine"), count) << points;
    }
    // A purchase may cross ranks although the suggested count stops at the next one. It ends at
    // level 50, where nothing is left to buy.
    ASSERT_TRUE(investments().PurchaseInvestment("Mine", 49));
    EXPECT_EQ(investments().GetMaxPurchasableInvestmentLevels("Mine"), 0);
}

TEST_F(InvestmentTest, ARefusedPurchaseChangesNothing) {
    Start(R"({"resources": {"Points": 35}, "investments": {"Cart": {"level": 48}}})");
    const std::string before = Save();
    // Three levels cost 36, one point more than there is.
    EXPECT_FALSE(investments().PurchaseInvestment("Mine", 3));
    // INT_MAX on top of level 48 does not fit in an int, and the purchase still has to be refused
    // cleanly.
    EXPECT_FALSE(investments().PurchaseInvestment("Cart", INT_MAX));
    EXPECT_FALSE(investments().PurchaseInvestment("Nobody", 1));
    EXPECT_EQ(Save(), before);
}

TEST_F(InvestmentTest, APurchasePaysCountsAndIsAnnouncedWithTheNewNumbers) {
    // Joined before the traits exist, as a view that outlives a restart has.
    std::vector<std::tuple<bool, bool, double, int>> heard;
    listener.Listen(InvestmentManager::investmentPurchasedEvent,
                    [&](const std::string& name, const Rewards&, bool rankedUp, bool unlocked) {
                        // The numbers are read inside the handler, so they are right only if the
                        // traits were updated before the event was raised.
                        heard.emplace_back(rankedUp, unlocked, investments().GetInvestmentCurrentCapacity(name),
                                           investments().GetInvestmentDroneCount(name));
                    });
    Start(R"({"resources": {"Points": 100000}})");

    ASSERT_TRUE(investments().PurchaseInvestment("Mine", 1));
    EXPECT_EQ(Amount(), 99990);
    ASSERT_TRUE(investments().PurchaseInvestment("Mine", 23));
    ASSERT_TRUE(investments().PurchaseInvestment("Mine", 1));
    // The first level unlocks the building without counting as a rank. Level 24 changes nothing
    // but the capacity, and level 25 brings the rank with its factor of 3 and a second drone.
    EXPECT_THAT(heard, ElementsAre(std::tuple(false, true, 60, 1), std::tuple(false, false, 60 * 24, 1),
                                   std::tuple(true, false, 60 * 25 * 3, 2)));
    // Each purchase is counted under the building's name, its type and the total: 1 + 23 + 1 = 25
    // levels and one rank.
    for (const char* subject : {"Mine", "Type_Generator", "All"}) {
        EXPECT_EQ(Statistic(std::string("InvestmentPurchase_") + subject), 25);
        EXPECT_EQ(Statistic(std::string("InvestmentRank_") + subject), 1);
    }
}

TEST_F(InvestmentTest, EachMilestoneThatAPurchaseCrossesPaysOnce) {
    SetConfig("investment_types/G", R"({"templateFileNames": ["First", "Second"],
                                        "purchaseLevelMilestones": [10, 25, 30]})");
    SetConfig("LootsConfig", R"({"investmentPurchaseReward": {
        "Generator": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 3}}})");
    Start(R"({"resources": {"Points": 1e9}, "investments": {"Mine": {"level": 9}}})");
    std::vector<size_t> announced;
    listener.Listen(InvestmentManager::investmentPurchasedEvent, [&](const std::string&, const Rewards& rewards, bool,
                                                                     bool) { announced.push_back(rewards.size()); });
    for (const int count : {16, 4, 1})
        ASSERT_TRUE(investments().PurchaseInvestment("Mine", count));
    // Going from 9 to 25 crosses the milestones 10 and 25, going to 29 crosses none, and 30 is the
    // last. A milestone counts when the purchase lands exactly on it.
    EXPECT_THAT(announced, ElementsAre(2, 0, 1));
    // Three milestones pay 3 each.
    EXPECT_EQ(Amount("Premium"), 9);
}

TEST_F(InvestmentTest, RankMultipliersAddUpButTheRestBelongsToTheCurrentRank) {
    Start(R"({"investments": {"Mine": {"level": 50}, "Cart": {"level": 25}},
              "counters": {"CraftingTraitMultiplier_InvestmentSpeed_Cart": 3}})");
    // The factors of ranks already passed still count at level 50: 12 x 50 x 2 x 5 = 6000.
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Mine"), 12 * 50 * 2 * 5);
    // The factor 3 is kept from an earlier rank, and the flat 7 is added after the multiplication:
    // 9007.
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Mine"), 60 * 50 * 3 + 7);
    // The second drone and the shorter walk of the rank at 25 are not carried over to 50. Cart,
    // still at 25, has the half second.
    EXPECT_EQ(investments().GetInvestmentDroneCount("Mine"), 1);
    EXPECT_EQ(investments().GetDroneMoveTime("Mine"), 1);
    EXPECT_EQ(investments().GetDroneMoveTime("Cart"), 0.5);
    // The last factor, 3, comes from the crafting counter in the save.
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Cart"), 10 * 25 * 2 * 3);
}

TEST_F(InvestmentTest, TheNumbersFollowTheirTraitsThroughChangesAndReplacements) {
    Start(R"({"investments": {"Mine": {"level": 50}}})");
    TraitManager& traits = TraitManager::instance();
    const std::string capacity = TraitUtil::GetInvestmentCapacityTraitName("Mine");
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Mine"), 60 * 50 * 3 + 7);
    traits.AddTraitMultiplier(capacity, std::make_shared<TraitModifier>("twice", 2));
    // The new multiplier doubles the product but not the flat bonus: 9000 x 2 + 7 = 18007.
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Mine"), 60 * 50 * 3 * 2 + 7);
    ASSERT_NE(investments().GetInvestmentDroneCountTrait("Mine"), nullptr);
    EXPECT_EQ(investments().GetInvestmentDroneCountTrait("Mine"),
              traits.GetTrait(TraitUtil::GetInvestmentDroneCountTraitName("Mine")));

    // AddTrait takes ownership of the new trait, which replaces the one of the same name along
    // with its modifiers. A reference to the old one kept inside the investments would miss this.
    traits.AddTrait(std::make_unique<Trait>(capacity, 7));
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Mine"), 7) << "a trait built anew takes the old one's place";
    traits.RemoveAllTraits();
    // Without their traits the numbers read as 0 and the trait getter returns null, so callers
    // have to check its result.
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Mine"), 0);
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Mine"), 0);
    EXPECT_EQ(investments().GetDroneMoveTime("Mine"), 0);
    EXPECT_EQ(investments().GetInvestmentDroneCountTrait("Mine"), nullptr);
    traits.AddTrait(std::make_unique<Trait>(TraitUtil::GetInvestmentSpeedTraitName("Mine"), 4));
    // A failed lookup must not be remembered, or traits added later would stay invisible.
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Mine"), 4) << "one missed before is found once added";
}

TEST_F(InvestmentTest, WorkersMultiplyFromTheStartAndAtEachLevelUp) {
    Start(R"({"investments": {"Farm": {"level": 1}}, "workers": {"Ann": {"level": 1}}})");
    // Ann doubles Farm's capacity of 20 at level 1.
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Farm"), 40);
    WorkerManager::instance().SetWorkerLevel("Ann", 2);
    // The event is raised by hand after the level is stored, so its handlers find level 2.
    WorkerManager::workerLevelUpEvent("Ann", 2);
    // The factor becomes 4 in place of the earlier 2. Stacking the two would give 160.
    EXPECT_EQ(investments().GetInvestmentCurrentCapacity("Farm"), 80);
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Farm"), 80);
}

TEST_F(InvestmentTest, TheMoveTimeComesFromTheCurveThenThePointsThenTheBase) {
    SetConfig("investment_types/G",
              R"({"droneMoveTime": 4, "minDroneMoveTime": 1, "templateFileNames": ["First", "Second"],
        "droneMoveModifer": {"functionType": "OneMinusLnX", "segment": {"start": 1, "end": 50}}})");
    SetConfig("investment_types/C", R"({"droneMoveTime": 9, "templateFileNames": ["Carry"], "droneMoveModifierOverride":
        {"$type": "LinearInterpolation", "points": [{"x": 1, "y": 3}, {"x": 11, "y": 2}]}})");
    Start();
    for (const auto& [name, level, seconds] :
         {std::tuple{"Farm", 1, 4.0}, {"Farm", 7, 2.51}, {"Farm", 50, 1}, {"Cart", 6, 2.5}, {"Cart", 50, 9}})
        EXPECT_NEAR(investments().GetDroneMoveTimeForLevel(name, level), seconds, 0.01) << name << level;
}

TEST_F(InvestmentTest, AutomationNeedsTheWorkerAndThePointsAndIsBoughtOnce) {
    Start(R"({"resources": {"Points": 2500}, "workers": {"Ann": {"level": 1}}})");
    EXPECT_EQ(investments().GetWorkerLevelForAutomation("Ann"), 2);
    // The points would do, but Ann is a level short.
    EXPECT_FALSE(investments().UnlockAutomation("Farm"));
    WorkerManager::instance().SetWorkerLevel("Ann", 2);
    EXPECT_FALSE(investments().UnlockAutomation("Well")) << "not on this level";
    EXPECT_TRUE(investments().UnlockAutomation("Farm"));
    // Farm takes all 2500 points, so the attempt on Cart fails for lack of points and not because
    // of a worker.
    EXPECT_EQ(Amount(), 0);
    EXPECT_FALSE(investments().UnlockAutomation("Cart"));

    Give(7500);
    // Farm is refused although the points are there, because it is already automated.
    EXPECT_FALSE(investments().UnlockAutomation("Farm"));
    EXPECT_TRUE(investments().UnlockAutomation("Cart"));
    // Farm and Cart alone are not enough here; the chain also needs Shop.
    EXPECT_FALSE(investments().HasMinimumAutomation());
    EXPECT_TRUE(investments().UnlockAutomation("Shop"));
    EXPECT_TRUE(investments().HasMinimumAutomation());
    // Only the three successful unlocks are counted, not the refusals.
    EXPECT_EQ(Statistic("InvestmentAutomate_All"), 3);
}

TEST_F(InvestmentTest, APrestigeLeavesOnlyTheLevelsOfPermanentInvestments) {
    Start(R"({"counters": {"InvestmentBuyAmountIndex": 5}, "investments": {"Farm": {"level": 3},
              "Cart": {"level": 7, "storage": 4, "progress": 1, "automated": true}}})");
    EXPECT_EQ(investments().buyAmount(), InvestmentManager::BUY_MAX);
    investments().SetInvestmentGeneratorState("Farm", InvestmentGeneratorState::Ready);
    EXPECT_EQ(investments().investmentGeneratorStates().at("Farm"), InvestmentGeneratorState::Ready);
    // The map holds only states that were set, so look a name up with contains before using at.
    EXPECT_FALSE(investments().investmentGeneratorStates().contains("Cart")) << "its state was never set";

    investments().ResetInvestments();
    // The closing braces belong to the match: Cart keeps its level but loses storage, progress and
    // automation, and Farm is gone altogether.
    EXPECT_THAT(Save(), testing::HasSubstr(R"("investments":{"Cart":{"level":7}})"));
    EXPECT_EQ(investments().buyAmount(), 1);
    // A building without a stored state reads as Off.
    EXPECT_EQ(investments().GetInvestmentGeneratorState("Farm"), InvestmentGeneratorState::Off);
}

TEST_F(InvestmentTest, StockIsKeptByTheBuildingUnlessTheCollectorCarriesSomethingElse) {
    SetBoard({"Shop", "Cart", "Farm", "Mine", "Well"});
    Start(R"({"investments": {"Farm": {"level": 1, "storage": 10}}})");
    std::vector<double> changes;
    listener.Listen(InvestmentManager::investmentStorageModifiedEvent,
                    [&](const std::string&, double delta) { changes.push_back(delta); });

    EXPECT_EQ(investments().ModifyInvestmentStorage("Farm", -3), 7);
    EXPECT_EQ(investments().ModifyInvestmentStorage("Farm", 4), 11);
    // A building that was not bought takes in nothing and announces nothing.
    EXPECT_EQ(investments().ModifyInvestmentStorage("Mine", 9), 0) << "not bought";
    investments().ModifyInvestmentStorage("Well", 5);
    // The well's 5 is announced twice although Water grows by 5 once, so a listener cannot add up
    // the deltas to get its stock.
    EXPECT_THAT(changes, ElementsAre(-3, 4, 5, 5));
    EXPECT_EQ(Amount("Water"), 5);
    // The well's stock is the Water resource itself, which is why it works without the building
    // being bought.
    EXPECT_EQ(investments().GetInvestmentStorage("Well"), 5);
    // Only what is taken out counts as collected, so the 4 and 5 put in are left out.
    EXPECT_EQ(Statistic("InvestmentCollect_All"), 3);

    // Asked for more than it holds, the farm gives what it has, and only that is collected.
    EXPECT_EQ(investments().ModifyInvestmentStorage("Farm", -20), 0);
    EXPECT_EQ(Statistic("InvestmentCollect_Farm"), 3 + 11);
}
