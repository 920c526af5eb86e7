// Random input does no harm, and leaves a game that can still be played.
#include "ads/gacha/GachaBoxManager.h"
#include "events/views/EventSmallViews.h"
#include "platform/LocalServices.h"
#include "platform/ads/LocalAdOverlay.h"
#include "production/investments/InvestmentManager.h"
#include "reliability/PlayTest.h"
#include "services/ratings/RatingsManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialog.h"

namespace {

constexpr int ACTIONS_A_ROUND = 100;

/// The parameter says whether it starts from the late save, and which share of the long run this is.
class MonkeyTest : public PlayTest, public testing::WithParamInterface<std::tuple<bool, int>> {
public:
    static constexpr int SHARES = 4;

protected:
    static void ExpectSoundAmounts() {
        const auto expectSound = [](const std::string& name, double amount) {
            EXPECT_TRUE(amount >= 0 && std::isfinite(amount)) << name << " is " << amount;
        };
        const auto user = UserManager::instance().GetUser();
        for (const auto& [name, amount] : user->resources)
            expectSound(name, amount);
        for (const auto& [name, count] : user->items)
            expectSound(name, count);
        for (const auto& [name, worker] : user->workers)
            expectSound(name, worker->cards);
        for (const auto& [name, investment] : user->investments) {
            expectSound(name, investment->storage);
            expectSound(name, investment->progress);
        }
    }

