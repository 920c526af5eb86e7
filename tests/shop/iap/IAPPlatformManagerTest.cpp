/*
 * Starts the game against a local store whose start-up, failures and purchase answers are chosen
 * per test, and checks what the store layer makes of them. The configs and the store's catalog
 * must be in place before the launch, and the game clock, moved on by waiting, decides when the
 * store comes up or is asked again. A second fixture launches with two subscriptions of one group
 * and buys them through the purchase manager, so that the store's ledger, the subscription state
 * and the remembered store terms can be compared. Between the two, a table of hand-built receipts
 * tests the receipt check without launching a game.
 */
#include "shop/iap/IAPPlatformManager.h"

#include "engine/json/Json.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "shop/iap/IAPBundleConfig.h"
#include "shop/iap/IAPBundleCostCell.h"
#include "shop/iap/IAPManager.h"
#include "shop/subscriptions/SubscriptionManager.h"

#include "support/GameTest.h"
#include <ranges>

using namespace testing;

namespace {

// Counts how often each late-initialization event was raised, so that a test can tell none from
// one and one from a repeat.
struct Raised : Tracked {
    int store = 0;
    int purchases = 0;
};

class IAPPlatformManagerTest : public GameTest {
protected:
    IAPPlatformManagerTest() {
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})"); // the shipped ones name other bundles
        SetConfig("iap_bundles/Test", R"({"bundles": [
            {"name": "Gems", "type": "Consumable", "androidProductId": "gems", "realMoneyValue": 499},
            {"name": "Castle", "type": "NonConsumable", "androidProductId": "castle", "realMoneyValue": 999}]})");
        // The catalog is keyed by the bundle's androidProductId behind a common prefix; a bundle
        // whose prefixed id is missing here would have no product in the store. The prices agree
        // with the configs, 499 against 4.99.
        files["data/store/catalog.json"] = R"({"products": {"org.thornkeep.game.gems": {"price": 4.99},
            "org.thornkeep.game.castle": {"price": 9.99}}})";
        // Listening begins in the constructor, before the launch, so an event raised during the
        // start-up is counted as well. A count of 0 after the launch therefore means that none was
        // raised at all.
        raised.Listen(IAPPlatformManager::lateInitialization, [this] { ++raised.store; });
        raised.Listen(IAPManager::lateInitialization, [this] { ++raised.purchases; });
    }

    /// The seconds that the start-up took, on the game's clock.
    double LaunchWithStore(std::function<void(LocalStore&)> setUp) {
        // The clock is set to START so that the difference taken below is the time spent in the
        // launch alone.
        options.now = START;
        // The store is set up inside the launch's own callback, since its start-up behaviour has
        // to be fixed before the game asks for it.
        Launch([&] { setUp(local().store); });
        return game().clock().UnixTime() - START;
    }

    static constexpr double START = 1'800'000'000;

    static IAPPlatformManager& store() { return IAPPlatformManager::instance(); }

    Raised raised;
};

TEST_F(IAPPlatformManagerTest, AStoreThatAnswersInTimeIsUpWhenTheGameIsReady) {
    LaunchWithStore([](LocalStore& local) { local.startFrames = 60; });
    EXPECT_TRUE(store().initialized());
    // This is true here and also for the late and the failing store below, so it does not tell
    // whether the store is up; initialized() does.
    EXPECT_TRUE(store().hasDeferredInitialization());
    EXPECT_TRUE(IAPManager::instance().initialized());
    EXPECT_EQ(IAPManager::instance().GetFormattedProductPrice("Gems"), "$4.99");
    game().Wait(5);
    // A store that is up in time raises no late event, and the five seconds above give a stray one
    // time to show.
    EXPECT_EQ(raised.store, 0);
}

TEST_F(IAPPlatformManagerTest, ASilentStoreHoldsTheStartForThreeSecondsAndIsTakenWhenItComesUp) {
    const double took = LaunchWithStore([](LocalStore& local) { local.startFrames = 60 * 8; });
    // The lower bound is the hold itself; the upper one leaves room for the rest of the start-up,
    // yet fails if the launch waits for all 480 frames of the store.
    EXPECT_GE(took, 3);
    EXPECT_LT(took, 6);
    EXPECT_TRUE(store().hasDeferredInitialization());
    EXPECT_FALSE(store().initialized());
    EXPECT_FALSE(IAPManager::instance().initialized());
    // The cell is filled while the store is down and is not filled again later, so the price it
    // shows at the end must have reached it by its own update.
    auto* cell = Template::Find("IAPBundleCostCell").Instantiate<IAPBundleCostCell>();
    auto gems = std::make_shared<IAPBundleCostCell::CellData>();
    gems->iapBundleName = "Gems";
    cell->Populate(gems);
    EXPECT_EQ(cell->costText->text, "Store closed") << "a pack without a price says why";
    // The amount is there before the store is, and matches the config's realMoneyValue of 499;
    // just the text is held back.
    EXPECT_EQ(cell->amount, 4.99);

    game().Wait(8);
    EXPECT_TRUE(IAPManager::instance().initialized());
    EXPECT_EQ(raised.store, 1);
    EXPECT_EQ(raised.purchases, 1);
    EXPECT_EQ(cell->costText->text, "$4.99") << "the cell takes the price once the store is up";
}

