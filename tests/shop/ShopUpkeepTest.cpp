/*
 * Checks what the shop does by itself as time passes, and how it changes when the game switches to
 * a live event. `ShopUpkeepTest` collects the category names that the shop announces, and the
 * tests let game time run in steps chosen around the shop's one-second tick. `ShopEventTest` adds
 * the configs of an event before the launch; its test then moves between the event and the main
 * game and compares the shop and the purchase counts on both sides.
 */
#include "engine/assets/AssetSource.h"
#include "framework/game/GameManager.h"
#include "progression/statistics/StatisticManager.h"
#include "shop/ShopTest.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

using namespace testing;

namespace {

class ShopUpkeepTest : public ShopTest {
protected:
    /// The names that `categoryResetEvent` announces from now on.
    std::vector<std::string>& Announced() {
        // Names announced before this call are not recorded, so a test picks the moment to begin,
        // after the launch. The result is the live list: keep it by reference, for a copy would
        // not grow.
        listener.Listen(ShopManager::categoryResetEvent,
                        [this](const std::string& name) { m_announced.push_back(name); });
        return m_announced;
    }

private:
    std::vector<std::string> m_announced;
};

TEST_F(ShopUpkeepTest, ACategoryWithoutItemsIsAnnouncedOnceASecond) {
    StartShop();
    auto& announced = Announced();
    // Waiting for one announcement first aligns the test with the tick. The 2.5 seconds that
    // follow then hold the ticks at 1 and 2 but not the one at 3, hence exactly two names.
    ASSERT_TRUE(game().WaitUntil([&] { return !announced.empty(); }, 2));
    announced.clear();
    game().Wait(2.5);
    EXPECT_THAT(announced, ElementsAre("Empty", "Empty"));
}

TEST_F(ShopUpkeepTest, AQueuedSaleWaitsForTheBareBoardAndTheExpiredOneGoesFirst) {
    StartShop();
    shop().QueueNewDynamicShopCategoryItemDialogForDisplay(Item("Lamp"));
    shop().QueueExpiredDynamicShopCategoryItemDialogForDisplay(Item("Torch"));
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), Item("Torch"));
    // Queueing the new item already sets the day's mark, before its dialog has been shown.
    EXPECT_TRUE(shop().GetDailyNewBundleDisplayedFlag());

    DialogHelper::DisplayAlertDialog("Hold", "on", nullptr);
    // Two seconds are longer than a tick, so the shop had its chance and left the queue alone
    // because a dialog was open.
    game().Wait(2);
    EXPECT_EQ(TopDialog(), "ConfirmDialog");
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), Item("Torch"));

    ViewManager::instance().CloseAllDialogs();
    // At least one tick falls into 1.5 seconds. Should a second one do so too, it finds the first
    // sale's dialog open and leaves "Lamp" queued.
    game().Wait(1.5);
    EXPECT_EQ(TopDialog(), "SmartCategoryInterstitialDialog");
    EXPECT_EQ(shop().GetShopItemForExpiredInterstitial(), nullptr);
    EXPECT_EQ(shop().GetShopItemForNewInterstitial(), Item("Lamp")) << "one a tick, the new one later";

    ViewManager::instance().CloseAllDialogs();
    game().Wait(1.5);
    EXPECT_EQ(TopDialog(), "SmartCategoryInterstitialDialog");
    EXPECT_EQ(shop().GetShopItemForNewInterstitial(), nullptr);
}

TEST_F(ShopUpkeepTest, TheDailyResetClearsTheDayMarksAndRenewsTheBlackMarket) {
    StartShop();
    shop().SetDailyNewBundleDisplayedFlag(true);
    shop().SetDailyExpiredBundleDisplayedFlag(true);
    const auto& announced = Announced();
    // Raising the event by hand spares the wait for a new day. No game time passes before the
    // checks, so the once-a-second "Empty" cannot mix into the list.
    StatisticManager::dailyStatisticsResetEvent();
    EXPECT_FALSE(shop().GetDailyNewBundleDisplayedFlag());
    EXPECT_FALSE(shop().GetDailyExpiredBundleDisplayedFlag());
    EXPECT_THAT(announced, ElementsAre("BlackMarket"));
}

