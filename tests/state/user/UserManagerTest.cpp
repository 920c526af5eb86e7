/*
 * Checks what the player's save keeps and when a change to it leads to a save being queued. The
 * fixture sets small limits, and its helpers reduce game logs and purchases to plain texts and
 * costs that can be compared in order. Each test launches the game itself, since some must first
 * write a stored save or patch a config. Later tests follow shop categories, a pending purchase
 * and a developer's copy of the save through waits and a restart.
 */
#include "state/user/UserManager.h"

#include "framework/time/TimeManager.h"
#include "services/session/SessionManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

class UserManagerTest : public GameTest {
protected:
    UserManagerTest() {
        // These limits must be set before a test calls Launch; the expected lists below are cut to
        // three entries because of them.
        SetConfig("UserConfig",
                  R"({"premiumGameLogMinDelta": 10, "maxPremiumGameLogs": 3, "maxRealMoneyCacheData": 3})");
    }

    static UserManager& users() { return UserManager::instance(); }

    static std::vector<std::string> Messages(const std::string& logType) {
        std::vector<std::string> messages;
        for (const auto& line : *users().GetGameLogsByType(logType))
            messages.push_back(line->msg);
        return messages;
    }

    static std::vector<int> CostsWithin(int period) {
        std::vector<int> costs;
        for (const auto& purchase : users().GetRealMoneyCachesWithinTimePeriod(period))
            costs.push_back(purchase->realMoneyCost);
        return costs;
    }
};

TEST_F(UserManagerTest, DefaultsStandForAbsentKeysButNotForAnAbsentSave) {
    Launch();
    // The fallback of 7 is only returned, not stored, so the first increment gives 1 and not 8. A
    // flag stored as false likewise beats a fallback of true until it is pruned.
    EXPECT_EQ(users().GetCounter("a", GameMode::None, 7), 7);
    EXPECT_EQ(users().IncrementCounter("a"), 1);
    EXPECT_EQ(users().IncrementCounter("a"), 2);
    users().SetFlag("b", false);
    EXPECT_FALSE(users().GetFlag("b", GameMode::Default, true));
    users().PruneFlag("b");
    EXPECT_TRUE(users().GetFlag("b", GameMode::Default, true));

    log.TakeWarnings();
    // With no save for that mode, the fallback of true is ignored and the answer is false.
    EXPECT_FALSE(users().GetFlag("b", GameMode::UserEvent, true));
    EXPECT_FALSE(users().SetTimer("c", 1, GameMode::UserEvent));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot set timer; timers is null"));
}

TEST_F(UserManagerTest, GameLogsKeepTheNewestSizeableChanges) {
    Launch();
    // The minimum of 10 applies to the size of the change and includes 10 itself: -9 is dropped
    // and -10 is kept. Of the remaining four, the cap of three pushes out the oldest, 100.
    for (const double delta : {100.0, -9.0, -10.0, 12.5, 250.0})
        users().AddPremiumGameLog(delta);
    EXPECT_THAT(Messages("premium"), ElementsAre("-10 Premium", "12.5 Premium", "250 Premium"));

    for (int i = 0; i < 5; ++i)
        users().AddEventGameLog("Harvest", "won");
    EXPECT_THAT(Messages("event"), AllOf(SizeIs(5), Each("Harvest:won")));
}

TEST_F(UserManagerTest, PurchasesAreKeptNewestFirstUpToTheCap) {
    Launch([] {
        // Out of order, with a null and one entry too many. Loading must drop the null, sort by
        // time and cut the list to three, which loses the purchase from timestamp 1000.
        StoredSave::Write(R"({"realMoneyCacheData": [{"timestamp": 1799910000, "realMoneyCost": 3}, null,
            {"timestamp": 1799999900, "realMoneyCost": 1}, {"timestamp": 1000, "realMoneyCost": 4},
            {"timestamp": 1799997000, "realMoneyCost": 2}]})");
    });
    EXPECT_THAT(CostsWithin(INT_MAX), ElementsAre(1, 2, 3));
    // Cost 3 was paid 89900 seconds before cost 1, more than the 86400 of this window.
    EXPECT_THAT(CostsWithin(86400), ElementsAre(1, 2));
    EXPECT_FALSE(users().TryAddRealMoneyCache(0, "Free", "Free", {}));
    // The new purchase goes to the front and pushes cost 3 off the end; the free one before it was
    // refused.
    EXPECT_TRUE(users().TryAddRealMoneyCache(499, "Pouch", "Pouch", {}));
    EXPECT_THAT(CostsWithin(INT_MAX), ElementsAre(499, 1, 2));
    EXPECT_THAT(CostsWithin(0), IsEmpty());
    EXPECT_GT(TimeManager::instance().GetGlobalCreatedAtTime(), 0) << "a save without a birthday is given one";
}

