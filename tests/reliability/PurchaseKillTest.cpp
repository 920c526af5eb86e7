// The process dies by SIGKILL at random moments of a real-money purchase of each kind of product; the store's ledger
// and the save must agree afterwards: what the store was paid for was granted once, and nothing granted stays
// unconfirmed.
#include <set>

#include "framework/game/GameManager.h"
#include "reliability/Victim.h"
#include "shop/iap/IAPManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

namespace {

/// What is bought, by the store's id: each kind of product that the store sells.
struct Product {
    const char* bundle;
    const char* storeId;
    /// What a grant adds to the player's gems: the pouch's, the castle's, or a subscription's first day.
    double premium;
};
constexpr Product GEMS{"Gems", "org.thornkeep.game.gems", 100};
constexpr Product CASTLE{"Castle", "org.thornkeep.game.castle", 7};
constexpr Product SOLO{"Solo", "org.thornkeep.game.solo", 5};
constexpr Product SILVER{"Silver", "org.thornkeep.game.silver", 5};
constexpr Product GOLD{"Gold", "org.thornkeep.game.gold", 5};
constexpr Product PRODUCTS[] = {GEMS, CASTLE, SOLO, SILVER, GOLD};

/// The purchase of a round.
enum class Kind {
    Consumable,
    /// Kept for ever, so bought on another device and delivered at the start.
    NonConsumable,
    Subscription,
    /// A subscription of the group in place of the one that runs.
    Replacement,
    Count
};

/// Where the purchase has got to when the kill may come.
enum class Moment {
    /// The sheet is up, or its answer on its way.
    Asked,
    /// The store has paid: the transaction waits for the game.
    Paid,
    /// Granted in memory, and being saved.
    Granted,
    /// Saved, and the store lost the confirmation, as a kill before it would.
    Saved,
    Count
};

/// Of the victim's frames, for the purchase to get to its moment.
constexpr long MOST_FRAMES = 900;

bool HasTransactionIn(LocalStore& store, LedgerState state) {
    const auto ledger = store.Ledger();
    return std::ranges::any_of(ledger, [&](const StoreTransaction& transaction) { return transaction.state == state; });
}

int Granted(const Product& product) {
    return UserManager::instance().GetCounter(std::string("IAPPurchase_") + product.bundle);
}

class PurchaseKillTest : public GameTest {
protected:
    PurchaseKillTest() {
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Kill": false}})");
        SetConfig("iap_bundles/Kill", R"({"bundles": [
            {"name": "Gems", "type": "Consumable", "androidProductId": "gems", "realMoneyValue": 499,
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]},
            {"name": "Castle", "type": "NonConsumable", "androidProductId": "castle", "realMoneyValue": 999,
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 7}]},
            {"name": "Solo", "type": "Subscription", "androidProductId": "solo", "realMoneyValue": 99,
             "rewards": [{"$type": "SubscriptionReward", "name": "Solo"}]},
            {"name": "Silver", "type": "Subscription", "androidProductId": "silver", "realMoneyValue": 199,
             "rewards": [{"$type": "SubscriptionReward", "name": "Silver"}]},
            {"name": "Gold", "type": "Subscription", "androidProductId": "gold", "realMoneyValue": 299,
             "rewards": [{"$type": "SubscriptionReward", "name": "Gold"}]}]})");
        // Terms of one day of one period each, so that each can be bought again at once, and none renews meanwhile.
        SetConfig("SubscriptionsConfig", R"({"subscriptions": [
            {"name": "Solo", "shopItemConfigName": "Solo", "duration": 86400, "collectionPeriod": 86400,
             "periodicRewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]},
            {"name": "Silver", "subscriptionGroup": "Tier", "shopItemConfigName": "Silver", "duration": 86400,
             "collectionPeriod": 86400,
             "periodicRewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]},
            {"name": "Gold", "subscriptionGroup": "Tier", "shopItemConfigName": "Gold", "duration": 86400,
             "collectionPeriod": 86400,
             "periodicRewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]}]})");
        files["data/store/catalog.json"] = R"({"products": {"org.thornkeep.game.gems": {"price": 4.99},
            "org.thornkeep.game.castle": {"price": 9.99}, "org.thornkeep.game.solo": {"price": 0.99, "term": 86400},
            "org.thornkeep.game.silver": {"price": 1.99, "term": 86400},
            "org.thornkeep.game.gold": {"price": 2.99, "term": 86400}}})";
    }

    /// Buys the round's product, and plays on until it is killed.
    void BeVictim(Kind kind, Moment moment, int latencyFrames) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch([&] {
                LocalStore& store = local().store;
                store.answer = SheetAnswer::Buy;
                store.latencyFrames = latencyFrames;
                store.lostConfirmations = moment == Moment::Saved ? LocalStore::ALWAYS : 0;
                // Bought on another device: the store delivers it as it comes up.
                if (kind == Kind::NonConsumable)
                    store.AddUnconfirmed(CASTLE.storeId);
            });
            IAPManager& iap = IAPManager::instance();
            const SubscriptionManager& subscriptions = SubscriptionManager::instance();
            const Product* bought = nullptr;
            for (int frame = 0; log.errors.empty(); ++frame) {
                const bool idle = GameManager::IsReady() && iap.initialized() && !iap.HasPendingPurchase() &&
                                  iap.pendingProvisionQueue.empty();
                if (!bought && kind == Kind::NonConsumable) {
                    bought = &CASTLE;
                } else if (!bought && idle) {
                    const auto running = subscriptions.GetActiveSubscriptionConfigForGroup("Tier");
                    const Product& product = kind == Kind::Consumable     ? GEMS
                                             : kind == Kind::Subscription ? SOLO
                                             : !running                   ? SILVER
                                             : running->name == "Silver"  ? GOLD
                                                                          : SILVER;
                    iap.Purchase(product.bundle, "Kill", {});
                    // With none of the group running yet, the first of it is bought plainly, and then replaced.
                    if (kind != Kind::Replacement || running)
                        bought = &product;
                }
                const bool grantedNow = bought && Granted(*bought) > m_granted[bought->bundle];
                const bool reached = moment == Moment::Asked ? bought != nullptr
                                     : moment == Moment::Paid
                                         ? bought && HasTransactionIn(local().store, LedgerState::Unconfirmed)
                                     : moment == Moment::Granted ? grantedNow
                                                                 : grantedNow && idle;
                // A purchase that never gets there is killed all the same, and the round fails.
                report->gaveUp = report->gaveUp || (!reached && frame > MOST_FRAMES);
                report->atMoment = report->atMoment || reached || report->gaveUp;
                game().Wait(Playtest::FRAME);
                report->now = game().clock().UnixTime();
                report->turns = frame;
            }
        });
    }

    /// False when the victim ended in any other way.
    bool PlayAndKill(Kind kind, Moment moment) {
        const int latencyFrames = m_random.Range(1, 40);
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(kind, moment, latencyFrames); }, m_random, 30'000);
        options.now = std::max<double>(options.now, report->now);
        return killed;
    }

    /// Launches, lets every delivery be granted or confirmed, and compares the ledger with the save: every
    /// transaction that the store was paid for is granted once, a subscription with one term and one first day, and
    /// of a group only the subscription that the store holds runs.
    void ExpectLedgerAndSaveAgree() {
        Launch();
        IAPManager& iap = IAPManager::instance();
        game().WaitUntil(
            [&] { return iap.initialized() && iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 20);
        game().Wait(1);

        std::set<std::string> paid;
        StringMap<int> paidOf;
        std::string heldOfTier;
        for (const StoreTransaction& transaction : local().store.Ledger()) {
            EXPECT_NE(transaction.state, LedgerState::Unconfirmed) << transaction.id << " stays unconfirmed";
            paid.insert(transaction.id);
            ++paidOf[transaction.productId];
            if (transaction.inForce() &&
                (transaction.productId == SILVER.storeId || transaction.productId == GOLD.storeId))
                heldOfTier = transaction.productId;
        }
        const auto user = UserManager::instance().GetUser(GameMode::Default);
        const std::vector<std::string> granted = user->grantedTransactionIds.value_or(std::vector<std::string>{});
        EXPECT_EQ(std::set<std::string>(granted.begin(), granted.end()), paid);
        EXPECT_EQ(granted.size(), paid.size()) << "a transaction was granted twice";
        double premium = 0;
        for (const Product& product : PRODUCTS) {
            EXPECT_EQ(Granted(product), paidOf[product.storeId]) << product.bundle << " was not granted once a payment";
            premium += product.premium * paidOf[product.storeId];
            m_granted[product.bundle] = Granted(product);
        }
        EXPECT_EQ(user->resources["Premium"] - m_premiumAtStart, premium) << "a first day was paid twice, or not";
        const auto running = SubscriptionManager::instance().GetActiveSubscriptionConfigForGroup("Tier");
        EXPECT_EQ(running ? running->GetProductId() : "", heldOfTier);
        EXPECT_FALSE(user->subscriptions.contains("Silver") && user->subscriptions.contains("Gold"));
        m_paid = std::ssize(paid);
        Kill();
    }

    SharedReport<VictimProgress> report;
    double m_premiumAtStart = 0;
    std::ptrdiff_t m_paid = 0;
    /// What the last check found granted, by bundle.
    StringMap<int> m_granted;

private:
    Random m_random{11};
};

TEST_F(PurchaseKillTest, EveryPaidTransactionIsGrantedOnceAndNothingGrantedStaysUnconfirmed) {
    Launch();
    m_premiumAtStart = UserManager::instance().GetUser(GameMode::Default)->resources["Premium"];
    Kill();
    for (int round = 0; round < (IsLongRun() ? 100 : 16); ++round) {
        const Kind kind = Kind(round % int(Kind::Count));
        const Moment moment = Moment(round / int(Kind::Count) % int(Moment::Count));
        SCOPED_TRACE(fmt::format("round {}: kind {}, moment {}", round, int(kind), int(moment)));
        ASSERT_TRUE(PlayAndKill(kind, moment));
        EXPECT_FALSE(report->gaveUp) << "the purchase never reached the moment of its kill";
        ExpectLedgerAndSaveAgree();
        if (HasFailure())
            break;
    }
    EXPECT_GT(m_paid, 0) << "no purchase ever went through";
}

} // namespace
