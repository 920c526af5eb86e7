#include "shop/iap/IAPManager.h"

#include <fstream>

#include "content/text/LocalizationManager.h"
#include "framework/game/GameManager.h"
#include "playtest/StoredSave.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/models/UserModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogPanel.h"

using namespace testing;

namespace {

constexpr const char* GEMS = "org.thornkeep.game.gems";
constexpr const char* CHEST = "org.thornkeep.game.chest";

/// Two bundles of the main game, a pouch of 100 gems and a chest of 40, and a store that sells both.
class IAPManagerTest : public GameTest {
protected:
    IAPManagerTest() {
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}, "restoreTransactionsCooldown": 60})");
        SetConfig("iap_bundles/Test", R"({"bundles": [
            {"name": "Gems", "type": "Consumable", "androidProductId": "gems", "webProductId": "web_gems",
             "realMoneyValue": 499,
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]},
            {"name": "Chest", "type": "Consumable", "androidProductId": "chest", "realMoneyValue": 99,
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 40}]}]})");
        files["data/store/catalog.json"] =
            R"({"currency": "USD", "products": {"org.thornkeep.game.gems": {"title": "Gems", "price": 4.99},
                                               "org.thornkeep.game.chest": {"title": "Chest", "price": 0.99}}})";
    }

    void LaunchWithStore(::Action beforeStart = {}) {
        Launch([this, beforeStart] {
            local().store.answer = SheetAnswer::Buy;
            if (beforeStart)
                beforeStart();
        });
        game().WaitUntil([] { return IAPPlatformManager::instance().initialized(); }, 5);
    }

    static IAPManager& iap() { return IAPManager::instance(); }
    static double Gems() { return ResourceManager::instance().GetResourceAmount("Premium"); }

    /// Buys and waits until the purchase has ended; answers how often the callback ran.
    int Buy(const std::string& bundleName, std::shared_ptr<IShopItemConfig> shopItem = nullptr) {
        auto calls = std::make_shared<int>(0);
        iap().Purchase(bundleName, "Test", [calls](const IAPPurchase&) { ++*calls; }, std::move(shopItem));
        game().WaitUntil([] { return !iap().HasPendingPurchase(); }, 10);
        game().Wait(0.5);
        return *calls;
    }

    /// The states of the store's transactions of the product, oldest first.
    std::vector<std::string> Ledger(const std::string& productId) {
        std::vector<std::string> states;
        for (const StoreTransaction& transaction : local().store.Ledger())
            if (transaction.productId == productId)
                states.emplace_back(GetLedgerStateName(transaction.state));
        return states;
    }

    /// Runs the queued deliveries to their end.
    void DeliverQueued() {
        game().WaitUntil([] { return iap().pendingProvisionQueue.empty() && !iap().HasPendingPurchase(); }, 10);
        game().Wait(0.5);
    }

    static std::shared_ptr<UserModel> StoredUser() { return UserModel::Deserialize(StoredSave::Read()); }

    /// The texts on the screen.
    std::string Screen() {
        output.str("");
        game().Run("texts");
        return output.str();
    }

    /// A sale of the pouch that grants 250 gems in place of its 100.
    static std::shared_ptr<IAPConverterShopItemConfig> GemSale() {
        auto sale = std::make_shared<IAPConverterShopItemConfig>();
        sale->name = "GemSale";
        sale->overrideIAPBundleName = "Gems";
        sale->AddIAPFillerReward(std::make_shared<ResourceReward>("Premium", 250));
        return sale;
    }
};

