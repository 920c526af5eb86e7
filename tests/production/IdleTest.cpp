/*
 * Checks what the game earns while nobody plays, and what a time warp grants. A test sets its
 * configs and board, starts from a save and moves the clock with Away. It then reads stock, points
 * and statistics, which should agree on how much time was credited. The chain runs from generators
 * through the cart to the shop: in the standard setup Farm makes 10 a second, the cart fetches 20
 * per trip and the shop sells 3 a second.
 */
#include "TownTest.h"
#include "framework/time/TimeManager.h"
#include "production/boosts/AbilityManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/ResourceCost.h"

class IdleTest : public TownTest {
protected:
    static constexpr int DAY = 86400;

    static double Stock(const std::string& name) { return investments().GetInvestmentStorage(name); }
    void AddWaterGenerator() {
        SetConfig("ResourcesConfig", R"({"resources": [{"name": "Points"},
            {"name": "Water", "generator": {"bonus": 5, "interval": 60}}]})");
    }
};

TEST_F(IdleTest, OnlyAGeneratingBuildingAdvancesAndByRealTime) {
    Start(AutomatedSave(R"("Mine": {"level": 1})"));
    investments().SetInvestmentGeneratorState("Mine", InvestmentGeneratorState::Generating);
    investments().SetInvestmentGeneratorState("Farm", InvestmentGeneratorState::Ready);
    Step();
    // With the time scale at 0, progress can come only from unscaled time. The 180 frames make
    // three seconds, a sixtieth of a second each.
    Time::SetTimeScale(0);
    Step(180);
    EXPECT_NEAR(investments().GetInvestmentProgress("Mine"), 3, 0.01);
    EXPECT_EQ(investments().GetInvestmentProgress("Farm"), 0);
    EXPECT_EQ(Statistic("GameTime"), 3);
    EXPECT_EQ(idle().GetLastIdleTime(), START_TIME + 3);
}

TEST_F(IdleTest, AnAbsenceRunsTheWholeChainAndCountsWhatIsCollectedOnce) {
    Start(AutomatedSave(R"("Mine": {"level": 1, "storage": 100})"));
    // Farm makes 600 and loses ten loads of 20, which leaves 400. The cart receives 200 and the
    // shop sells 180 of it, which leaves 20.
    Away(60);
    // One load a trip: the cart brings 20 from the farm, which is first, every 6 seconds, and leaves the mine alone.
    EXPECT_EQ(Stock("Farm"), 400);
    EXPECT_EQ(Stock("Mine"), 100);
    EXPECT_EQ(Stock("Cart"), 20);
    EXPECT_EQ(Amount(), 180);
    EXPECT_EQ(Statistic("GameTime"), 60);

    investments().GetInvestment("Farm")->automated = false;
    investments().GetInvestment("Farm")->storage = 0;
    investments().GetInvestment("Shop")->automated = false;
    // Two trips of 8 seconds take 40 from the mine, and with the shop not automated the cart keeps
    // it all: 20 + 40 = 60.
    Away(16);
    // The empty farm is passed by: a trip to the mine, two plots away, takes 8 seconds.
    EXPECT_EQ(Stock("Mine"), 60);
    EXPECT_EQ(Stock("Cart"), 60);
    EXPECT_EQ(Statistic("InvestmentCollect_Mine"), 40);
    // The total is 200 from the farm in the first absence plus 40 from the mine. A load counts
    // when it leaves its building, not again further down the chain.
    EXPECT_EQ(Statistic("InvestmentCollect_All"), 240);
    EXPECT_EQ(Amount(), 180);
}

TEST_F(IdleTest, RanksWorkersAndBoostsAllCountWhileAway) {
    SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "Rush", "effects": [
        {"$type": "MultiplyTraitEffect", "trait": "InvestmentSpeed_Farm", "multiple": 3}]}]})");
    // The last idle time lies 60 seconds back, so the first Step credits a minute. Rush ends a day
    // later and covers all of it.
    Start(fmt::format(R"({{"timers": {{"lastIdle": {}}}, "abilities": {{"Rush": {{"endTime": {}}}}},
        "workers": {{"Ann": {{"level": 1}}}}, "investments": {{"Farm": {{"level": 25, "automated": true}}}}}})",
                      START_TIME - 60, START_TIME + DAY));
    Step();
    // Two drones each carry 20 x 25 x 3 x 2, made at 20 x 25 x 2 x 2 x 3 a second and walked for half a second.
    EXPECT_EQ(Stock("Farm"), 60 * 2 * 3000);
}