// With two failed starts the third attempt succeeds, at about 20 seconds. After 9 seconds the
// store must still be down, which a retry every 4 seconds would break, and after 22 it must be up.
TEST_F(IAPPlatformManagerTest, AFailingStoreIsAskedAgainEveryTenSeconds) {
    LaunchWithStore([](LocalStore& local) { local.failedStarts = 2; });
    EXPECT_FALSE(store().initialized());
    EXPECT_TRUE(store().hasDeferredInitialization());
    game().Wait(9);
    EXPECT_FALSE(store().initialized());
    game().Wait(13);
    EXPECT_TRUE(store().initialized());
    // Longer than one retry interval, so an attempt repeated after the success would raise the
    // event a second time.
    game().Wait(15);
    EXPECT_EQ(raised.store, 1);
    EXPECT_THAT(log.TakeWarnings(), Contains("The store failed to initialize: Unavailable"));
}

// Five calls give four messages, because the first purchase of Gems is accepted and stays pending,
// which is what refuses the second. The three bad bundles go first: had one of them left a
// purchase pending, the first Gems would be refused too. No time passes before the check, so the
// refusals must arrive within the call.
TEST_F(IAPPlatformManagerTest, APurchaseThatCannotBeMadeIsRefusedAtOnceWithItsReason) {
    LaunchWithStore([](LocalStore& local) { local.answer = SheetAnswer::Buy; });
    std::vector<std::string> failures;
    const auto buy = [&](const IAPBundleConfig* bundle) {
        store().PurchaseProduct(bundle, {}, [&](const std::string& message) { failures.push_back(message); });
    };
    // A config that was never loaded has the type None, which is refused like any other
    // unsupported type.
    const IAPBundleConfig untyped;
    buy(IAPManager::instance().GetBundleConfig("Castle").get());
    buy(&untyped);
    buy(nullptr);
    buy(IAPManager::instance().GetBundleConfig("Gems").get());
    buy(IAPManager::instance().GetBundleConfig("Gems").get());
    EXPECT_THAT(failures,
                ElementsAre("Unsupported type, purchase aborted: NonConsumable",
                            "Unsupported type, purchase aborted: None",
                            "IAPBundleConfig was null. Cannot make purchase.", "Another purchase is pending."));
    log.TakeWarnings();
}

TEST_F(IAPPlatformManagerTest, ADeliveryThatNoPurchaseWaitsForIsQueued) {
    LaunchWithStore([](LocalStore& local) { local.answer = SheetAnswer::Buy; });
    IAPManager& purchases = IAPManager::instance();
    // Gems is still pending when the delivery of another product arrives, as no frame is run in
    // between. The delivery must neither complete that purchase nor be lost.
    purchases.Purchase("Gems", "Test", {});
    const StoreProduct other{.definition = {.id = "org.thornkeep.game.castle"}};
    store().ProcessPurchase({.product = other, .transactionId = "t-other"});
    ASSERT_THAT(purchases.pendingProvisionQueue, SizeIs(1));
    EXPECT_EQ(purchases.pendingProvisionQueue.front().context, "DeferredProvision");
    EXPECT_EQ(purchases.pendingProvisionQueue.front().transactionId, "t-other");
    EXPECT_TRUE(purchases.HasPendingPurchase());
    // Takes the made-up delivery out of the queue before the fixture is torn down.
    purchases.pendingProvisionQueue.clear();
}

// Builds a receipt the way it is nested: the trial is dumped to a string inside the purchase, the
// purchase to a string inside the payload, and the payload to a string inside the receipt. A
// reader has to parse four times to reach the trial's fields.
std::string Receipt(const std::string& store, const Json& trial) {
    const Json purchase = Json::MakeObject({{"orderId", "1"}, {"developerPayload", trial.Dump()}});
    const Json payload = Json::MakeObject({{"json", purchase.Dump()}});
    return Json::MakeObject({{"Store", store}, {"Payload", payload.Dump()}}).Dump();
}