TEST_F(IAPManagerTest, APurchaseIsGrantedBookedSavedAndThenConfirmed) {
    LaunchWithStore();
    const double before = Gems();

    EXPECT_EQ(Buy("Gems"), 1);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    const auto stored = StoredUser();
    EXPECT_EQ(stored->counters["IAPPurchase_Gems"], 1);
    EXPECT_EQ(stored->counters["RealMoneySpent"], 499);
    EXPECT_TRUE(stored->flags["isPayer"]);
    EXPECT_EQ(stored->resources["Premium"], before + 100);
    EXPECT_THAT(*stored->grantedTransactionIds, ElementsAre(local().store.Ledger().back().id));
    EXPECT_TRUE(stored->pendingPurchaseProductId.empty());
    EXPECT_TRUE(!stored->iapPurchaseRecords || stored->iapPurchaseRecords->empty());
}

// The web store knows a product by its web id; it sells what the catalog lists, and the fine print has an address.
TEST_F(IAPManagerTest, TheWebBuildPricesAndSellsItsProductsByTheirWebIds) {
    options.game.platform = Platform::Web;
    SetConfig("SubscriptionsConfig", R"({"subscriptions": [], "androidManageSubscriptionsUrl": "https://play.example",
                                         "webManageSubscriptionsUrl": "https://web.example/subscriptions"})");
    LaunchWithStore();
    const double before = Gems();

    EXPECT_EQ(iap().QueryPurchase("Gems"), std::nullopt);
    ASSERT_NE(iap().GetProduct("web_gems"), nullptr);
    EXPECT_EQ(iap().GetProduct("web_gems")->localizedPriceString, "$4.99");
    EXPECT_EQ(Buy("Gems"), 1);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger("web_gems"), ElementsAre("consumed"));
    EXPECT_EQ(SubscriptionManager::instance().GetManageSubscriptionsUrl(), "https://web.example/subscriptions");
}

TEST_F(IAPManagerTest, ARefusedOrCancelledPurchaseGrantsNothingAndFreesTheSlot) {
    LaunchWithStore([this] { local().store.answer = SheetAnswer::Cancel; });
    const double before = Gems();

    iap().Purchase("Unknown", "Test", {});
    EXPECT_THAT(log.TakeWarnings(), Contains("Bundle config not found"));
    iap().Purchase("Gems", "Test", [](const IAPPurchase&) { ADD_FAILURE() << "called back"; });
    iap().Purchase("Chest", "Test", [](const IAPPurchase&) { ADD_FAILURE() << "called back"; });
    EXPECT_THAT(log.TakeWarnings(), Contains("Pending purchase in progress"));
    game().WaitUntil([] { return !iap().HasPendingPurchase(); }, 10);

    EXPECT_EQ(Gems(), before);
    EXPECT_THAT(Ledger(CHEST), IsEmpty());
    EXPECT_TRUE(UserManager::instance().GetPendingPurchaseProductId().empty());
    EXPECT_THAT(*UserManager::instance().GetUser(GameMode::Default)->iapPurchaseRecords, IsEmpty());
    local().store.answer = SheetAnswer::Buy;
    EXPECT_EQ(Buy("Chest"), 1);
    EXPECT_EQ(Gems(), before + 40);
}

// A sale that rotated away by the time the payment arrives still pays what the player bought.
TEST_F(IAPManagerTest, ALateDeliveryPaysTheItemRecordedWhenThePurchaseStarted) {
    LaunchWithStore([this] { local().store.answer = SheetAnswer::Later; });
    const double before = Gems();

    EXPECT_EQ(Buy("Gems", GemSale()), 0);
    EXPECT_EQ(Gems(), before);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("deferred"));

    LaunchWithStore();
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 250);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    EXPECT_EQ(StoredUser()->counters["IAPPurchase_Gems"], 1);
    EXPECT_TRUE(StoredUser()->iapPurchaseRecords->empty());
}

