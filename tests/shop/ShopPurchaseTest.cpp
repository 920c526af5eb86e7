/*
 * Follows purchases through the shop from the request to the grant: what is paid, which events are
 * raised, what reaches the save and why an item is refused. Most tests buy with a resource at
 * once, while a few go through the confirmation dialog or the real-money store. Price tiers,
 * purchase counters and limit timers carry over from one purchase to the next, so the order of
 * purchases and clock jumps within a test matters. Counters are reset by upkeep that runs as the
 * game does, so a jump of the clock is followed by a short wait.
 */
#include "content/text/LocalizationManager.h"
#include "playtest/StoredSave.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/ShopTest.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/iap/IAPBundleConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopScreen.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

using namespace testing;
namespace Limits = ResetPurchasableShoptemConfigHelper;

namespace {

class ShopPurchaseTest : public ShopTest {
protected:
    // The cast to a reference throws when the named item is not a purchasable one, so a wrong name
    // cannot pass unnoticed.
    static const PurchasableShopItemConfig& Purchasable(const std::string& name) {
        return dynamic_cast<const PurchasableShopItemConfig&>(*Item(name));
    }
    // The cost is read at the item's present tier, so the same item may give different prices
    // during one test.
    static double Price(const std::string& name) {
        return std::dynamic_pointer_cast<ResourceCost>(Item(name)->GetCost())->GetAmount();
    }
};

TEST_F(ShopPurchaseTest, ARebuyCostsLessEachTimeUntilTheLastTierAndStartsAgainWhenDeclined) {
    StartShop();
    std::vector<double> paid;
    // Four purchases go one past the point where the price stops falling: 100, 50, 25 and again
    // 25. The last tier has to repeat rather than run out of the list.
    for (int purchase = 0; purchase < 4; ++purchase) {
        const double before = Amount("Premium");
        ASSERT_TRUE(Buy("Lamp"));
        paid.push_back(before - Amount("Premium"));
    }
    EXPECT_THAT(paid, ElementsAre(100, 50, 25, 25));
    // Each purchase grants 7 workers whatever its price, so four of them make 28.
    EXPECT_EQ(Amount("Workers"), 28);
    shop().CancelRebuy(Item("Lamp"));
    EXPECT_EQ(Price("Lamp"), 100);

    // A factor of 0 leaves the base price; an item that cannot be rebought stays at its base price.
    auto free = std::dynamic_pointer_cast<PurchasableShopItemConfig>(Purchasable("Lamp").Clone());
    free->costTierModifiers = {0};
    free->ModifyCostTier(1);
    EXPECT_EQ(free->GetCostTier(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceCost>(free->GetCost())->GetAmount(), 100);
    ASSERT_TRUE(Buy("Candle"));
    EXPECT_EQ(Purchasable("Candle").GetCostTier(), 0);
}

TEST_F(ShopPurchaseTest, EachRoadCompletesOnceAndOnlyTheResourceRoadsStart) {
    StartShop();
    std::vector<std::string> heard;
    listener.Listen(ShopManager::purchaseStartEvent,
                    [&](const auto& item) { heard.push_back("start " + item->GetName()); });
    listener.Listen(ShopManager::purchaseCompleteEvent,
                    [&](const auto& item) { heard.push_back("complete " + item->GetName()); });
    // A price of 0 still takes the way of a resource purchase, so both events are raised and the
    // balance does not move.
    ASSERT_TRUE(Buy("Gift"));
    EXPECT_THAT(heard, ElementsAre("start Gift", "complete Gift")) << "priced 0 in a resource, it is paid for";
    EXPECT_EQ(Amount("Premium"), 500);

    heard.clear();
    // The last argument asks for the confirmation dialog. Neither event may be heard until its
    // accept button is tapped.
    shop().PurchaseShopItem(Item("Torch"), {}, "test", true);
    game().Wait(1);
    EXPECT_EQ(TopDialog(), "PurchaseStartConfirmDialog");
    EXPECT_EQ(Amount("Premium"), 500) << "nothing is paid before the player accepts";
    game().Tap("AcceptButton");
    EXPECT_THAT(heard, ElementsAre("start Torch", "complete Torch"));
    EXPECT_EQ(Amount("Premium"), 495);
    EXPECT_EQ(UserManager::instance().GetCounter("Purchase_Torch"), 1);
    // The transaction records both sides of the trade: 5 Premium spent and 7 of the soft currency
    // received.
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back(),
              Json::Parse(R"({"type": "PurchaseHC", "context_of_offer": "Attic", "resources_summary": "Torch",
                              "hard_currency_change": "-5", "soft_currency_change": "7"})"));
}

TEST_F(ShopPurchaseTest, AOneOffPurchaseIsStoredAtOnceAndARebuyableOneJoinsTheQueue) {
    StartShop();
    ASSERT_TRUE(Buy("Torch"));
    ASSERT_TRUE(Buy("Lamp"));
    // The save is read straight after both purchases, before the game runs on, so it holds what
    // was written at once. The rebuyable Lamp's counter must not be there yet.
    const std::string stored = StoredSave::Read();
    EXPECT_THAT(stored, HasSubstr("Purchase_Torch"));
    EXPECT_THAT(stored, Not(HasSubstr("Purchase_Lamp")));
    // Half a minute of play is enough for the queued save to be written with the Lamp's counter.
    game().Wait(30);
    EXPECT_THAT(StoredSave::Read(), HasSubstr("Purchase_Lamp"));
}

TEST_F(ShopPurchaseTest, WhatThePlayerCannotPayLeadsToTheShopOnlyWhenTheResourceIsSoldThere) {
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Gems": false}})");
    SetConfig("shop_categories/Gems", R"({"shopCategoryConfig": {"name": "Premium"}, "shopItemsConfig": {"items": [
        {"$type": "TimeWarpShopItemConfig", "name": "GemWarp", "category": "Premium", "period": 60,
         "prereqs": [{"$type": "FlagPrerequisite", "key": "gemsOff"}]}]}})");
    StartShop();
    ASSERT_TRUE(Buy("Lamp"));
    // The first Lamp leaves 500 - 100 = 400, and this takes it down to 40. That is less than the
    // 50 the next tier asks, so the rebuy fails.
    Give("Premium", -360);
    for (const bool sold : {false, true}) {
        SCOPED_TRACE(sold);
        UserManager::instance().SetFlag("gemsOff", !sold);
        EXPECT_FALSE(Buy("Lamp"));
        EXPECT_EQ(Amount("Premium"), 40);
        EXPECT_EQ(Amount("Workers"), 7) << "only the first purchase granted";
        EXPECT_EQ(UserManager::instance().GetCounter("Purchase_Lamp"), 1);
        // A rebuy that cannot be paid puts the Lamp back on its first tier. The second pass
        // therefore fails against the full 100, still with 40 in hand.
        EXPECT_EQ(Purchasable("Lamp").GetCostTier(), 0);
        game().Wait(1);
        ASSERT_EQ(TopDialog(), "ConfirmDialog");
        // The output is cleared first, so the texts searched below are those on screen now and not
        // left from the earlier pass.
        output.str("");
        game().Run("texts");
        EXPECT_THAT(output.str(), HasSubstr("You need"));
        EXPECT_EQ(output.str().find("Get more") != std::string::npos, sold);
        game().Tap("AcceptButton");
        game().Wait(1);
        EXPECT_EQ(ViewManager::instance().activeScreen() != nullptr, sold) << "the shop opens at the gems";
        ViewManager::instance().CloseAllDialogs();
    }
}