TEST(ReceiptTest, OnlyAReceiptWithEverythingTheSubscriptionReaderNeedsCanBeRead) {
    // Both flags are false on purpose for the check: the reader needs the keys to be present,
    // whatever their values. The older form lacks the second key, which fails for GooglePlay but
    // not for AmazonApps.
    const Json trial = Json::MakeObject({{"is_free_trial", false}, {"has_introductory_price_trial", false}});
    const Json oldTrial = Json::MakeObject({{"is_free_trial", false}});
    const std::pair<std::string, bool> cases[] = {
        {Receipt("GooglePlay", trial), true},
        {Receipt("GooglePlay", oldTrial), false},
        {Receipt("AmazonApps", oldTrial), true},
        {Receipt("AppleAppStore", Json()), true},
        {Receipt("WinRT", trial), false},
        {R"({"Store": "GooglePlay"})", false},
        // Inner texts that are no JSON count as no trial, and throw nothing.
        {R"({"Store": "GooglePlay", "Payload": "{not json"})", false},
        {Json::MakeObject({{"Store", "GooglePlay"}, {"Payload", R"({"json": "[1, 2"})"}}).Dump(), false},
        {Json::MakeObject({{"Store", "GooglePlay"},
                           {"Payload", Json::MakeObject({{"json", R"({"developerPayload": "{oops"})"}}).Dump()}})
             .Dump(),
         false},
        {"not a receipt", false},
    };
    for (const auto& [receipt, readable] : cases)
        EXPECT_EQ(IAPPlatformManager::IsProductAvailableForSubscriptionManager(receipt), readable) << receipt;
}

/// Two subscriptions of one group, each sold by its own bundle.
class IAPSubscriptionStoreTest : public GameTest {
protected:
    IAPSubscriptionStoreTest() {
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
        // Bundle and subscription point at each other by name, through the reward's name one way
        // and shopItemConfigName the other, so a rename has to touch both configs. Durations and
        // the catalog's terms are in seconds and must agree: 604800 is 7 days, 2592000 is 30.
        SetConfig("iap_bundles/Test", R"({"bundles": [
            {"name": "WeeklyBundle", "type": "Subscription", "androidProductId": "weekly",
             "rewards": [{"$type": "SubscriptionReward", "name": "Weekly"}]},
            {"name": "MonthlyBundle", "type": "Subscription", "androidProductId": "monthly",
             "rewards": [{"$type": "SubscriptionReward", "name": "Monthly"}]}]})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": [
            {"name": "Weekly", "subscriptionGroup": "SkipAds", "shopItemConfigName": "WeeklyBundle",
             "duration": 604800},
            {"name": "Monthly", "subscriptionGroup": "SkipAds", "shopItemConfigName": "MonthlyBundle",
             "duration": 2592000}]})");
        files["data/store/catalog.json"] = R"({"products": {
            "org.thornkeep.game.weekly": {"price": 4.99, "term": 604800},
            "org.thornkeep.game.monthly": {"price": 14.99, "term": 2592000}}})";
        Launch([this] { local().store.answer = SheetAnswer::Buy; });
        // Purchases need the store, so the tests begin once it is up, or after five seconds at
        // most.
        game().WaitUntil([] { return IAPPlatformManager::instance().initialized(); }, 5);
    }

    // Purchase returns before the store has answered. This waits until nothing is pending, then
    // half a second more for what follows the purchase.
    void Buy(const std::string& bundleName) {
        IAPManager::instance().Purchase(bundleName, "Test", {});
        game().WaitUntil([] { return !IAPManager::instance().HasPendingPurchase(); }, 10);
        game().Wait(0.5);
    }

    // Searches the ledger from its end, so a product with several transactions gives the state of
    // the latest. A product that was never bought gives an empty string.
    std::string State(const std::string& productId) {
        const auto ledger = local().store.Ledger();
        const auto found = std::ranges::find(ledger | std::views::reverse, productId, &StoreTransaction::productId);
        return found == (ledger | std::views::reverse).end() ? "" : std::string(GetLedgerStateName(found->state));
    }

    static constexpr const char* WEEKLY = "org.thornkeep.game.weekly";
    static constexpr const char* MONTHLY = "org.thornkeep.game.monthly";
};

TEST_F(IAPSubscriptionStoreTest, ASubscriptionReplacesTheRunningOneOfItsGroupAndItsTermsAreKeptWhileItRuns) {
    IAPPlatformManager& platform = IAPPlatformManager::instance();
    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    Buy("WeeklyBundle");
    ASSERT_TRUE(subscriptions.IsSubscriptionActive("Weekly"));
    EXPECT_EQ(State(WEEKLY), "owned");
    // The confirmation read the terms from the store.
    const SubscriptionInfo* weekly = platform.GetCurrentSubscriptionInfo(WEEKLY);
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->subscribed, StoreFlag::True);

    Buy("MonthlyBundle");
    EXPECT_EQ(State(WEEKLY), "replaced") << "bought through the store's replacement, not beside it";
    EXPECT_EQ(State(MONTHLY), "owned");
    EXPECT_TRUE(subscriptions.IsSubscriptionActive("Monthly"));
    EXPECT_FALSE(subscriptions.IsSubscriptionActive("Weekly"));
    // The terms are asked for again rather than read through the earlier pointer, whose entry is
    // gone by now.
    EXPECT_EQ(platform.GetCurrentSubscriptionInfo(WEEKLY), nullptr) << "the ended one's terms are forgotten";
    EXPECT_NE(platform.GetCurrentSubscriptionInfo(MONTHLY), nullptr);
}

} // namespace