// A purchase killed while the store's sheet is up leaves its record in the save, and the store never heard of it.
TEST_F(IAPManagerTest, ARecordLeftByAPurchaseThatNeverReachedTheStorePaysNothing) {
    LaunchWithStore([this] { local().store.answer.reset(); });
    const double before = Gems();
    iap().Purchase("Gems", "Test", {}, GemSale());
    game().Wait(0.5);
    ASSERT_TRUE(local().store.sheet());
    ASSERT_TRUE(StoredUser()->iapPurchaseRecords->contains(GEMS)) << "the record is saved before the sheet opens";
    Kill();

    // The pouch bought on another device pays what the pouch sells for, not the sale that was never bought.
    LaunchWithStore([this] { local().store.AddUnconfirmed(GEMS); });
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    // A record of an older save, without a key, pays nothing either.
    LaunchWithStore([this] {
        StoredSave::Write(R"({"iapPurchaseRecords": {"org.thornkeep.game.gems": {"productId": "org.thornkeep.game.gems",
            "bundleName": "Gems", "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 900}]}}})");
        local().store.AddUnconfirmed(GEMS);
    });
    const double older = Gems();
    DeliverQueued();
    EXPECT_EQ(Gems(), older + 100);
}

TEST_F(IAPManagerTest, ThePlayerIsToldWhatTheStoreDidWithThePaymentAndWhyAPackCannotBeBought) {
    LaunchWithStore();
    const std::pair<SheetAnswer, const char*> answers[] = {{SheetAnswer::Fail, "The store declined the payment"},
                                                           {SheetAnswer::Cancel, nullptr},
                                                           {SheetAnswer::Later, "still waiting"}};
    for (const auto& [answer, told] : answers) {
        local().store.answer = answer;
        EXPECT_EQ(Buy("Gems"), 0);
        if (told) {
            EXPECT_THAT(Screen(), HasSubstr(told));
            game().Tap("AcceptButton");
            game().Wait(0.5);
        }
        EXPECT_THAT(Screen(), Not(HasSubstr("Payment"))) << "a cancel needs no word";
    }

    // A second tap on the pack whose payment waits is refused before the store's sheet opens.
    EXPECT_EQ(iap().QueryPurchase("Gems")->key, "PaymentPending");
    EXPECT_FALSE(iap().QueryPurchase("Chest"));
    local().store.answer = SheetAnswer::Buy;
    EXPECT_EQ(Buy("Gems"), 0);
    EXPECT_THAT(Screen(), HasSubstr("still waiting"));
    EXPECT_THAT(Ledger(GEMS), ElementsAre("deferred"));
    game().Tap("AcceptButton");

    // With a ledger that cannot be read the store never comes up: no pack has a price, and none can be bought.
    Kill();
    std::ofstream(options.game.dataFolder / LocalStore::LEDGER_FILE, std::ios::trunc) << "not a ledger";
    Launch([this] { local().store.answer = SheetAnswer::Buy; });
    EXPECT_EQ(iap().GetFormattedProductPrice("Chest"), "");
    EXPECT_EQ(iap().QueryPurchase("Chest")->key, "StoreUnavailable");
    EXPECT_EQ(Buy("Chest"), 0);
    EXPECT_THAT(Screen(), HasSubstr("The store can't sell this purchase right now"));
    log.TakeWarnings();
}

TEST_F(IAPManagerTest, ATransactionIsGrantedOnceHoweverOftenItIsDelivered) {
    LaunchWithStore([this] { local().store.lostConfirmations = 1; });
    const double before = Gems();
    EXPECT_EQ(Buy("Gems"), 1);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("unconfirmed"));

    // The store delivers it again when asked to restore, and at the next start: each time it is only confirmed.
    local().store.lostConfirmations = 1;
    iap().RestoreTransactions({});
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 100);
    LaunchWithStore();
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    EXPECT_EQ(StoredUser()->counters["IAPPurchase_Gems"], 1);

    // Two transactions of one product, paid elsewhere, are two grants.
    LaunchWithStore([this] {
        local().store.AddUnconfirmed(GEMS);
        local().store.AddUnconfirmed(GEMS);
    });
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 300);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed", "consumed", "consumed"));
}