    void ExpectAutoplayToBuySomething() {
        bool bought = false;
        Autoplayer player(game());
        player.Listen(InvestmentManager::investmentPurchasedEvent, [&] { bought = true; });
        for (int turn = 0; turn < 2000 && !bought; ++turn)
            player.TakeTurn();
        EXPECT_TRUE(bought);
    }
};

TEST_P(MonkeyTest, DoesNoHarm) {
    const auto [late, share] = GetParam();
    options.seed = share + 1;
    late ? LaunchLateSave() : Launch();

    const int actions = IsLongRun() ? 100'000 / (2 * SHARES) : 300;
    for (int done = 0; done < actions && log.errors.empty() && !HasFailure(); done += ACTIONS_A_ROUND) {
        SCOPED_TRACE(done);
        game().Run(fmt::format("monkey {}", ACTIONS_A_ROUND));
        game().WaitUntilReady();
        ExpectSoundAmounts();
    }
    ExpectAutoplayToBuySomething();
}

INSTANTIATE_TEST_SUITE_P(NewAndLate, MonkeyTest,
                         testing::Combine(testing::Bool(), testing::Range(0, MonkeyTest::SHARES)));

/// Plays the monkey one action at a time, until `found` holds of the screens and dialogs that it has
/// seen in front, or for so many actions. Answers what it saw; the rating flow shows as "RatingsPrompt", the board
/// of a live event as "UserEvent", the store's and the ad service's sheets as "LocalStoreSheet" and "LocalAdOverlay",
/// the event pass's panel in the shop as "EventPassShopBehaviour", and a pull of a gacha box as "GachaPull".
std::set<std::string> MonkeyUntil(Playtest& game, const LogCapture& log,
                                  const std::function<bool(const std::set<std::string>&)>& found, int actions) {
    std::set<std::string> seen;
    struct Watch : Tracked {
    } watch;
    watch.Listen(GachaBoxManager::gachaBoxPulledCallbacks, [&] { seen.insert("GachaPull"); });
    for (int action = 0; action < actions && !found(seen) && log.errors.empty(); ++action) {
        game.Run("monkey 1");
        if (Service<LocalServices>().store.isUp())
            seen.insert("LocalStoreSheet");
        if (LocalAdOverlay::IsShown())
            seen.insert("LocalAdOverlay");
        if (!game.scene().root().GetComponentsInChildren<EventPassShopBehaviour>().empty())
            seen.insert("EventPassShopBehaviour");
        const ViewManager& views = ViewManager::instance();
        if (views.activeScreen())
            seen.insert(views.activeScreen()->className());
        if (views.activeDialog())
            seen.insert(views.activeDialog()->className());
        if (GameManager::IsReady() && RatingsManager::instance().GetPrompts() > 0)
            seen.insert("RatingsPrompt");
        if (GameManager::IsReady() && GameManager::CurrentMode() == GameMode::UserEvent)
            seen.insert("UserEvent");
    }
    return seen;
}

/// Monkeys of a few seeds in turn, each on the late save afresh (and `launched` after its start), each looking for what
/// the others have not found. Answers what they saw.
class FewMonkeysTest : public PlayTest {
protected:
    std::set<std::string> SeenByMonkeys(const std::set<std::string>& wanted, std::initializer_list<int> seeds,
                                        const std::function<void()>& launched = {}) {
        std::set<std::string> seen;
        const auto foundAll = [&](const std::set<std::string>& more) {
            std::set<std::string> all = seen;
            all.insert(more.begin(), more.end());
            return std::ranges::includes(all, wanted);
        };
        for (const int seed : seeds) {
            if (foundAll({}))
                break;
            options.seed = seed;
            LaunchLateSave();
            if (launched)
                launched();
            const std::set<std::string> more = MonkeyUntil(game(), log, foundAll, 4000);
            seen.insert(more.begin(), more.end());
        }
        return seen;
    }
};

TEST_F(PlayTest, AMonkeyFindsTheShopAndTheDialogsOfItsPurchases) {
    // Those that a tap in the shop screen opens.
    const std::set<std::string> purchaseDialogs{"PurchaseStartConfirmDialog",   "RewardBundlePurchaseConfirmDialog",
                                                "LootCratePurchaseStartDialog", "SmartWorkerPurchaseStartConfirmDialog",
                                                "PackRewardsPreviewDialog",     "PurchaseCompletedConfirmDialog"};
    options.seed = 1;
    LaunchLateSave();
    const auto foundBoth = [&](const std::set<std::string>& seen) {
        return seen.contains("ShopScreen") &&
               std::ranges::any_of(purchaseDialogs, [&](const std::string& name) { return seen.contains(name); });
    };
    const std::set<std::string> seen = MonkeyUntil(game(), log, foundBoth, 2000);
    EXPECT_TRUE(foundBoth(seen)) << "it saw " << testing::PrintToString(seen);
}

TEST_F(FewMonkeysTest, AMonkeyFindsTheNewsTheInboxTheGameNewsAndTheRatingFlow) {
    // The news greets it, the inbox and the game news lie behind the settings, and the prompt follows a quest claimed
    // once the town's buildings are improved. A monkey that stays long in the settings' dialogs may spend its taps
    // there: each of a few starts afresh and looks for what the others have not found.
    const std::set<std::string> wanted{"NewsDialog", "InboxDialog", "GameNewsDialog", "RatingsPrompt"};
    const std::set<std::string> seen = SeenByMonkeys(wanted, {5, 6, 7, 8, 9});
    EXPECT_TRUE(std::ranges::includes(seen, wanted)) << "they saw " << testing::PrintToString(seen);
}

TEST_F(FewMonkeysTest, AMonkeyFindsTheAdBonusAndTheBoardsOffers) {
    // The ad button lies on the board's bottom bar; the board's video offer comes and goes, so that one monkey may
    // wander off before it finds the offer's button: each of a few monkeys starts afresh and looks for what the others
    // have not found.
    const std::set<std::string> wanted{"StackableAdsDialog", "AdHocUpgradeCurrencyConfirmDialog"};
    const std::set<std::string> seen =
        SeenByMonkeys(wanted, {6, 7, 8}, [&] { game().Run("adhoc show AdHocUpgradeCurrencyAd"); });
    EXPECT_TRUE(std::ranges::includes(seen, wanted)) << "they saw " << testing::PrintToString(seen);
}

TEST_F(FewMonkeysTest, AMonkeyFindsTheExpeditionTheMapAndTheHomebase) {
    // The expedition greets a returning player with the day's claim and has a button on the bottom bar; the map and
    // the homebase lie in the navigation bar's menu. A monkey that wanders into the settings' dialogs may spend its
    // taps there: each of a few starts afresh and looks for what the others have not found.
    const std::set<std::string> wanted{"ExpeditionDialog", "ClaimDailyRewardDialog", "WorldMapScreen",
                                       "HomebaseScreen"};
    const std::set<std::string> seen = SeenByMonkeys(wanted, {13, 14, 15});
    EXPECT_TRUE(std::ranges::includes(seen, wanted)) << "they saw " << testing::PrintToString(seen);
}

TEST_F(FewMonkeysTest, AMonkeyFindsTheStoreAndTheVideoSheets) {
    // A real-money item of the shop brings up the store's sheet, and the ad bonus's video the ad service's. Where a
    // monkey begins depends on what greets the player, so each of a few starts afresh and looks for what the others
    // have not found.
    const std::set<std::string> wanted{"LocalStoreSheet", "LocalAdOverlay"};
    const std::set<std::string> seen = SeenByMonkeys(wanted, {4, 5, 6, 7});
    EXPECT_TRUE(std::ranges::includes(seen, wanted)) << "they saw " << testing::PrintToString(seen);
}

TEST_F(FewMonkeysTest, AMonkeyFindsTheRunningEventAndItsDialogs) {
    // The event's button lies in the navigation bar's menu and opens its dialog, whose button enters it; inside, the
    // workshop has a button on the board, the pass its panel in the event's shop, and the leaderboard a button on the
    // board's top panel. Each of a few monkeys starts afresh and looks for what the others have not found.
    const std::set<std::string> wanted{"UserEventInfoDialog", "UserEvent", "EventCraftingDialog",
                                       "EventPassShopBehaviour", "ProgressionLeaderboardDialog"};
    options.now = INSIDE_A_FESTIVAL;
    OfferTheEventsAsShipped();
    const std::set<std::string> seen = SeenByMonkeys(wanted, {6, 7, 8, 9, 10});
    EXPECT_TRUE(std::ranges::includes(seen, wanted)) << "they saw " << testing::PrintToString(seen);
}

} // namespace