TEST_F(ShopPurchaseTest, TheGemsAreOfferedWithShopAndCancelWhereverTheShopCanBeReached) {
    // The tutorials on, with none finished: a link does not take the player into the shop yet.
    SetConfig("TutorialsConfig", R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "tutorialsOff"}]})");
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Gems": false}})");
    SetConfig("shop_categories/Gems", R"({"shopCategoryConfig": {"name": "Premium"}, "shopItemsConfig": {"items": [
        {"$type": "TimeWarpShopItemConfig", "name": "GemWarp", "category": "Premium", "period": 60}]}})");
    StartShop();
    // With the balance at zero, each attempt to buy a Lamp below fails for want of Premium,
    // whatever its tier.
    Give("Premium", -Amount("Premium"));
    const auto texts = [&] {
        output.str("");
        game().Run("texts");
        return output.str();
    };
    const auto cannotPay = [&] {
        EXPECT_FALSE(Buy("Lamp"));
        game().Wait(1);
        EXPECT_EQ(TopDialog(), "ConfirmDialog");
    };
    ViewManager& views = ViewManager::instance();

    // The flag's value decides whether the tutorials are on: false keeps them on, and setting it
    // to true further down lets the player go.
    UserManager::instance().SetFlag("tutorialsOff", false);
    cannotPay();
    EXPECT_THAT(texts(), AllOf(HasSubstr("You need"), Not(HasSubstr("Get more")), Not(HasSubstr("Cancel"))))
        << "no question the board cannot answer";
    views.CloseAllDialogs();

    // In the shop, the gems are a scroll away.
    views.LoadScreenByName("ShopScreen");
    game().Wait(1);
    cannotPay();
    EXPECT_THAT(texts(), AllOf(HasSubstr("Get more"), HasSubstr("Shop"), HasSubstr("Cancel")));
    game().Tap("CancelButton");
    game().Wait(1);
    EXPECT_NE(TopDialog(), "ConfirmDialog");
    cannotPay();
    game().Tap("AcceptButton");
    game().Wait(1);
    ASSERT_TRUE(views.activeScreen());
    EXPECT_EQ(views.activeScreen()->className(), "ShopScreen");
    views.CloseAllDialogs();

    // Once the tutorials let the player go, from the board as well.
    UserManager::instance().SetFlag("tutorialsOff", true);
    // The shop is left before the last attempt, so an active screen afterwards proves that the
    // link opened it again.
    views.UnloadActiveScreen();
    game().Wait(1);
    cannotPay();
    EXPECT_THAT(texts(), AllOf(HasSubstr("Get more"), HasSubstr("Cancel")));
    game().Tap("AcceptButton");
    game().Wait(1);
    EXPECT_TRUE(views.activeScreen()) << "the shop opens at the gems";
    views.CloseAllDialogs();
}

