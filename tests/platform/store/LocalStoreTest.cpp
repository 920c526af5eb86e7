#include "support/FaultyDisk.h"
#include "support/PlatformTest.h"
#include "support/StoreRecorder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t DAY = 24 * 3600;
constexpr const char* GEMS = "com.thornkeep.gems";
constexpr const char* CASTLE = "com.thornkeep.castle";
constexpr const char* SILVER = "com.thornkeep.silver";
constexpr const char* GOLD = "com.thornkeep.gold";
/// Frames within which a running store sees that a payment left for later is due.
constexpr int LATER_PAYMENT_CHECK = 32;

// The catalog is keyed by the Android ids, not the generic ones. The third value of a subscription
// is the length of its term in seconds.
StoreCatalog MakeCatalog() {
    StoreCatalog catalog;
    catalog.products[std::string("android.") + GEMS] = {"Pouch of gems", 0.99};
    catalog.products[std::string("android.") + CASTLE] = {"Castle", 4.99};
    catalog.products[std::string("android.") + SILVER] = {"Silver pass", 2.99, 7 * DAY};
    catalog.products[std::string("android.") + GOLD] = {"Gold pass", 5.99, 7 * DAY};
    return catalog;
}

/// The Android id is the generic one with a prefix, so that a test sees which of the two is used where.
StoreProductDefinition Define(const char* id, StoreProductType type) {
    return {id, type, {{GOOGLE_PLAY_STORE, std::string("android.") + id}, {APPLE_APP_STORE, std::string("ios.") + id}}};
}

// Keeps one ledger folder for the length of a test while the store object can be replaced, which
// is how a later launch is played.
class LocalStoreTest : public PlatformTest {
protected:
    // The members' own initializers have run by now, so Restart finds the ledger folder and the
    // empty store it needs.
    LocalStoreTest() { Restart(); }

    /// A new launch on the same ledger, not yet started.
    LocalStore& Restart() {
        // What the last launch had still to answer goes with it.
        local.replies = {};
        // The old store is gone before the new one opens the same ledger folder, so the two never
        // exist together.
        store.reset();
        store.emplace(ledgerFolder, *clock, local.replies, *assets);
        // These settings belong to the store object and not to the ledger, so each launch begins
        // with them again. A test that wants others must set them after Restart.
        store->catalog = MakeCatalog();
        store->answer = SheetAnswer::Buy;
        return *store;
    }
    /// Starts the store and takes the answers of its start.
    std::vector<std::string> Start(std::vector<StoreProductDefinition> products = Products()) {
        // The store answers over the next frames. "up" comes first in what is returned, followed
        // by any purchase that is still to be delivered.
        store->Initialize(std::move(products), listener);
        Step(2);
        return listener.Take();
    }
    static std::vector<StoreProductDefinition> Products() {
        // The last product is not in the catalog, which gives the tests one that is listed but
        // cannot be bought.
        return {Define(GEMS, StoreProductType::Consumable), Define(CASTLE, StoreProductType::NonConsumable),
                Define(SILVER, StoreProductType::Subscription), Define(GOLD, StoreProductType::Subscription),
                Define("com.thornkeep.unlisted", StoreProductType::Consumable)};
    }
    // Three frames are enough for the sheet's answer and the delivery. Taking the messages clears
    // them, so each call returns only news, while the listener's deliveries go on piling up.
    std::vector<std::string> Buy(const std::string& id) {
        store->InitiatePurchase(id, "consume");
        Step(3);
        return listener.Take();
    }
    // For ids that the controller lists, after a start that succeeded; for any other the lookup
    // gives null, which must not be dereferenced.
    const StoreProduct& Product(const std::string& id) { return *listener.controller->WithId(id); }
    // The empty transaction id names no particular purchase. Where two purchases of one product
    // are waiting, a test passes the id itself.
    void Confirm(const std::string& id) { listener.controller->ConfirmPendingPurchase(Product(id), ""); }
    // One line for each ledger entry in the ledger's order, with the Android id, as that is what
    // the ledger stores.
    std::vector<std::string> States() {
        std::vector<std::string> states;
        for (const StoreTransaction& transaction : store->Ledger())
            states.push_back(fmt::format("{} {}", transaction.productId, GetLedgerStateName(transaction.state)));
        return states;
    }
    // Moves the clock without running a frame. What the store does by itself, such as delivering a
    // late payment, still needs a Step.
    void Advance(std::int64_t seconds) { clock->Advance(double(seconds)); }

