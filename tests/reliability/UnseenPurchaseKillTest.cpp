// The process dies by SIGKILL at each point between the store's answer to a purchase and the player's seeing what it
// brought. The next start grants it once and shows it once, the worker it brought introduced after it, and the start
// after that shows nothing.
#include <unistd.h>

#include "content/text/LocalizationManager.h"
#include "framework/game/GameManager.h"
#include "playtest/StoredSave.h"
#include "progression/workers/WorkerManager.h"
#include "reliability/Victim.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPManager.h"
#include "state/models/UserModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

namespace {

/// A worker whom a new player lacks, and whom the bundle's card unlocks.
constexpr const char* WORKER = "Tilly";
constexpr double GEMS = 100;

/// Where the purchase has got to when the kill comes.
enum class Moment {
    /// The store has been paid, and the game has not heard of it yet.
    Paid,
    /// Being granted, and the save not yet written.
    Granted,
    /// Granted and saved, and the store lost the confirmation, as a kill before it would.
    Saved,
    /// Confirmed to the store, and not yet shown.
    Confirmed,
    /// Its treasure open in front of the player, as the shop opens it, and not yet closed.
    Shown,
    /// What it brought flying to its counters, as the shop sends it, and not yet landed.
    Flying,
};

constexpr long MOST_FRAMES = 900;

std::string MomentName(Moment moment) {
    constexpr const char* NAMES[] = {"Paid", "Granted", "Saved", "Confirmed", "Shown", "Flying"};
    return NAMES[int(moment)];
}

int StoredGrants() {
    const auto user = UserModel::Deserialize(StoredSave::Read());
    return user ? user->counters["IAPPurchase_Hoard"] : 0;
}

class UnseenPurchaseKillTest : public GameTest, public testing::WithParamInterface<Moment> {
protected:
    UnseenPurchaseKillTest() {
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Kill": false}})");
        SetConfig("iap_bundles/Kill", R"({"bundles": [
            {"name": "Hoard", "type": "Consumable", "androidProductId": "hoard", "realMoneyValue": 299,
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100},
                         {"$type": "WorkerCardReward", "workerName": "Tilly", "count": 1}]}]})");
        files["data/store/catalog.json"] = R"({"products": {"org.thornkeep.game.hoard": {"price": 2.99}}})";
    }

    /// Buys the bundle, and stands still at the moment until it is killed.
    void BeVictim(Moment moment) {
        Log::SetConsole(true, LogLevel::Error);
        const auto freeze = [this] {
            report->atMoment = true;
            for (;;)
                pause();
        };
        RunLogged([&] {
            Launch([&] {
                local().store.answer = SheetAnswer::Buy;
                local().store.latencyFrames = 3;
                local().store.lostConfirmations = moment == Moment::Saved ? LocalStore::ALWAYS : 0;
            });
            IAPManager& iap = IAPManager::instance();
            game().WaitUntil([&] { return GameManager::IsReady() && iap.initialized(); }, 20);
            // Granted in memory, before the save that the grant asks for: the gems are the grant's first change.
            Tracked listener;
            if (moment == Moment::Granted)
                listener.Listen(ResourceManager::resourceAmountModifiedEvent, [&](const std::string& resource, double) {
                    if (resource == "Premium")
                        freeze();
                });
            // The caller that waits shows what came; a kill before it has done so leaves it unseen.
            iap.Purchase("Hoard", "Kill", [&](const IAPPurchase&) {
                if (moment == Moment::Confirmed)
                    freeze();
                if (moment == Moment::Shown) {
                    auto treasure = std::make_shared<RewardsConfirmDialog::Options>();
                    treasure->rewards = iap.GetBundleConfig("Hoard")->rewards;
                    DialogHelper::DisplayRewardConfirmDialog(treasure, true);
                }
                if (moment == Moment::Flying)
                    ViewManager::instance().AddDoobers(
                        RewardHelper::GetDooberConfigs(iap.GetBundleConfig("Hoard")->rewards, nullptr));
            });
            for (long frame = 0;; ++frame) {
                const auto ledger = local().store.Ledger();
                const bool unconfirmed = std::ranges::any_of(
                    ledger, [](const StoreTransaction& paid) { return paid.state == LedgerState::Unconfirmed; });
                const int granted = UserManager::instance().GetCounter("IAPPurchase_Hoard");
                // Shown, with every save that showing it asked for written.
                const bool saved =
                    !SessionManager::instance().savingUser() && !SessionManager::instance().isSaveQueued();
                const bool treasureOpen = ViewManager::instance().IsActiveDialog<RewardsConfirmDialog>() && saved;
                const bool flying = granted > 0 && ViewManager::instance().lastDooberListFlight().running() && saved;
                const bool reached = moment == Moment::Paid     ? unconfirmed && granted == 0
                                     : moment == Moment::Saved  ? unconfirmed && StoredGrants() > 0
                                     : moment == Moment::Shown  ? treasureOpen
                                     : moment == Moment::Flying ? flying
                                                                : false;
                report->gaveUp = frame > MOST_FRAMES;
                if (reached || report->gaveUp)
                    freeze();
                game().Wait(Playtest::FRAME);
                report->now = game().clock().UnixTime();
                report->turns = frame;
            }
        });
    }

    /// Starts again, and stands still with the treasure that shows the purchase open until it is killed.
    void BeKilledBeforeTheTreasureCloses() {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch();
            ShownAtStart([&] {
                game().WaitUntil([] { return !SessionManager::instance().savingUser(); }, 20);
                report->atMoment = true;
                for (;;)
                    pause();
            });
        });
    }

    /// The dialogs that show what the purchase brought, until none is left: the alerts are accepted, the treasure
    /// and the new worker closed. `atTreasure` runs as the treasure stands open.
    std::vector<std::string> ShownAtStart(const std::function<void()>& atTreasure = {}) {
        IAPManager& iap = IAPManager::instance();
        game().WaitUntil(
            [&] { return iap.initialized() && iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 20);
        std::vector<std::string> shown;
        for (int step = 0; step < 30; ++step) {
            game().Wait(0.5);
            BaseDialog* dialog = ViewManager::instance().activeDialog();
            if (!dialog)
                continue;
            if (const auto* treasure = dynamic_cast<RewardsConfirmDialog*>(dialog)) {
                if (atTreasure)
                    atTreasure();
                m_shownGems += ShownGems(*treasure);
                shown.push_back(dialog->className());
                dialog->Close();
            } else if (dialog->className() == "ConfirmDialog") {
                output.str("");
                game().Run("texts");
                LocalizationManager& texts = LocalizationManager::instance();
                const bool arrived =
                    output.str().find(texts.GetText("AlertMessage_PurchasesProcessed")) != std::string::npos;
                const bool onTheirWay =
                    output.str().find(texts.GetText("AlertMessage_ProcessingPurchases")) != std::string::npos;
                shown.push_back(arrived ? "Arrived" : onTheirWay ? "OnTheirWay" : output.str());
                game().Tap("AcceptButton");
            } else {
                shown.push_back(dialog->className());
                dialog->Close();
            }
        }
        return shown;
    }

    static double ShownGems(const RewardsConfirmDialog& treasure) {
        double gems = 0;
        for (const auto& reward : treasure.rewards())
            if (const auto* resource = dynamic_cast<const ResourceReward*>(reward.get()))
                gems += resource->resourceName == "Premium" ? resource->amount : 0;
        return gems;
    }

    SharedReport<VictimProgress> report;
    double m_shownGems = 0;
};