TEST_F(IAPManagerTest, QueuedDeliveriesAreGrantedOneByOneAndAnnouncedOnce) {
    LaunchWithStore([this] {
        local().store.AddUnconfirmed(GEMS);
        local().store.AddUnconfirmed(CHEST);
        local().store.AddUnconfirmed(CHEST);
    });
    const double before = Gems();
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 180);
    EXPECT_THAT(Ledger(CHEST), ElementsAre("consumed", "consumed"));
    EXPECT_EQ(StoredUser()->counters["IAPPurchase_Chest"], 2);
    EXPECT_EQ(StoredUser()->counters["RealMoneySpent"], 499 + 2 * 99);
}

TEST_F(IAPManagerTest, PurchasesAreSaidToBeOnTheirWayBeforeTheyAreSaidToHaveArrived) {
    LaunchWithStore([this] {
        local().store.AddUnconfirmed(GEMS);
        local().store.AddUnconfirmed(CHEST);
    });
    DeliverQueued();
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string onTheirWay = texts.GetText("AlertMessage_ProcessingPurchases");
    const std::string arrived = texts.GetText("AlertMessage_PurchasesProcessed");
    EXPECT_THAT(Screen(), AllOf(HasSubstr(onTheirWay), Not(HasSubstr(arrived))));
    game().Tap("AcceptButton");
    game().Wait(1);
    EXPECT_THAT(Screen(), AllOf(HasSubstr(arrived), Not(HasSubstr(onTheirWay))));
    // A tap beside it does not pass over what its button opens.
    ::Ref(game().scene().FindComponent<DialogPanel>())->OnBackgroundClick();
    game().Wait(1);
    EXPECT_THAT(Screen(), HasSubstr(arrived));
    game().Tap("AcceptButton");
    game().Wait(1);
    EXPECT_THAT(Screen(), AllOf(Not(HasSubstr(arrived)), Not(HasSubstr(onTheirWay))));
    // Then what they brought is opened in front of the player, as a purchase delivered at once is: all of the batch.
    const auto* reveal = game().scene().FindComponent<RewardsConfirmDialog>();
    ASSERT_TRUE(reveal) << "what came is shown";
    double shown = 0;
    for (const auto& reward : reveal->rewards())
        if (const auto* gems = dynamic_cast<const ResourceReward*>(reward.get()))
            shown += gems->resourceName == "Premium" ? gems->amount : 0;
    EXPECT_EQ(shown, 140);
}

// Held, such a delivery would refuse every later purchase.
TEST_F(IAPManagerTest, ADeliveryOfAnUnknownProductEndsAsAFailure) {
    LaunchWithStore();
    iap().pendingProvisionQueue.push_back({.productId = "org.thornkeep.game.unknown", .context = "Test"});
    DeliverQueued();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("org.thornkeep.game.unknown")));
    EXPECT_FALSE(iap().HasPendingPurchase());
    EXPECT_EQ(Buy("Chest"), 1);
}

TEST_F(IAPManagerTest, AGrantThatCannotBeSavedStaysUnconfirmedAndIsGrantedAfterTheRestart) {
    LaunchWithStore();
    const double before = Gems();
    local().backend.Fail("UpdateUserData", BackendErrorCode::ServiceUnavailable, 100);
    EXPECT_EQ(Buy("Gems"), 0);
    EXPECT_FALSE(iap().HasPendingPurchase());
    EXPECT_THAT(Ledger(GEMS), ElementsAre("unconfirmed"));
    log.TakeErrors();
    log.TakeWarnings();

    local().backend.Fail("UpdateUserData", BackendErrorCode::ServiceUnavailable, 0);
    LaunchWithStore();
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
}

// A grant that arrives while the game restarts cannot be saved yet: its save waits in the queue with the confirmation,
// and the next purchase need not wait for it.
TEST_F(IAPManagerTest, AGrantWhoseSaveIsRefusedIsConfirmedByTheQueuedSave) {
    LaunchWithStore();
    const double before = Gems();
    int calls = 0;
    GameManager& manager = GameManager::instance();
    manager.StartRoutine(manager.SoftRestart());
    iap().Purchase("Gems", "Test", [&](const IAPPurchase&) { ++calls; });
    game().WaitUntil([] { return !iap().HasPendingPurchase(); }, 10);
    EXPECT_FALSE(GameManager::IsReady());
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("unconfirmed"));

    game().WaitUntil([&] { return calls > 0; }, 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    EXPECT_EQ(StoredUser()->resources["Premium"], before + 100);
}