    fs::path ledgerFolder = local.folder.path();
    StoreRecorder listener;
    // Declared after the listener and so destroyed before it, because the store is given a
    // reference to the listener.
    std::optional<LocalStore> store;
};

TEST_F(LocalStoreTest, StartsOnALaterFrameAndListsItsProductsByTheirAndroidIds) {
    // The store leaves this product out of its answer, as if it had never heard of it.
    store->forgottenProducts = {"android.com.thornkeep.castle"};
    store->Initialize(Products(), listener);
    EXPECT_THAT(listener.told, IsEmpty()) << "the store answered within the call";
    Step();
    EXPECT_THAT(listener.Take(), ElementsAre("up"));

    const IStoreController& controller = *listener.controller;
    // Five products were asked for and one was forgotten. The one without a catalog entry is still
    // among the four.
    EXPECT_EQ(controller.products().size(), 4) << "a forgotten product is still listed";
    EXPECT_EQ(controller.WithId(CASTLE), nullptr);
    // A lookup by the Android id leads to a product whose definition keeps the generic id, the one
    // that the rest of the game uses.
    const StoreProduct& gems = *controller.WithStoreSpecificId("android.com.thornkeep.gems");
    EXPECT_EQ(gems.definition.id, GEMS);
    EXPECT_TRUE(gems.availableToPurchase);
    EXPECT_EQ(gems.localizedPriceString, "$0.99");
    EXPECT_EQ(gems.isoCurrencyCode, "USD");
    EXPECT_EQ(gems.localizedTitle, "Pouch of gems");
    EXPECT_FALSE(gems.hasReceipt());
    EXPECT_FALSE(controller.WithId("com.thornkeep.unlisted")->availableToPurchase);
    EXPECT_THAT(Buy("com.thornkeep.unlisted"), ElementsAre("failed com.thornkeep.unlisted: ProductUnavailable"));
}

TEST_F(LocalStoreTest, EachProductIsPricedAndNamedInTheStorefrontOfTheDevicesLanguage) {
    // The gems have a price in each currency, but a title in German only. The castle has no price
    // in CNY, and there is no storefront for French, so each fallback has its case.
    store->catalog = StoreCatalog::FromJson(Json::Parse(R"({
        "currency": "USD",
        "storefronts": {"German": {"currency": "EUR", "format": "{amount} €", "decimalMark": ","},
                        "ChineseSimplified": {"currency": "CNY", "format": "¥{amount}"}},
        "products": {"android.com.thornkeep.gems": {"title": "Pouch", "titles": {"German": "Beutel"},
                                                    "price": 0.99, "prices": {"EUR": 0.99, "CNY": 6}},
                     "android.com.thornkeep.castle": {"title": "Castle", "price": 4.99, "prices": {"EUR": 5.49}}}})"));
    using Row = std::tuple<const char*, const char*, const char*, const char*, const char*>;
    // The amount is written with two decimals even when it is whole, so 6 becomes "¥6.00". The
    // decimal mark is a point unless the storefront names another, as German does.
    for (const auto& [storefront, gems, castle, currency, title] :
         {Row{"German", "0,99 €", "5,49 €", "EUR", "Beutel"},
          Row{"ChineseSimplified", "¥6.00", "$4.99", "CNY", "Pouch"},
          Row{"French", "$0.99", "$4.99", "USD", "Pouch"}}) {
        // Set before the start, since the prices and titles are worked out when the products are
        // listed. The same store is started three times here.
        store->storefront = storefront;
        Start();
        // Named in the storefront's language where the catalog has that name.
        EXPECT_EQ(Product(GEMS).localizedTitle, title) << storefront;
        EXPECT_EQ(Product(CASTLE).localizedTitle, "Castle") << storefront;
        EXPECT_EQ(Product(GEMS).localizedPriceString, gems) << storefront;
        EXPECT_EQ(Product(GEMS).isoCurrencyCode, currency) << storefront;
        // Without a price in the storefront's currency, the store lists the product at its own.
        EXPECT_EQ(Product(CASTLE).localizedPriceString, castle) << storefront;
    }
}