TEST_P(UnseenPurchaseKillTest, IsShownOnceAtTheNextStartAndGrantedOnce) {
    Launch();
    const double gemsBefore = UserManager::instance().GetUser(GameMode::Default)->resources["Premium"];
    Kill();
    Random random{7};
    ASSERT_TRUE(::PlayAndKill(*report, [&] { BeVictim(GetParam()); }, random, 0));
    ASSERT_FALSE(report->gaveUp) << "the purchase never got to the moment";
    options.now = std::max<double>(options.now, report->now) + 15 * 60;

    Launch();
    const std::vector<std::string> shown = ShownAtStart();
    EXPECT_EQ(std::ranges::count(shown, "RewardsConfirmDialog"), 1) << testing::PrintToString(shown);
    EXPECT_EQ(m_shownGems, GEMS);
    const auto treasure = std::ranges::find(shown, "RewardsConfirmDialog");
    EXPECT_TRUE(treasure != shown.end() && std::find(treasure, shown.end(), "WorkerUnlockDialog") != shown.end())
        << "the worker is introduced after the treasure";
    EXPECT_EQ(UserManager::instance().GetCounter("IAPPurchase_Hoard"), 1);
    EXPECT_EQ(UserManager::instance().GetUser(GameMode::Default)->resources["Premium"], gemsBefore + GEMS);
    EXPECT_EQ(WorkerManager::instance().GetWorkerLevel(WORKER), 1);
    for (const StoreTransaction& transaction : local().store.Ledger())
        EXPECT_EQ(transaction.state, LedgerState::Consumed);

    Kill();
    Launch();
    EXPECT_THAT(ShownAtStart(), testing::IsEmpty()) << "shown once, never again";
    EXPECT_EQ(UserManager::instance().GetCounter("IAPPurchase_Hoard"), 1);
}

// The treasure that a start opens for a purchase that the game ended before showing is itself a moment to be killed at.
TEST_F(UnseenPurchaseKillTest, KilledBeforeTheNextStartsTreasureClosesIsShownAtTheStartAfter) {
    Random random{11};
    ASSERT_TRUE(::PlayAndKill(*report, [&] { BeVictim(Moment::Shown); }, random, 0));
    ASSERT_FALSE(report->gaveUp);
    options.now = std::max<double>(options.now, report->now) + 15 * 60;
    ASSERT_TRUE(::PlayAndKill(*report, [&] { BeKilledBeforeTheTreasureCloses(); }, random, 0));
    options.now += 15 * 60;

    Launch();
    const std::vector<std::string> shown = ShownAtStart();
    EXPECT_EQ(std::ranges::count(shown, "RewardsConfirmDialog"), 1) << testing::PrintToString(shown);
    EXPECT_EQ(m_shownGems, GEMS);
    Kill();
    Launch();
    EXPECT_THAT(ShownAtStart(), testing::IsEmpty()) << "shown once it has closed, never again";
    EXPECT_EQ(UserManager::instance().GetCounter("IAPPurchase_Hoard"), 1);
}

INSTANTIATE_TEST_SUITE_P(KilledAt, UnseenPurchaseKillTest,
                         testing::Values(Moment::Paid, Moment::Granted, Moment::Saved, Moment::Confirmed, Moment::Shown,
                                         Moment::Flying),
                         [](const testing::TestParamInfo<Moment>& moment) { return MomentName(moment.param); });

} // namespace