TEST_F(ShopPurchaseTest, WithoutAWindowAnOfferEndsAtTheFirstEndDateStillAhead) {
    StartShop();
    auto past = std::make_shared<EndPrerequisite>();
    past->date = "2000-01-01 00:00:00";
    auto ahead = std::make_shared<EndPrerequisite>();
    ahead->date = "2036-01-01 00:00:00";
    TimeWarpShopItemConfig item;
    // The past date stands first in the list, so a search that simply took the first end date
    // would fail here. The test counts on the clock lying between the two dates.
    item.prereqs = {past, ahead};
    IAPBundleConfig bundle;
    bundle.prereqs = Prerequisites{past, ahead};
    EXPECT_EQ(item.GetEndPeriodTimestamp(), ahead->GetTimestamp());
    EXPECT_EQ(bundle.GetEndPeriodTimestamp(), ahead->GetTimestamp());

    TimeWarpShopItemConfig ended;
    ended.prereqs = {past};
    EXPECT_EQ(ended.GetEndPeriodTimestamp(), 0) << "an end that has passed ends nothing";
}

TEST_F(ShopPurchaseTest, ALimitOfThreeHoldsForItsWindowAndCountsAgainInTheNext) {
    StartShop();
    const auto& candle = Purchasable("Candle");
    for (int purchase = 0; purchase < 3; ++purchase)
        ASSERT_TRUE(Buy("Candle"));
    EXPECT_FALSE(shop().IsShopItemActive(Item("Candle")));
    EXPECT_FALSE(Limits::CanBePurchase(candle));
    // The window closes 16 hours after the test's starting time, and the last second that belongs
    // to it is one before that.
    EXPECT_EQ(candle.GetEndPeriodTimestamp(), NOW + 16 * 3600 - 1);

    // Between the windows nothing resets; once the next has begun the upkeep counts from nothing.
    game().Away(86400);
    game().Wait(2);
    EXPECT_EQ(Limits::GetPurchaseCounter(candle), 3);
    game().Away(86400);
    game().Wait(2);
    EXPECT_EQ(Limits::GetPurchaseCounter(candle), 0);
    EXPECT_TRUE(shop().IsShopItemActive(Item("Candle")));
}