TEST_F(LocalStoreTest, TheStartCanBeLateFailOrNeverCome) {
    struct Case {
        const char* name;
        std::function<void(LocalStore&)> set;
        int frames;
        std::vector<std::string> told;
    };
    // Frames 299 and 300 pin the late start to the exact frame. A store that cannot be reached is
    // not a failing one: it stays silent, and the caller must live without an answer.
    const Case cases[] = {
        {"late", [](LocalStore& s) { s.startFrames = 300; }, 299, {}},
        {"late, then up", [](LocalStore& s) { s.startFrames = 300; }, 300, {"up"}},
        {"failing", [](LocalStore& s) { s.failedStarts = 1; }, 5, {"start failed: Unavailable"}},
        {"unreachable", [](LocalStore& s) { s.reachable = false; }, 600, {}},
        {"nothing to sell",
         [](LocalStore& s) { s.catalog.products.clear(); },
         5,
         {"start failed: NoProductsAvailable"}},
    };
    for (const Case& test : cases) {
        // Each case changes a fresh launch, so the setting of one does not carry over to the next.
        test.set(Restart());
        store->Initialize(Products(), listener);
        Step(test.frames);
        EXPECT_EQ(listener.Take(), test.told) << test.name;
    }

    // A failure counts down, and a purchase before the store is up fails.
    Restart().failedStarts = 1;
    EXPECT_THAT(Start(), ElementsAre("start failed: Unavailable"));
    // The refusal still reaches the listener, so a caller waiting for the outcome of a purchase
    // gets one. The start after it succeeds on the same store, as the single failure is used up.
    EXPECT_THAT(Buy(GEMS), ElementsAre("failed com.thornkeep.gems: Unavailable"));
    EXPECT_THAT(Start(), ElementsAre("up"));
}

TEST_F(LocalStoreTest, TheSheetsAnswersAreAPurchaseOrAFailureWithNothingLeftBehind) {
    const std::pair<SheetAnswer, const char*> cases[] = {{SheetAnswer::Cancel, "Cancelled"},
                                                         {SheetAnswer::Fail, "PaymentDeclined"}};
    Start();
    for (const auto& [answer, reason] : cases) {
        store->answer = answer;
        EXPECT_THAT(Buy(GEMS), ElementsAre(fmt::format("failed com.thornkeep.gems: {}", reason)));
    }
    // A cancelled or declined sheet writes no entry, so nothing can be delivered later or block
    // another purchase.
    EXPECT_THAT(store->Ledger(), IsEmpty());

    store->answer = SheetAnswer::Buy;
    const auto told = Buy(GEMS);
    ASSERT_EQ(listener.deliveries.size(), 1);
    // The purchase handed to the listener and the product in the controller must agree on receipt
    // and transaction id, because a confirmation goes by the product.
    const StorePurchase& purchase = listener.deliveries.back();
    EXPECT_THAT(told, ElementsAre("delivered com.thornkeep.gems " + purchase.transactionId));
    EXPECT_EQ(purchase.receipt, Product(GEMS).receipt);
    EXPECT_EQ(Product(GEMS).transactionId, purchase.transactionId);
}