TEST_F(IdleTest, ABoardWithoutACollectorSellsNothing) {
    SetBoard({"Shop", "Farm"});
    Start(AutomatedSave());
    Away(60);
    EXPECT_EQ(Amount(), 0);
    // The farm goes on filling at 10 a second although nothing fetches its stock.
    EXPECT_EQ(Stock("Farm"), 600);
}

TEST_F(IdleTest, TenDaysAwayCreditSeven) {
    Start(AutomatedSave());
    Away(10 * DAY);
    EXPECT_EQ(Amount(), 3 * 7 * DAY);
    // The idle time moves on by all ten days, so the three that were not credited cannot be
    // claimed later.
    EXPECT_EQ(idle().GetLastIdleTime(), START_TIME + 10 * DAY);
}

TEST_F(IdleTest, AClockSetBackCreditsNothingAndNothingTwiceOnceItIsPutRight) {
    Start(AutomatedSave());
    Away(-DAY);
    EXPECT_EQ(Amount(), 0);
    EXPECT_EQ(Statistic("GameTime"), 0);
    // The idle time must not follow the clock backwards. If it did, the next absence would credit
    // the day as well as the hour.
    EXPECT_EQ(idle().GetLastIdleTime(), START_TIME);

    Away(DAY + 3600);
    EXPECT_EQ(Amount(), 3 * 3600);
    EXPECT_EQ(Statistic("GameTime"), 3600);
    EXPECT_EQ(idle().GetLastIdleTime(), START_TIME + 3600);
}

TEST_F(IdleTest, AnAbsenceWaitsForTheServersTimeAndExcludesWhatWasPlayedMeanwhile) {
    Start(AutomatedSave(), false);
    RunFor(5.5);
    log.TakeErrors(); // other managers have asked for the time
    EXPECT_EQ(Amount(), 0);
    TimeManager::instance().SetServerTime(START_TIME + 65);
    Step(2);
    // Five whole seconds of the 65 were played while waiting, so 60 are credited at 3 each. The
    // game time still counts all 65.
    EXPECT_EQ(Amount(), 180);
    EXPECT_EQ(Statistic("GameTime"), 65);
}

TEST_F(IdleTest, TheOfflineMultiplierSlowsTheBuildingsButNotAGeneratedResource) {
    SetConfig("IdleConfig", R"({"offlineTimeMultiplier": 0.5, "offlineDialogCooldown": 9999})");
    AddWaterGenerator();
    Start(AutomatedSave({}, R"("resourceGenerators": {"Water": {"generatorTime": 29.5}})"));
    Away(150);
    EXPECT_EQ(Amount(), 3 * 75);
    // The generator gets the full 150 seconds: 29.5 + 150 = 179.5, which is two intervals of 60 at
    // 5 each. The shop is credited with half, 75 seconds.
    EXPECT_EQ(Amount("Water"), 10);
    RunFor(0.6);
    // The remaining 59.5 seconds plus 0.6 complete a third interval, so the remainder has to
    // survive the absence.
    EXPECT_EQ(Amount("Water"), 15) << "59.5 seconds were left over";
}

TEST_F(IdleTest, WhatASecondAwaySellsIsCountedInWholeUnits) {
    SetConfig("IdleConfig", R"({"offlineTimeMultiplier": 0.3})");
    Start(AutomatedSave());
    // Stock in the cart lets the shop sell from the first moment.
    investments().GetInvestment("Cart")->storage = 100;
    // The shop sells 3 a second; slowed to 0.9 while away, a second sells nothing that can be counted.
    const ResourceAmounts perSecond = idle().CalculateProductionPerSecond();
    // The resource may be absent from the result or present with 0, and both count as nothing
    // sold.
    EXPECT_EQ(perSecond.contains("Points") ? perSecond.at("Points") : 0, 0);
    Away(10);
    // The ten seconds are settled together: 10 x 0.3 x 3 = 9. Rounding down second by second would
    // give 0.
    EXPECT_EQ(Amount(), 9);
}