TEST_F(ShopPurchaseTest, TwoItemsOfOneLimitRecordCountOnOneCounterAndKeepTheirOwnTimes) {
    StartShop();
    ASSERT_TRUE(Buy("Left"));
    game().Away(60);
    ASSERT_TRUE(Buy("Right"));
    UserManager& user = UserManager::instance();
    // The shared count is kept under the first item's name, so the second item's own counter stays
    // at 0 even after it is bought.
    EXPECT_EQ(user.GetCounter("Left_purchase_counter"), 2);
    EXPECT_EQ(user.GetCounter("Right_purchase_counter"), 0);
    EXPECT_EQ(Limits::GetLastPurchaseTimer(Purchasable("Left")), NOW);
    // The time of purchase is still kept per item. A second of tolerance is allowed because the
    // clock runs on between the jump and the purchase.
    EXPECT_NEAR(Limits::GetLastPurchaseTimer(Purchasable("Right")), NOW + 60, 1);
    // One purchase of each has used up the shared limit, so both items are refused and leave the
    // shop together.
    for (const char* name : {"Left", "Right"}) {
        EXPECT_FALSE(Limits::CanBePurchase(Purchasable(name))) << name;
        EXPECT_FALSE(shop().IsShopItemActive(Item(name))) << name;
    }
}

TEST_F(ShopPurchaseTest, BuyingAgainAtOnceIsBoundByTheLimitAsTheFirstPurchaseIs) {
    StartShop();
    for (int purchase = 0; purchase < 3; ++purchase)
        ASSERT_TRUE(Buy("Candle"));
    const double points = Amount("Points");
    bool bought = false;
    // As the purchase-completed dialog buys again.
    shop().OnPurchaseWithResourceConfirmed(Item("Candle"), [&](const auto&, const Rewards&) { bought = true; }, "test");
    EXPECT_FALSE(bought);
    EXPECT_EQ(Amount("Points"), points);
    EXPECT_EQ(Limits::GetPurchaseCounter(Purchasable("Candle")), 3);
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Candle is refused: PurchaseLimitReached")));
}

TEST_F(ShopPurchaseTest, WhatCannotBeBoughtNowIsRefusedAtTheTapWithNothingPaidAndThePlayerIsToldWhy) {
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Deeds": false}})");
    SetConfig("shop_categories/Deeds", R"({"shopCategoryConfig": {"name": "Deeds"}, "shopItemsConfig": {"items": [
        {"$type": "RewardShopItemConfig", "name": "Deed", "category": "Deeds", "rewardSetOverride": "Coins",
         "resourceCostName": "Premium", "resourceCostAmount": 40,
         "ownedWhen": [{"$type": "FlagPrerequisite", "key": "deeded", "value": true}]}]}})");
    StartShop();
    for (int purchase = 0; purchase < 3; ++purchase)
        ASSERT_TRUE(Buy("Candle"));
    // The purchase does not mark the Deed as owned. That depends on the flag set below, so the
    // item can be bought once here and refused later.
    ASSERT_TRUE(Buy("Deed")) << "not yet held";
    UserManager& user = UserManager::instance();
    user.SetFlag("deeded", true);
    int started = 0;
    // The listener is added after the purchases that prepare the test, so their start events are
    // not counted.
    listener.Listen(ShopManager::purchaseStartEvent, [&](const auto&) { ++started; });

    const struct {
        const char* item;
        const char* refusal;
        std::function<void()> arrange;
    } cases[] = {
        {"Deed", "ShopItemOwned", {}},
        {"Candle", "PurchaseLimitReached", {}},
        {"Torch", "ShopItemUnavailable", [&] { user.SetFlag("closed", true); }},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.item);
        // The Torch is closed only when its turn comes, just before its amounts are read. The
        // other two cases were already arranged above.
        if (refused.arrange)
            refused.arrange();
        const double premium = Amount("Premium");
        const double points = Amount("Points");
        const double workers = Amount("Workers");
        // A refusal is returned as a value, and an empty result means the purchase may go ahead.
        // It has to be checked before its key is read.
        ASSERT_TRUE(shop().QueryPurchase(Item(refused.item)));
        EXPECT_EQ(shop().QueryPurchase(Item(refused.item))->key, refused.refusal);
        EXPECT_FALSE(Buy(refused.item));
        // The same item is tried by both roads, at once and with confirmation. In neither case may
        // the "Buy this?" dialog appear.
        shop().PurchaseShopItem(Item(refused.item), {}, "test", true);
        game().Wait(1);
        EXPECT_EQ(std::tie(premium, points, workers),
                  std::make_tuple(Amount("Premium"), Amount("Points"), Amount("Workers")));
        EXPECT_EQ(started, 0) << "no purchase starts";
        ASSERT_EQ(TopDialog(), "ConfirmDialog") << "no \"Buy this?\", but what says why";
        output.str("");
        game().Run("texts");
        EXPECT_THAT(output.str(),
                    HasSubstr(LocalizationManager::instance().GetText(std::string("AlertMessage_") + refused.refusal)));
        ViewManager::instance().CloseAllDialogs();
        game().Wait(1);
    }
    // The refusals leave warnings in the log, which are expected here and are taken out before the
    // test ends.
    log.TakeWarnings();
}