TEST_F(LocalStoreTest, AnUnconfirmedPurchaseComesAgainAtEachStartUntilItIsConfirmed) {
    Start();
    Buy(GEMS);
    const std::string id = listener.deliveries.back().transactionId;
    // Two launches, since a delivery by itself must not settle the purchase. The id stays the
    // same, so a receiver can tell a repeat from a new purchase.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_THAT(Start(), ElementsAre("up", "delivered com.thornkeep.gems " + id)) << launch;
    }

    // A lost confirmation leaves it as it was; a kept one ends the deliveries.
    store->lostConfirmations = 1;
    // This confirmation is the one that gets lost, so the launch after it delivers the purchase
    // again.
    Confirm(GEMS);
    Restart();
    EXPECT_THAT(Start(), ElementsAre("up", "delivered com.thornkeep.gems " + id));
    Confirm(GEMS);
    EXPECT_FALSE(Product(GEMS).hasReceipt()) << "a consumed purchase has no receipt";
    Restart();
    EXPECT_THAT(Start(), ElementsAre("up"));
    // A consumed purchase stays in the ledger as a record, but is no longer delivered.
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.gems consumed"));

    // Two unconfirmed purchases of one product, the other from another device, come each with its own id.
    store->AddUnconfirmed("android.com.thornkeep.gems");
    store->AddUnconfirmed("android.com.thornkeep.gems");
    Restart();
    const auto told = Start();
    // The start itself and one delivery for each waiting purchase.
    ASSERT_EQ(told.size(), 3);
    EXPECT_NE(told[1], told[2]);
    // The id picks the purchase delivered last. The first entry is the one consumed earlier, the
    // second still waits and the third is the one settled here.
    listener.controller->ConfirmPendingPurchase(Product(GEMS), listener.deliveries.back().transactionId);
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.gems consumed", "android.com.thornkeep.gems unconfirmed",
                                      "android.com.thornkeep.gems consumed"));
}

TEST_F(LocalStoreTest, AListenerThatLeavesItCompleteIsConfirmedAtOnceAndOneThatIsGoneHearsNothing) {
    Start();
    // With this result the store settles the purchase by itself, and no call to Confirm is needed.
    listener.result = PurchaseProcessingResult::Complete;
    Buy(GEMS);
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.gems consumed"));

    // What it would have been told stays at the store: the purchase comes at the next start.
    struct TrackedRecorder : StoreRecorder, Tracked {};
    // On the heap, so that it can be destroyed between the purchase and its answer. A store that
    // called its listener without checking would then touch freed memory.
    auto tracked = std::make_unique<TrackedRecorder>();
    store->Initialize(Products(), *tracked);
    Step(2);
    EXPECT_THAT(tracked->told, ElementsAre("up"));
    store->InitiatePurchase(CASTLE, "consume");
    tracked.reset();
    Step(3);
    // The purchase went through although nobody heard of it. Its entry was not confirmed, so a
    // start with a living listener delivers it.
    EXPECT_THAT(Start(), ElementsAre("up", testing::StartsWith("delivered com.thornkeep.castle ")));
}

TEST_F(LocalStoreTest, ANewPurchaseWaitsUntilTheLastIsSettled) {
    Start();
    Buy(GEMS);
    // An unconfirmed consumable counts as owned, which keeps a second payment from being taken
    // before the first is settled.
    EXPECT_THAT(Buy(GEMS), ElementsAre("failed com.thornkeep.gems: AlreadyOwned"));
    Confirm(GEMS);
    EXPECT_EQ(Buy(GEMS).size(), 1) << "a consumed purchase can be bought again";

    Buy(CASTLE);
    Confirm(CASTLE);
    EXPECT_THAT(Buy(CASTLE), ElementsAre("failed com.thornkeep.castle: AlreadyOwned")) << "it is kept for good";

    // Paying later is a purchase that waits, delivered at a later start.
    store->answer = SheetAnswer::Later;
    // The listener hears of a failure, but the ledger keeps the purchase, and so a second attempt
    // is refused.
    EXPECT_THAT(Buy(SILVER), ElementsAre("failed com.thornkeep.silver: PaymentPending"));
    store->answer = SheetAnswer::Buy;
    EXPECT_THAT(Buy(SILVER), ElementsAre("failed com.thornkeep.silver: AlreadyOwned"));
    Restart();
    const auto told = Start();
    // Not the whole list, because the gems bought again above were never confirmed and come at
    // this start too.
    EXPECT_THAT(told, testing::Contains(testing::StartsWith("delivered com.thornkeep.silver ")));

    // One purchase at a time.
    store->answer.reset();
    store->InitiatePurchase(GOLD, "consume");
    // The second request is refused at once and reported first; the purchase already under way is
    // not disturbed and still arrives.
    EXPECT_THAT(Buy(GEMS), ElementsAre("failed com.thornkeep.gems: ExistingPurchasePending",
                                       testing::StartsWith("delivered com.thornkeep.gold ")));
}

