// A player's round of the shop, by taps alone, against the shipped catalogue and the store's sheet.
#include "platform/LocalServices.h"
#include "reliability/PlayTest.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

namespace {

TEST_F(PlayTest, AutoplayBuysGemsThroughTheSheetAndSpendsThemOnAChestAndATimeWarp) {
    LaunchLateSave();
    const double gems = ResourceManager::instance().GetResourceAmount("Premium");
    ASSERT_TRUE(game().Run("autoplay shop"));
    EXPECT_EQ(output.str().substr(output.str().find("bought")), "bought GemsSack\nbought Iron\nbought TimeWarp1h\n");

    // The pack's 450 gems paid for the chest's 120 and the time warp's 40.
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Premium"), gems + 450 - 120 - 40);
    for (const char* item : {"GemsSack", "Iron", "TimeWarp1h"})
        EXPECT_EQ(UserManager::instance().GetCounter(fmt::format("Purchase_{}", item)), 1) << item;
    const std::vector<StoreTransaction> ledger = local().store.Ledger();
    ASSERT_EQ(ledger.size(), 1);
    EXPECT_EQ(ledger[0].productId, "org.thornkeep.game.gems_sack");
    EXPECT_EQ(ledger[0].state, LedgerState::Consumed);
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