TEST_F(IdleTest, AnAbilitysEndCutsTheAbsenceIntoChunks) {
    SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "Rush"}]})");
    Start(AutomatedSave(R"("Mine": {"level": 1})"));
    // Rush has no effects, so its end after 24 seconds splits the minute into 24 and 36 without
    // changing any rate.
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("Rush", 24));
    std::vector<double> changes;
    listener.Listen(InvestmentManager::investmentStorageModifiedEvent, [&](const std::string& name, double delta) {
        if (name == "Cart")
            changes.push_back(delta);
    });
    Away(60);
    // The cart brings a third of a unit a second more than the shop sells.
    EXPECT_THAT(changes, testing::ElementsAre(24 / 3, 36 / 3));
    EXPECT_EQ(Amount(), 180);
}

TEST_F(IdleTest, ATimeWarpsPreviewEqualsItsGrantAndChangesNothing) {
    SetBoard({"Shop", "Cart", "Farm", "Mine", "Well"});
    SetConfig("IdleConfig", R"({"offlineTimeMultiplier": 0.5})");
    AddWaterGenerator();
    Start(AutomatedSave(R"("Well": {"level": 1, "automated": true})", R"("resourceGenerators": {"Water": {}})"));

    // The whole save is compared, so a preview that leaves a trace in any saved value is noticed.
    const std::string before = Save();
    const ResourceAmounts preview = idle().CalculateTimeWarpResourcesGained(3600);
    EXPECT_EQ(RewardHelper::GetResourceRewardAmounts(idle().GetTimeWarpRewards(3600)), preview);
    EXPECT_EQ(Save(), before);
    // A warp is not slowed by the offline multiplier: the shop sells for the full hour. Water gets
    // 3600 from the well and 60 intervals of 5 from the generator.
    EXPECT_EQ(preview, (ResourceAmounts{{"Points", 3 * 3600}, {"Water", 3600 + 300}}));

    EXPECT_EQ(RewardHelper::GetResourceRewardAmounts(idle().ProcessTimeWarp(3600, false)), preview);
    EXPECT_EQ(Amount(), preview.at("Points"));
    EXPECT_EQ(Amount("Water"), preview.at("Water"));
    EXPECT_EQ(Statistic("GameTime"), 3600);
}

TEST_F(IdleTest, ATimeWarpMovesTheCyclesOn) {
    Start(AutomatedSave(R"("Mine": {"level": 1, "progress": 1})"));
    // The progress goes back to 1 before each warp, so the three cases do not build on each other.
    const auto progressAfterWarp = [&] {
        investments().SetInvestmentProgress("Mine", 1);
        idle().ProcessTimeWarp(12, false);
        return investments().GetInvestmentProgress("Mine");
    };
    // Mine's cycle lasts 60 / 12 = 5 seconds. Starting at 1, a warp of 12 reaches 13, which is
    // held at 5 by hand and wraps to 13 - 10 = 3 when automated.
    EXPECT_EQ(progressAfterWarp(), 5) << "by hand, it waits at the cycle's end";
    investments().GetInvestment("Mine")->automated = true;
    EXPECT_EQ(progressAfterWarp(), 3);
    investments().SetInvestmentGeneratorState("Mine", InvestmentGeneratorState::DronesTriggered);
    // While the drones are out no cycle is running, so the progress stays as it was set.
    EXPECT_EQ(progressAfterWarp(), 1);
}

TEST_F(IdleTest, AGeneratorWithoutACycleKeepsItsProgress) {
    // The template gives neither speed nor capacity, so there is no cycle length to divide by, and
    // the progress has to stay as saved.
    SetConfig("investment_templates/Second", R"({"ranks": [{"requiredLevel": 1}]})");
    Start(AutomatedSave(R"("Mine": {"level": 1, "progress": 1, "automated": true})"));
    Away(60);
    EXPECT_EQ(investments().GetInvestmentProgress("Mine"), 1);
}

TEST_F(IdleTest, AMultiplierIsPaidForOnlyWhenItIsGranted) {
    Start(R"({"resources": {"Premium": 15}})");
    const auto multiply = [](int multiplier) {
        return idle().TryMultiplyWelcomeBackDialogResources({{"Points", 100}}, multiplier,
                                                            std::make_shared<ResourceCost>("Premium", 10), 60);
    };
    // A multiplier of 1 would add nothing, so it is refused before the cost is taken.
    EXPECT_FALSE(multiply(1));
    EXPECT_EQ(Amount("Premium"), 15);
    EXPECT_TRUE(multiply(3));
    EXPECT_FALSE(multiply(3));
    EXPECT_EQ(Amount("Premium"), 5);
    // The dialog's 100 counts as already received, so tripling adds the other two shares, 200. The
    // second attempt fails with 5 left of the 10 it costs.
    EXPECT_EQ(Amount(), 200);
}