TEST_F(LocalStoreTest, APaymentLeftForLaterIsPaidAfterAWhileWithoutARestart) {
    Start();
    const std::int64_t wait = store->laterPaymentSeconds;
    store->answer = SheetAnswer::Later;
    EXPECT_THAT(Buy(GEMS), ElementsAre("failed com.thornkeep.gems: PaymentPending"));
    // The castle is put off half a wait after the gems, so the two fall due at different times.
    Advance(wait / 2);
    EXPECT_THAT(Buy(CASTLE), ElementsAre("failed com.thornkeep.castle: PaymentPending"));

    // Brings the clock to ten seconds before the gems are due. Subtracting the half already passed
    // loses no second to rounding: for a wait of 301 it is 150 and then 141, together 291.
    Advance(wait - wait / 2 - 10);
    // More frames than the store needs between two checks, so the silence is not just a check that
    // has yet to come.
    Step(100);
    EXPECT_THAT(listener.Take(), IsEmpty()) << "not paid yet";
    store->answer = SheetAnswer::Buy;
    EXPECT_THAT(Buy(GEMS), ElementsAre("failed com.thornkeep.gems: AlreadyOwned"));

    // Each is paid once its own while is over, and delivered as a purchase is.
    Advance(10);
    // The store does not look at each frame, so a whole interval must pass before the payment is
    // sure to be seen.
    Step(LATER_PAYMENT_CHECK);
    EXPECT_THAT(listener.Take(), ElementsAre(testing::StartsWith("delivered com.thornkeep.gems ")));
    EXPECT_THAT(States(),
                ElementsAre("android.com.thornkeep.gems unconfirmed", "android.com.thornkeep.castle deferred"));
    EXPECT_TRUE(Product(GEMS).hasReceipt());
    // Since the castle was put off, wait - wait / 2 seconds have passed, and this adds the other
    // wait / 2.
    Advance(wait / 2);
    Step(LATER_PAYMENT_CHECK);
    EXPECT_THAT(listener.Take(), ElementsAre(testing::StartsWith("delivered com.thornkeep.castle ")));
    Confirm(GEMS);
    EXPECT_THAT(Buy(GEMS), ElementsAre(testing::StartsWith("delivered com.thornkeep.gems ")));
}

TEST_F(LocalStoreTest, ARestoreBringsBackWhatIsOwnedOrUnconfirmedButNeverWhatWasConsumed) {
    Start();
    // After the confirmations the gems are consumed, while the castle and the silver pass stay
    // owned.
    for (const char* id : {GEMS, CASTLE, SILVER}) {
        Buy(id);
        Confirm(id);
    }
    // A second pouch, left unconfirmed on purpose. It is the one that the restore should bring,
    // not the first.
    Buy(GEMS);
    Buy(GOLD);
    Confirm(GOLD);
    store->CancelSubscription("android.com.thornkeep.gold");
    // A day past the seven-day term: the silver pass has renewed, but the cancelled gold one has
    // run out.
    Advance(8 * DAY);
    // The purchases above are in this list too, so it is emptied to leave just what the restore
    // brings.
    listener.deliveries.clear();

    bool answered = false;
    listener.extensions->GetGooglePlayExtensions()->RestoreTransactions([&](bool done) { answered = done; });
    Step(2);
    EXPECT_TRUE(answered);
    std::vector<std::string> restored;
    for (const StorePurchase& purchase : listener.deliveries)
        restored.push_back(purchase.product.definition.id);
    // They come in the ledger's order, which is why the gems bought later are last.
    EXPECT_THAT(restored, ElementsAre(CASTLE, SILVER, GEMS)) << "neither the consumed gems nor the lapsed pass";

    // The extension can be absent altogether, so a caller has to check for null before using it.
    store->googlePlayExtensions = false;
    EXPECT_EQ(listener.extensions->GetGooglePlayExtensions(), nullptr);
}

