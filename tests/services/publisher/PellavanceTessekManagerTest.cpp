/*
 * Drives the web store client against a local backend and store page, and records the events it
 * raises. Product data is requested explicitly, and the answer, good or bad, is what marks the
 * client as initialized. Purchases and the list of undelivered ones go through the same client and
 * are reported by events, so a Recorder has to be listening before the requests are made.
 */
#include "services/publisher/PellavanceTessekManager.h"
#include "platform/publisher/LocalWebStorePage.h"
#include "services/publisher/PellavanceManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::Field;

namespace {

// The middle record's price is text that is no number, so it cannot convert and must drop out
// without taking its neighbours along.
constexpr const char* PRODUCTS = R"({"items": [
    {"identifier": "web_a", "name": "A", "id": 1, "game_id": 9, "price": 100, "tags": ["gems"]},
    {"identifier": "web_broken", "name": "Broken", "price": "a lot"},
    {"identifier": "web_b", "name": "B", "id": 2, "game_id": 9, "price": 900}]})";

using Store = PellavanceTessekManager;
using Products = std::vector<PellavanceProduct>;

std::vector<std::string> Identifiers(const Products& products) {
    std::vector<std::string> identifiers;
    for (const PellavanceProduct& product : products)
        identifiers.push_back(product.identifier);
    return identifiers;
}

/// Writes down the store client's events as they come: the lists, and the texts of the others.
struct Recorder : Tracked {
    // Both kinds of failure go into told as they are, and a successful purchase gets a "+" in
    // front, so one list shows the order of outcomes. A success that carries an empty text reads
    // as "+".
    Recorder() {
        Listen(Store::productListReceivedEvent, [this](const Products& list) { received.push_back(list); });
        Listen(Store::productListRequestFailedEvent, [this](const std::string& text) { told.push_back(text); });
        Listen(Store::purchaseSuccessfulEvent, [this](const std::string& text) { told.push_back("+" + text); });
        Listen(Store::purchaseFailedEvent, [this](const std::string& text) { told.push_back(text); });
        Listen(Store::unusedProductListReceivedEvent, [this](const Products& list) { unused.push_back(list); });
    }

    std::vector<Products> received;
    std::vector<Products> unused;
    std::vector<std::string> told;
};

/// The web build, whose store sells two products.
class PellavanceTessekManagerTest : public GameTest {
protected:
    PellavanceTessekManagerTest() { options.game.platform = Platform::Web; }

    void Start(const char* products = PRODUCTS) {
        // The products are set in the callback passed to Launch because the local backend belongs
        // to the launched game.
        Launch([this, products] { local().backend.webProducts = Json::Parse(products)["items"]; });
    }

    static Store& store() { return Store::instance(); }
};

TEST_F(PellavanceTessekManagerTest, TheWebStoreSellsItsProductsAndListsWhatWasBoughtButNotDelivered) {
    Start();
    Recorder heard;
    store().StartRoutine(store().Initialize());
    game().Wait(2);
    EXPECT_TRUE(store().IsWebStoreLoaded());
    // A loaded store page is not enough: until RequestProductData is answered the client is
    // uninitialized and finds no product by its identifier.
    EXPECT_FALSE(store().initialized()) << "until the product list is answered";
    EXPECT_EQ(store().GetPellavanceProductWithId("web_a"), std::nullopt);

    store().RequestProductData();
    game().Wait(1);
    EXPECT_TRUE(store().initialized());
    ASSERT_EQ(heard.received.size(), 1);
    EXPECT_THAT(Identifiers(heard.received[0]), ElementsAre("web_a", "web_b"))
        << "a record that does not convert is left out";
    EXPECT_EQ(store().GetPellavanceProductWithId("web_b")->price, 900);
    EXPECT_EQ(store().GetPellavanceProductWithId("web_c"), std::nullopt);

    // The page's answer is switched between the calls: web_b is bought, web_a cancelled,
    // web_unknown refused even though the page would buy, and web_a then bought. That gives "+",
    // two failures and "+".
    store().PurchaseProduct("web_b");
    local().webStorePage.answer = LocalWebStorePage::Answer::Cancel;
    store().PurchaseProduct("web_a");
    local().webStorePage.answer = LocalWebStorePage::Answer::Buy;
    store().PurchaseProduct("web_unknown");
    store().PurchaseProduct("web_a");
    game().Wait(1);
    EXPECT_THAT(heard.told, ElementsAre("+", Store::PURCHASE_FAILED, Store::PURCHASE_FAILED, "+"));

    // Bought before the store stopped selling it: nothing the game could deliver.
    const BackendStore::AccountId account = local().backend.account().value();
    local().backend.store().Transact([&] { local().backend.store().AddWebPurchase(account, "web_withdrawn"); });
    store().RequestUnusedProductData();
    game().Wait(1);
    ASSERT_EQ(heard.unused.size(), 1);
    // The two delivered-to-be items come in order of purchase, web_b before web_a. The withdrawn
    // one, though recorded for the account, matches no product on sale and is left out.
    EXPECT_THAT(Identifiers(heard.unused[0]), ElementsAre("web_b", "web_a"));
}