/// The local store, which stops listing what it has sold: the confirmation of the sale fails for want of the product.
class ForgetfulStore : public IStoreController, public IStoreExtensionProvider {
public:
    explicit ForgetfulStore(LocalStore& store) : m_store(store) {}

    const std::vector<StoreProduct>& products() const override { return m_sold ? m_none : m_store.products(); }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override {
        m_store.InitiatePurchase(productId, payload);
        m_sold = true;
    }
    void ConfirmPendingPurchase(const StoreProduct& product, const std::string& transactionId) override {
        m_store.ConfirmPendingPurchase(product, transactionId);
    }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product) const override {
        return m_store.GetSubscriptionInfo(product);
    }
    IGooglePlayStoreExtensions* GetGooglePlayExtensions() override { return m_store.GetGooglePlayExtensions(); }

private:
    LocalStore& m_store;
    bool m_sold = false;
    const std::vector<StoreProduct> m_none;
};

// The rewards were granted and saved before the store was asked: the player keeps them and is told, and the store,
// which still holds the payment as unconfirmed, delivers it again at the next start, where it is only confirmed.
TEST_F(IAPManagerTest, AConfirmationThatFailsKeepsTheGrantTellsThePlayerAndIsSettledAtTheNextStart) {
    LaunchWithStore();
    ForgetfulStore store(local().store);
    IAPPlatformManager::instance().OnInitialized(store, store);
    const double before = Gems();

    EXPECT_EQ(Buy("Gems"), 1);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(log.TakeErrors(), Contains("ConsumeFailure: Failed to get product definition."));
    EXPECT_THAT(Screen(), HasSubstr("the store did not hear back: Failed to get product definition."));
    EXPECT_FALSE(iap().HasPendingPurchase());
    EXPECT_TRUE(UserManager::instance().GetPendingPurchaseProductId().empty());
    EXPECT_THAT(Ledger(GEMS), ElementsAre("unconfirmed"));
    EXPECT_EQ(StoredUser()->resources["Premium"], before + 100);
    game().Tap("AcceptButton");
    log.TakeWarnings();

    LaunchWithStore();
    DeliverQueued();
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_THAT(Ledger(GEMS), ElementsAre("consumed"));
    EXPECT_EQ(StoredUser()->counters["IAPPurchase_Gems"], 1);
}

TEST_F(IAPManagerTest, ARestoreWithinItsCooldownIsAnsweredNoAtOnce) {
    LaunchWithStore();
    std::vector<bool> answers;
    iap().RestoreTransactions([&](bool restored) { answers.push_back(restored); });
    iap().RestoreTransactions([&](bool restored) { answers.push_back(restored); });
    EXPECT_THAT(answers, ElementsAre(false));
    game().Wait(1);
    EXPECT_THAT(answers, ElementsAre(false, true));
    game().Wait(60);
    iap().RestoreTransactions([&](bool restored) { answers.push_back(restored); });
    game().Wait(1);
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(IAPManagerTest, TheMoneySpentIsWorkedOutFromTheBundleCountersOfAnOlderSave) {
    LaunchWithStore([] { StoredSave::Write(R"({"counters": {"IAPPurchase_Gems": 2, "IAPPurchase_Chest": 1}})"); });
    EXPECT_EQ(iap().GetRealMoneySpentCounter(GameMode::Default), 2 * 499 + 99);
    // With no event played there is no event's count to write.
    EXPECT_THAT(log.TakeWarnings(), Not(Contains(HasSubstr("Cannot set counter"))));
}

} // namespace