TEST_F(LocalStoreTest, ASubscriptionRenewsWithTheClockUntilItIsCancelledAndThenLapses) {
    Start();
    const std::int64_t bought = std::int64_t(clock->UnixTime());
    Buy(SILVER);
    Confirm(SILVER);
    // Reads the state afresh at each call, since it changes with the clock. value() throws when
    // there is no running subscription, so this is for the time before the pass lapses.
    const auto info = [&] { return listener.controller->GetSubscriptionInfo(Product(SILVER)).value(); };
    EXPECT_EQ(info().subscribed, StoreFlag::True);
    EXPECT_EQ(info().autoRenewing, StoreFlag::True);
    EXPECT_EQ(info().expireDate.unixSeconds, bought + 7 * DAY);
    EXPECT_EQ(info().cancelDate.unixSeconds, 0);

    Advance(10 * DAY);
    // The first term ended on day 7, so on day 10 the pass is in its second, which runs to day 14.
    // No frame had to run for it: the term is worked out when it is asked for.
    EXPECT_EQ(info().expireDate.unixSeconds, bought + 14 * DAY) << "it renewed";
    EXPECT_EQ(info().subscribed, StoreFlag::True);

    store->CancelSubscription("android.com.thornkeep.silver");
    EXPECT_EQ(info().autoRenewing, StoreFlag::False);
    EXPECT_EQ(info().subscribed, StoreFlag::True) << "a cancelled term runs to its end";
    // The cancel date is the moment of cancelling, not the end of the term; before that it reads
    // 0.
    EXPECT_EQ(info().cancelDate.unixSeconds, bought + 10 * DAY);
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.silver cancelled"));

    // Ten days and four make exactly fourteen, so the pass has lapsed at the very second its term
    // ends and not one later.
    Advance(4 * DAY);
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.silver lapsed"));
    EXPECT_FALSE(Product(SILVER).hasReceipt());
    EXPECT_FALSE(listener.controller->GetSubscriptionInfo(Product(SILVER)));
    EXPECT_FALSE(listener.controller->GetSubscriptionInfo(Product(GEMS))) << "no subscription";
    EXPECT_EQ(Buy(SILVER).size(), 1) << "a lapsed subscription can be bought again";
}

TEST_F(LocalStoreTest, ASubscriptionIsReplacedWithinItsGroup) {
    Start();
    Buy(SILVER);
    Confirm(SILVER);
    // The running subscription comes first and the one to replace it second. The new one passes
    // through the sheet, the delivery and the confirmation like any purchase.
    listener.extensions->GetGooglePlayExtensions()->UpgradeDowngradeSubscription(SILVER, GOLD, "consume");
    Step(3);
    EXPECT_THAT(listener.Take(), ElementsAre(testing::StartsWith("delivered com.thornkeep.gold ")));
    Confirm(GOLD);
    // The old pass gives way at once and keeps its entry as a record, so the two are not in force
    // together.
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.silver replaced", "android.com.thornkeep.gold owned"));
    EXPECT_FALSE(Product(SILVER).hasReceipt());

    // A replacement that the player cancels leaves the running one.
    store->answer = SheetAnswer::Cancel;
    listener.extensions->GetGooglePlayExtensions()->UpgradeDowngradeSubscription(GOLD, SILVER, "consume");
    Step(3);
    // The failure names the product that was asked for, not the one that is still running.
    EXPECT_THAT(listener.Take(), ElementsAre("failed com.thornkeep.silver: Cancelled"));
    EXPECT_THAT(States(), ElementsAre("android.com.thornkeep.silver replaced", "android.com.thornkeep.gold owned"));
}

TEST_F(LocalStoreTest, TheLedgerKeepsWhatIsInForceAndOnlyTheNewestOfTheRest) {
    Start();
    Buy(CASTLE);
    Confirm(CASTLE);
    // Two more than the ledger keeps, so that the oldest settled entries have to go.
    for (std::int64_t purchase = 0; purchase < StoreLedger::MAX_SETTLED + 2; ++purchase) {
        store->AddUnconfirmed("android.com.thornkeep.gems");
        Confirm(GEMS);
    }
    store->AddUnconfirmed("android.com.thornkeep.gems");
    const std::vector<StoreTransaction> ledger = store->Ledger();
    // MAX_SETTLED consumed entries, the owned castle and the gems still waiting. The castle is the
    // oldest entry of all and stays, since what is in force does not count towards the limit.
    ASSERT_EQ(ledger.size(), StoreLedger::MAX_SETTLED + 2);
    EXPECT_EQ(ledger.front().state, LedgerState::Owned);
    EXPECT_EQ(ledger.back().state, LedgerState::Unconfirmed);
    // More ids have been given out than entries are left, so the next number cannot be taken from
    // the ledger's length.
    EXPECT_EQ(ledger.back().id, "TK-001004") << "an id is never given twice";
}