TEST_F(PellavanceTessekManagerTest, OnTheWebTheBridgeTooCanTellThatTheStoreHasLoaded) {
    for (const Platform platform : {Platform::Web, Platform::Android}) {
        options.game.platform = platform;
        // Initialize is not started by this test, so the loaded state has to come by another way;
        // the Android run shows that this way is open to the web build alone.
        Launch([this] { local().webStorePage.loadFrames = LocalBackend::ALWAYS; });
        game().Wait(2);
        EXPECT_EQ(store().IsWebStoreLoaded(), platform == Platform::Web) << GetPlatformName(platform);
    }
}

TEST_F(PellavanceTessekManagerTest, AListThatCannotBeHadIsReportedAndStillCountsAsAnswered) {
    struct Case {
        const char* what;
        const char* products;
        bool refused;
    };
    const Case cases[] = {
        {"no record converts", R"({"items": [{"price": []}]})", false},
        {"an answer without items", R"({"products": []})", false},
        {"the backend refuses", PRODUCTS, true},
    };
    // In all three cases the failure is announced, no list event is raised, and initialized still
    // becomes true, so code waiting for the answer does not wait forever.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Start(test.products);
        Recorder heard;
        if (test.refused)
            local().backend.Fail("ExecuteCloudScript", BackendErrorCode::ServiceUnavailable, 2);
        store().StartRoutine(store().Initialize());
        store().RequestProductData();
        // This request fails or comes back empty without an event of its own, which is why told
        // holds a single entry although two requests were made.
        store().RequestUnusedProductData();
        game().Wait(2);
        EXPECT_THAT(heard.told, ElementsAre(Store::PRODUCTS_FAILED));
        EXPECT_TRUE(heard.received.empty());
        EXPECT_TRUE(heard.unused.empty());
        EXPECT_TRUE(store().initialized());
        // With no products held, even the identifier that a default product would have finds
        // nothing.
        EXPECT_EQ(store().GetPellavanceProductWithId(""), std::nullopt);
    }
}

TEST_F(PellavanceTessekManagerTest, TheParametersNameThePlayerUnlessAGuestPlays) {
    Launch();
    const std::int64_t gameId = PellavanceManager::instance().gameId();
    // The caller's entries are merged with gameId. As a guest there is neither kid nor token;
    // after SignIn(7, ...) both appear, the token taken from the signed-in account.
    EXPECT_EQ(store().GetCloudScriptParameters(Json::MakeObject({{"extra", 1}})),
              Json::MakeObject({{"gameId", gameId}, {"extra", 1}}));
    local().publisher.SignIn(7, "Ann");
    game().Wait(1);
    EXPECT_EQ(store().GetCloudScriptParameters(),
              Json::MakeObject({{"gameId", gameId}, {"kid", 7}, {"token", local().publisher.GetAccount().authToken}}));
}

TEST_F(PellavanceTessekManagerTest, InTheEditorTheStoreAnswersItself) {
    options.game.platform = Platform::Editor;
    Launch();
    Recorder heard;
    store().RequestProductData();
    store().PurchaseProduct("web_a");
    // No Wait comes before these checks: in the editor the events are raised within the calls
    // themselves, with an empty list and an unconditional purchase.
    EXPECT_THAT(heard.received, ElementsAre(Products{}));
    EXPECT_THAT(heard.told, ElementsAre("+"));
    store().RequestUnusedProductData();
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("PlayFab is disabled, not getting unused web products."));
}

} // namespace
