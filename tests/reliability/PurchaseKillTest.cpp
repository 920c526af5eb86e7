// The process dies by SIGKILL at random moments of a real-money purchase; the store's ledger and the save must agree
// afterwards: what the store calls confirmed was granted once, and nothing granted stays unconfirmed.
#include <set>

#include "framework/game/GameManager.h"
#include "reliability/Victim.h"
#include "shop/iap/IAPManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

namespace {

constexpr const char* GEMS = "org.thornkeep.game.gems";
const std::string COUNTER = "IAPPurchase_Gems";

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
constexpr long MOST_FRAMES = 600;

bool HasTransactionIn(LocalStore& store, LedgerState state) {
    const auto ledger = store.Ledger();
    return std::ranges::any_of(ledger, [&](const StoreTransaction& transaction) { return transaction.state == state; });
}

class PurchaseKillTest : public GameTest {
protected:
    PurchaseKillTest() {
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Kill": false}})");
        SetConfig("iap_bundles/Kill", R"({"bundles": [{"name": "Gems", "type": "Consumable", "androidProductId": "gems",
            "realMoneyValue": 499, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]}]})");
        files["data/store/catalog.json"] = R"({"products": {"org.thornkeep.game.gems": {"price": 4.99}}})";
    }

    /// Buys one pouch, and plays on until it is killed.
    void BeVictim(Moment moment, int latencyFrames) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch([&] {
                LocalStore& store = local().store;
                store.answer = SheetAnswer::Buy;
                store.latencyFrames = latencyFrames;
                store.lostConfirmations = moment == Moment::Saved ? LocalStore::ALWAYS : 0;
            });
            IAPManager& iap = IAPManager::instance();
            const int granted = UserManager::instance().GetCounter(COUNTER);
            bool bought = false;
            for (int frame = 0; log.errors.empty(); ++frame) {
                if (!bought && GameManager::IsReady() && iap.initialized() && !iap.HasPendingPurchase() &&
                    iap.pendingProvisionQueue.empty()) {
                    iap.Purchase("Gems", "Kill", {});
                    bought = true;
                }
                const bool grantedNow = UserManager::instance().GetCounter(COUNTER) > granted;
                const bool reached = moment == Moment::Asked ? bought
                                     : moment == Moment::Paid
                                         ? HasTransactionIn(local().store, LedgerState::Unconfirmed)
                                     : moment == Moment::Granted ? grantedNow
                                                                 : grantedNow && !iap.HasPendingPurchase();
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
    bool PlayAndKill(Moment moment) {
        const int latencyFrames = m_random.Range(1, 40);
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment, latencyFrames); }, m_random, 30'000);
        options.now = std::max<double>(options.now, report->now);
        return killed;
    }

    /// Launches, lets every delivery be granted or confirmed, and compares the ledger with the save.
    void ExpectLedgerAndSaveAgree() {
        Launch();
        IAPManager& iap = IAPManager::instance();
        game().WaitUntil(
            [&] { return iap.initialized() && iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 20);
        game().Wait(1);

        std::set<std::string> consumed;
        for (const StoreTransaction& transaction : local().store.Ledger()) {
            EXPECT_NE(transaction.state, LedgerState::Unconfirmed) << transaction.id << " stays unconfirmed";
            if (transaction.productId == GEMS && transaction.state == LedgerState::Consumed)
                consumed.insert(transaction.id);
        }
        const auto user = UserManager::instance().GetUser(GameMode::Default);
        const std::vector<std::string> granted = user->grantedTransactionIds.value_or(std::vector<std::string>{});
        EXPECT_EQ(std::set<std::string>(granted.begin(), granted.end()), consumed);
        EXPECT_EQ(granted.size(), consumed.size()) << "a transaction was granted twice";
        EXPECT_EQ(UserManager::instance().GetCounter(COUNTER), std::ssize(consumed));
        EXPECT_EQ(user->resources["Premium"] - m_premiumAtStart, 100.0 * std::ssize(consumed));
        m_consumed = std::ssize(consumed);
        Kill();
    }

    SharedReport<VictimProgress> report;
    double m_premiumAtStart = 0;
    std::ptrdiff_t m_consumed = 0;

private:
    Random m_random{11};
};

TEST_F(PurchaseKillTest, EveryConfirmedTransactionIsGrantedOnceAndNothingGrantedStaysUnconfirmed) {
    Launch();
    m_premiumAtStart = UserManager::instance().GetUser(GameMode::Default)->resources["Premium"];
    Kill();
    for (int round = 0; round < (IsLongRun() ? 100 : 8); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(PlayAndKill(Moment(round % int(Moment::Count))));
        EXPECT_FALSE(report->gaveUp) << "the purchase never reached the moment of its kill";
        ExpectLedgerAndSaveAgree();
        if (HasFailure())
            break;
    }
    EXPECT_GT(m_consumed, 0) << "no purchase ever went through";
}

} // namespace