// The layout that the game's subscription reader checks before it reads a product's receipt.
TEST_F(LocalStoreTest, AReceiptNestsThePurchaseAndItsDevelopersPayloadAsJsonText) {
    Start();
    Buy(SILVER);
    const Json receipt = Json::Parse(Product(SILVER).receipt);
    EXPECT_EQ(receipt["Store"].AsString(), "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"].AsString(), listener.deliveries.back().transactionId);
    // The payload is JSON text within JSON, and the purchase is text again within that, so each
    // level has to be parsed by itself.
    const Json purchase = Json::Parse(Json::Parse(receipt["Payload"].AsString())["json"].AsString());
    EXPECT_EQ(purchase["productId"].AsString(), "android.com.thornkeep.silver");
    EXPECT_TRUE(purchase["autoRenewing"].AsBool());
    const Json developerPayload = Json::Parse(purchase["developerPayload"].AsString());
    // The payload is the word given to InitiatePurchase. The two trial flags must be there even
    // when they are false.
    EXPECT_EQ(developerPayload, Json::Parse(R"({"payload": "consume", "is_free_trial": false,
                                                "has_introductory_price_trial": false})"));
    // The outer members must be strings, so the nested parts are not to be written as objects.
    for (const auto& [name, value] : receipt.members())
        EXPECT_TRUE(value.isString()) << name;
}

// A write that fails at any point, as a kill would cut it, loses nothing that the store had taken for done.
TEST_F(LocalStoreTest, TheLedgerKeepsWhatWasDoneWhereverAWriteFails) {
    int failed = 0;
    int finished = 0;
    // Each round lets one more disk operation succeed before the fault, which moves the fault
    // through the opening, the start, the purchases and the confirmation.
    for (int operations = 0; operations < 60; ++operations) {
        const ::TemporaryFolder folder;
        std::vector<std::string> before;
        {
            // Lives in this inner block, so the faults are over before the ledger is read again
            // below.
            FaultyDisk disk;
            const auto count = [&] { failed += disk.failureCount() > 0; };
            ledgerFolder = folder.path();
            // Set before the store is opened, so that the opening can be hit as well. The fault
            // strikes once, and the store must carry on with a disk that works again.
            disk.FailAfter(operations, FaultyDisk::Fault::IoError, FaultyDisk::Lasting::Once);
            try {
                Restart();
                Start();
                Buy(GEMS);
                // A fault may have kept the store from starting or the purchase from being
                // delivered, and then there is nothing to confirm.
                if (listener.controller && !listener.deliveries.empty())
                    Confirm(GEMS);
                Buy(GEMS);
                // What the store believes to be done. It stays empty if an exception came first,
                // and then the ledger must turn out empty too.
                before = States();
            } catch (const StorageError&) {
                // The ledger could not be opened or read; nothing was done.
            }
            // Closes the ledger while the faulty disk is still in place, before the faults are
            // counted and before a new store opens the folder.
            store.reset();
            count();
        }
        // Two entries mean that the first pouch was settled and the second bought, the full course
        // of a round.
        finished += before.size() == 2;
        log.TakeWarnings();
        Restart();
        // The new store knows just what is on the disk, so equal states show that memory and
        // ledger did not part.
        EXPECT_EQ(States(), before) << operations;
        // A controller or delivery left from this round would mislead the check before Confirm in
        // the next one.
        listener = {};
    }
    // Both counts guard the test itself: enough rounds must have met a fault, and enough must have
    // run to the end, or the comparisons would prove little.
    EXPECT_GT(failed, 20) << "the faults missed the ledger";
    EXPECT_GT(finished, 5) << failed;
}

} // namespace