/// The live event "Fair", open now: the game of the test over again, but for a shop whose one stall sells a
/// "Ribbon" once a day for 1 Premium.
class ShopEventTest : public ShopUpkeepTest {
protected:
    // The schedule below repeats this name as a literal; the two have to stay equal for the switch
    // to find the event.
    static constexpr const char* FAIR = "001;fair_event";

    ShopEventTest() {
        Json fair = Json::MakeObject({{"name", "Fair"}, {"session", "FairSession"}, {"resources", "FairResources"}});
        PlayTheMainTown(fair);
        // Set after the helper has filled the template, so that the event's own shop is the one
        // that stands.
        fair.Set("shop", "FairShopConfig");
        SetConfig("user_events/FairShopConfig", R"({"includedFileNames": {"Stall": false}})");
        SetConfig("shop_categories/Stall", R"({"shopCategoryConfig": {"name": "Stall"}, "shopItemsConfig": {"items": [
            {"$type": "RewardShopItemConfig", "name": "Ribbon", "category": "Stall", "rewardSetOverride": "Coins",
             "resourceCostName": "Premium", "resourceCostAmount": 1,
             "purchaseCountReset": {"purchaseCountRefillLimit": 1, "refillPeriod": 86400}}]}})");
        SetConfig("user_events/FairSession", R"({"defaultUser": {}})");
        SetConfig("user_events/FairResources", R"({"resources": []})");
        Json config = Json::MakeObject({{"prunePeriod", 86400}, {"unlockLevel", 0}});
        config.Set("templates", Json::MakeArray()).Add(fair);
        // The six days from the 14th to the 20th contain `NOW`, on the 15th, so the event is open
        // at launch.
        config.Set("schedules", Json::MakeArray())
            .Add(Json::Parse(R"({"name": "001;fair_event", "templateName": "Fair", "prereqs": [
                {"$type": "StartPrerequisite", "date": "2027-01-14 00:00:00"},
                {"$type": "EndPrerequisite", "date": "2027-01-20 00:00:00"}]})"));
        SetConfig("UserEventsConfig", config.Dump());
    }
};

TEST_F(ShopEventTest, ALiveEventSellsFromItsOwnShopAndCountsThePurchaseInBothSaves) {
    StartShop();
    Await(GameManager::instance().SwitchModeToUserEvent(FAIR));
    EXPECT_THAT(CategoryNames(), ElementsAre("Stall"));
    EXPECT_EQ(Item("Lamp"), nullptr);
    ASSERT_TRUE(Buy("Ribbon"));
    UserManager& user = UserManager::instance();
    // Without a mode, `GetCounter` reads the save of the mode being played, so the same call
    // answers for the event here and for the main game after the switch back.
    EXPECT_EQ(user.GetCounter("Purchase_Ribbon"), 1);
    EXPECT_EQ(user.GetCounter("Purchase_Ribbon", GameMode::Default), 1);
    EXPECT_EQ(user.GetCounter("Ribbon_purchase_refill_counter"), 1);
    // One purchase meets the refill limit of 1, so the item is closed until its period of 86400
    // seconds has passed.
    EXPECT_FALSE(ResetPurchasableShoptemConfigHelper::CanBePurchase(
        dynamic_cast<const IResetPurchasableShopItemConfig&>(*Item("Ribbon"))));

    Await(GameManager::instance().SwitchModeToDefault());
    EXPECT_THAT(CategoryNames(), ElementsAre("Pair", "Empty", "Goods", "Attic"));
    EXPECT_EQ(user.GetCounter("Purchase_Ribbon"), 1) << "the main game's count";
    EXPECT_EQ(user.GetCounter("Ribbon_purchase_refill_counter"), 0) << "the limits stay in the event's save";
}

} // namespace