TEST_F(ShopPurchaseTest, ARefillOfTwoADayStartsWithTheFirstPurchaseAndClearsOnceTheDayIsOver) {
    PatchConfig("shop_categories/Goods", R"({"shopItemsConfig": {"items": [{"$type": "RewardShopItemConfig",
        "name": "Oil", "resourceCostName": "Points", "resourceCostAmount": 1,
        "purchaseCountReset": {"purchaseCountRefillLimit": 2, "refillPeriod": 86400}}]}})");
    StartShop();
    const auto& oil = Purchasable("Oil");
    ASSERT_TRUE(Buy("Oil"));
    EXPECT_EQ(Limits::GetFirstPurchaseTimer(oil), NOW);
    game().Away(3600);
    ASSERT_TRUE(Buy("Oil"));
    EXPECT_EQ(Limits::GetFirstPurchaseTimer(oil), NOW) << "the period runs from the first";
    EXPECT_FALSE(Limits::CanBePurchase(oil));
    // One hour of the day has gone: 86400 - 3600 = 82800 seconds. Had the second purchase
    // restarted the period, the full 86400 would remain.
    EXPECT_NEAR(Limits::GetTimeRemainingUntilRefill(oil), 82800, 1);
    game().Away(82800);
    // The jump ends just as the day is over, and the wait lets the upkeep clear the counter and
    // the timer. A timer of 0 means that no period is running, so the next purchase begins a new
    // one.
    game().Wait(2);
    EXPECT_EQ(Limits::GetPurchaseRefillCounter(oil), 0);
    EXPECT_EQ(Limits::GetFirstPurchaseTimer(oil), 0);
    EXPECT_TRUE(Limits::CanBePurchase(oil));
}

} // namespace

namespace {

/// A pouch of 100 gems sold in the shop for real money, and a store that sells it for $4.99.
class ShopRealMoneyTest : public ShopTest {
protected:
    // The Pouch names the bundle it sells, and the bundle's androidProductId is the last part of
    // the product's key in the store's catalog. All three have to agree for the item to get a
    // price and be sold.
    ShopRealMoneyTest() {
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("iap_bundles/Test", R"({"bundles": [{"name": "Gems", "type": "Consumable",
            "androidProductId": "gems", "realMoneyValue": 499,
            "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]}]})");
        files["data/store/catalog.json"] =
            R"({"currency": "USD", "products": {"org.thornkeep.game.gems": {"title": "Gems", "price": 4.99}}})";
        PatchConfig("ShopConfig", R"({"includedFileNames": {"Gems": false}})");
        SetConfig("shop_categories/Gems", R"({"shopCategoryConfig": {"name": "Premium"}, "shopItemsConfig": {"items": [
            {"$type": "IAPRewardShopItemConfig", "name": "Pouch", "category": "Premium",
             "overrideIAPBundleName": "Gems"}]}})");
    }
};

