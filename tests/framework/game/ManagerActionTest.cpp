#include "framework/game/ManagerAction.h"

#include "framework/game/GameManager.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using ManagerActionTest = GameTest;

std::vector<ManagerActions::List> EveryList() {
    return {ManagerActions::BeforeLoadingPanel(), ManagerActions::BeforeSession(), ManagerActions::MainStartUp(),
            ManagerActions::SoftRestart(true), ManagerActions::AfterModeSwitch()};
}

TEST(ManagerActions, EveryNameIsAManagerOfTheBuildOrAFeatureStillToCome) {
    for (const ManagerActions::List& list : EveryList())
        for (const ManagerAction& action : list) {
            const bool found = ManagerRegistry::Find(action.managerType) != nullptr;
            EXPECT_NE(found, ManagerActions::IsFeatureToCome(action.managerType)) << action.managerType;
        }
}

TEST(ManagerActions, NoFeatureIsStillToCome) {
    EXPECT_NE(ManagerRegistry::Find("LeaderboardManager"), nullptr);
    for (const char* name :
         {"LeaderboardManager", "ShopManager", "AdHocRewardManager", "AdPlatformManager", "RewardVideoManager",
          "OfferWallManager", "CraftingManager", "ProgressionLeaderboardManager", "NewsManager", "ExpeditionManager",
          "HomebaseManager", "Inbox", "inboxmanager"})
        EXPECT_FALSE(ManagerActions::IsFeatureToCome(name)) << name;
}

TEST_F(ManagerActionTest, AMisspeltManagerIsWarnedOfAndStillCountsAsAStep) {
    Launch();
    GameManager& game = GameManager::instance();
    const int steps = game.currentStep();
    game.StartRoutine(game.ExecuteManagerActions(
        {{"InvestmentManger", ManagerMethodName::Reset, true}, {"ConfigManager", ManagerMethodName::Initialize}}));
    EXPECT_EQ(game.currentStep(), steps + 2);
    EXPECT_THAT(log.TakeWarnings(), testing::AllOf(Contains("InvestmentManger does not have an instance property."),
                                                   Contains("ConfigManager does not have a Initialize method.")));
}

} // namespace
