// What the player buys and claims in a town lands in that town's save, once, whichever mode another part of the game
// has made current around it.
#include "framework/game/GameModeRecord.h"
#include "production/investments/InvestmentManager.h"
#include "progression/ProgressionTest.h"
#include "rewards/transactions/Transaction.h"

using namespace testing;

namespace {

/// Pays 10 Workers when a lap is run.
const char* RUNNER = R"({"$type": "DefaultTrophyConfig", "name": "Runner",
    "objectives": [{"$type": "StatisticObjective", "name": "Laps", "type": "Day", "value": 1}],
    "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 10}]})";

InvestmentManager& investments() {
    return InvestmentManager::instance();
}

} // namespace

using TownSavesTest = ProgressionTest;

TEST_F(TownSavesTest, EachOperationRunsInItsTownsSaveWhileAnotherModeIsCurrent) {
    SetTrophies({RUNNER});
    Start(R"("resources": {"Points": 1000, "Workers": 50}, "workers": {"Bram": {"cards": 3}})");
    statistics().ModifyStatistic("Laps", 1);
    game().Wait(6.1);
    const int windmill = investments().GetInvestmentLevel("Windmill");
    const double price = investments().GetInvestmentPurchaseCost("Windmill", 1);
    int executed = 0;
    listener.Listen(Transaction::executedEvent, [&](const std::string&, const TransactionOutcome&) { ++executed; });

    // In order: the level that the automation needs comes first.
    const struct {
        const char* name;
        std::function<void()> run;
        /// Refused when asked again.
        bool once = true;
    } operations[] = {
        {"level-up", [] { workers().LevelUpWorker(workers().GetWorkerConfig("Bram")); }},
        {"purchase", [] { investments().PurchaseInvestment("Windmill", 1); }, false},
        {"automation", [] { investments().UnlockAutomation("Sawmill"); }},
        {"claim", [] { Claim("Runner", 1); }},
    };
    for (const auto& [name, run, once] : operations) {
        SCOPED_TRACE(name);
        // A mode whose save there is none of: what lands in it is lost.
        const GameModeScope elsewhere(GameMode::UserEvent);
        const int before = executed;
        run();
        EXPECT_EQ(executed, before + 1);
        if (once) {
            run();
            EXPECT_EQ(executed, before + 1) << "refused the second time";
        }
    }

    Relaunch();
    EXPECT_EQ(workers().GetWorkerLevel("Bram"), 2);
    EXPECT_EQ(workers().GetWorkerCards("Bram"), 1);
    EXPECT_EQ(investments().GetInvestmentLevel("Windmill"), windmill + 1);
    EXPECT_TRUE(investments().IsAutomationUnlocked("Sawmill"));
    EXPECT_EQ(trophies().GetClaimedTier("Runner", TrophyType::TROPHY), 1);
    // 10 for the level, 10 back from the trophy; 100 for the automation and the Windmill's price.
    EXPECT_EQ(Amount("Workers"), 50);
    EXPECT_EQ(Amount("Points"), 1000 - 100 - price);
}