TEST_F(ShopRealMoneyTest, ARealMoneyItemCompletesOnlyOnceTheStoreHasDelivered) {
    StartShop();
    // The store connects while the game runs, so the test waits until it is ready before asking
    // for prices or purchases.
    game().WaitUntil([] { return IAPPlatformManager::instance().initialized(); }, 5);
    std::vector<std::string> heard;
    listener.Listen(ShopManager::purchaseStartEvent, [&](const auto&) { heard.push_back("start"); });
    listener.Listen(ShopManager::purchaseCompleteEvent, [&](const auto&) { heard.push_back("complete"); });
    Rewards granted;
    const auto buy = [&](SheetAnswer answer) {
        // The answer is set before the purchase is asked for, since the store's sheet uses it
        // without a tap from the test. The wait then ends once no purchase is pending, whether it
        // was bought or cancelled.
        local().store.answer = answer;
        shop().PurchaseShopItem(Item("Pouch"), [&](const auto&, const Rewards& rewards) { granted = rewards; }, "test");
        game().WaitUntil([] { return !IAPManager::instance().HasPendingPurchase(); }, 10);
        game().Wait(0.5);
    };

    ASSERT_TRUE(game().Run("shop"));
    EXPECT_THAT(output.str(), HasSubstr("Pouch\tPremium\t$4.99\tyes\n"));

    buy(SheetAnswer::Cancel);
    // A cancelled purchase has started but never completes, so the callback does not run and the
    // rewards stay empty.
    EXPECT_THAT(heard, ElementsAre("start"));
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(Amount("Premium"), 500);

    buy(SheetAnswer::Buy);
    // The list is not cleared between the two attempts, so it still begins with the cancelled
    // one's start.
    EXPECT_THAT(heard, ElementsAre("start", "start", "complete"));
    EXPECT_EQ(Amount("Premium"), 600);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceReward>(granted[0])->amount, 100);
}

// Bought from its card, what a real-money item gave flies to its counter once the board shows again. Until it has
// landed, the purchase stays in the save as not yet seen, to be shown at the next start if the game ends first.
TEST_F(ShopRealMoneyTest, ABundleBoughtFromItsCardIsSeenOnceWhatItGaveHasLanded) {
    StartShop();
    game().WaitUntil([] { return IAPPlatformManager::instance().initialized(); }, 5);
    ViewManager& views = ViewManager::instance();
    views.LoadScreen<ShopScreen>();
    game().Wait(0.5);
    auto& screen = *::Ref(dynamic_cast<ShopScreen*>(views.activeScreen()));
    ShopItemCell& card =
        *::Ref(screen.shopCategoryCellLayout->GetCell("Premium")->shopItemCellLayout->GetCell("Pouch"));
    // The count is read from the stored save and not from the running game. It is 0 both when the
    // save has no such list and when the save cannot be read.
    const auto storedUnseen = [] {
        const auto stored = UserModel::Deserialize(StoredSave::Read());
        return stored && stored->unseenPurchases ? stored->unseenPurchases->size() : 0;
    };

    local().store.answer = SheetAnswer::Buy;
    card.OnPurchase();
    game().WaitUntil([] { return !IAPManager::instance().HasPendingPurchase(); }, 10);
    // By now the 100 gems are already in the balance, 500 + 100 = 600. Being granted and being
    // seen are separate steps, and the second has not happened yet.
    game().Wait(2);
    EXPECT_EQ(Amount("Premium"), 600);
    EXPECT_EQ(storedUnseen(), 1u) << "nothing has flown while the shop covers the board";
    // Leaving the shop uncovers the board, so the gems can fly to their counter. The wait leaves
    // time for them to land and for the save to be written again.
    views.UnloadActiveScreen();
    game().Wait(5);
    EXPECT_EQ(storedUnseen(), 0u);
}

} // namespace