TEST_F(UserManagerTest, AShopItemIsStoredAndSavedOnlyInACategoryThatExists) {
    Launch();
    // Gives the save queued by the launch time to finish, so that a queued save seen later comes
    // from the calls under test.
    game().Wait(2);
    const auto item = std::make_shared<TimedShopItemModel>();
    item->name = "Sale";
    // The shop's generated categories have their maps by now, but none is "Daily".
    users().TryUpdateSmartShopItemModels("Daily", item);
    EXPECT_FALSE(users().GetSmartShopItemModelsByName("Daily"));
    EXPECT_FALSE(SessionManager::instance().isSaveQueued());

    // The last argument allows the missing category to be created; without it the call above
    // neither stored the item nor queued a save.
    users().TryUpdateSmartShopItemModels("Daily", item, true);
    EXPECT_EQ(users().GetSmartShopItemModel("Daily", "Sale"), item);
    EXPECT_TRUE(SessionManager::instance().isSaveQueued());
    users().RemoveSmartShopItemModel("Daily", "Sale");
    EXPECT_FALSE(users().GetSmartShopItemModel("Daily", "Sale"));
}

TEST_F(UserManagerTest, ACategoryIsEmptiedWithASaveAndAPendingPurchaseIsKeptWithout) {
    Launch();
    game().Wait(2);
    users().ResetSmartShopCategory("Daily");
    EXPECT_FALSE(SessionManager::instance().isSaveQueued()) << "there is no such category";

    for (const char* name : {"Sale", "Bargain"}) {
        const auto item = std::make_shared<TimedShopItemModel>();
        item->name = name;
        users().TryUpdateSmartShopItemModels("Daily", item, true);
    }
    game().Wait(2);
    ASSERT_FALSE(SessionManager::instance().isSaveQueued());
    users().ResetSmartShopCategory("Daily");
    // The category itself stays behind as an empty map, which is why the result can be
    // dereferenced.
    EXPECT_THAT(*users().GetSmartShopItemModelsByName("Daily"), IsEmpty());
    EXPECT_TRUE(SessionManager::instance().isSaveQueued());

    game().Wait(2);
    EXPECT_EQ(users().GetPendingPurchaseProductId(), "");
    users().SetPendingPurchaseProductId("com.thornkeep.pouch");
    EXPECT_EQ(users().GetPendingPurchaseProductId(), "com.thornkeep.pouch");
    // The product id is written to the player at once but queues no save of its own.
    EXPECT_FALSE(SessionManager::instance().isSaveQueued());
    EXPECT_EQ(users().GetUser(GameMode::Default)->pendingPurchaseProductId, "com.thornkeep.pouch");
}

TEST_F(UserManagerTest, ADevelopersCopyReplacesTheSaveInDevelopmentModeOnly) {
    Launch();
    // Outside development mode this stores nothing, so the time stamp stays 0.
    users().SetCachedUserData();
    EXPECT_EQ(users().GetCachedUserDataTimeStamp(), 0);

    PatchConfig("environment", R"({"DevelopmentMode": true})");
    Launch();
    users().SetCounter("a", 1);
    users().SetCachedUserData();
    users().SetCounter("a", 2);
    // Loading the copy restarts the game and replaces the manager. This reference turns null once
    // the old one is gone, and only then does waiting for readiness concern the new game. The
    // counter reads 1, as copied, and not the later 2.
    const ::Ref<UserManager> beforeRestart = &users();
    users().LoadCachedUserData();
    ASSERT_TRUE(game().WaitUntil([&] { return !beforeRestart; }));
    game().WaitUntilReady();
    EXPECT_EQ(users().GetCounter("a"), 1);

    users().ClearCachedUserData();
    EXPECT_FALSE(users().GetCachedUserData());
}

} // namespace
