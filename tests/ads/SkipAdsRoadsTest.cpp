// A player who holds a "SkipAds" subscription never sees a video: every road that offers one pays as a watched view
// would, and the ad service is never asked to show one.
#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "ads/gacha/GachaBoxManager.h"
#include "ads/stackable/StackableAdsDialog.h"
#include "ads/videos/RewardVideoManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/ads/LocalAdOverlay.h"
#include "playtest/autoplay/Finger.h"
#include "production/boosts/AbilityManager.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "rewards/RewardHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/InteractableDoober.h"

using namespace testing;

namespace {

/// A box of two copies whose free pull by video comes back every minute.
constexpr const char* BOX = R"({"name": "Crate", "gachaBoxPullAdsCooldown": 60, "adPullIsFree": true,
    "boxItems": [{"name": "Gems", "rarity": "Common", "count": 2,
                  "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}}]})";

/// On the late save, whose automated town earns while the player is away.
class SkipAdsRoadsTest : public GameTest {
protected:
    // The box has to be configured before the launch. The subscription is started on the running
    // game, and open dialogs are closed after a short wait so that none covers what a test wants
    // to tap.
    SkipAdsRoadsTest() {
        SetConfig("GachaBoxesConfig", R"({"gachaBoxFiles": ["Crate"]})");
        SetConfig("gacha_boxes/Crate", BOX);
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        Launch();
        // The late save is meant for this launch alone; a later start with the same options would
        // otherwise load it again.
        options.saveFile.clear();
        SubscriptionManager::instance().StartSubscription("VipWeekly");
        game().Wait(1);
        ViewManager::instance().CloseAllDialogs();
        game().Wait(1);
    }

    /// Nothing was shown by the service, and no overlay is up.
    void ExpectNoVideo() {
        // The service records a video as "video" and its placement, so the prefix catches one from
        // any placement.
        EXPECT_THAT(local().ads.shown(), Not(Contains(StartsWith("video"))));
        EXPECT_FALSE(LocalAdOverlay::IsShown());
        EXPECT_FALSE(RewardVideoManager::instance().IsRewardVideoInProgress());
    }

    // Gives null when no dialog is up or when the front one is not a T; the check comes first
    // because As is called on the dialog itself.
    template <class T>
    static T* Front() {
        BaseDialog* dialog = ViewManager::instance().activeDialog();
        return dialog ? dialog->As<T>() : nullptr;
    }
    template <class T>
    T* WaitFor() {
        // Running out of time is not reported here. The lookup at the end then gives null, so each
        // caller asserts on the result before using it.
        game().WaitUntil([] { return Front<T>() != nullptr; }, 10);
        // Until it has opened it takes no taps.
        game().Wait(1);
        return Front<T>();
    }
    static double Amount(const std::string& resource) {
        return ResourceManager::instance().GetResourceAmount(resource);
    }

    Finger finger() { return Finger(game()); }
};

TEST_F(SkipAdsRoadsTest, AWelcomeBackIsDoubledWithoutAVideo) {
    // The earnings come from a simulated absence of two hours, in which the automated town
    // produces, and not from amounts handed to the dialog.
    game().Away(2 * 3600);
    auto* welcome = WaitFor<WelcomeBackDialog>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->firstProductionMultiplierButton->text->text, "Claim") << "the button offers no video";
    ASSERT_TRUE(finger().Tap(welcome->firstProductionMultiplierButton));
    game().Wait(1);
    // The claim leaves the same dialog open, which also shows that the pointer may still be read
    // below.
    ASSERT_EQ(Front<WelcomeBackDialog>(), welcome);
    EXPECT_TRUE(welcome->claimedMultiplierContainer->activeSelf());
    ExpectNoVideo();
}

TEST_F(SkipAdsRoadsTest, TheStackableBonusRunsWithoutAVideo) {
    ASSERT_TRUE(game().Run("stackable"));
    auto* dialog = WaitFor<StackableAdsDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(finger().Tap(dialog->acceptButton));
    game().Wait(2);
    // A remaining duration above 0 shows that the bonus is running, though no view was reported.
    EXPECT_GT(AbilityManager::instance().GetDurationRemaining(std::string(RewardVideoManager::AD_INVESTMENT_BONUS)), 0);
    ExpectNoVideo();
}

TEST_F(SkipAdsRoadsTest, TheBoardsVideoOfferPaysWithoutAVideo) {
    ASSERT_TRUE(game().Run("adhoc show AdHocUpgradeCurrencyAd"));
    game().Wait(1);
    ASSERT_TRUE(finger().Tap(game().scene().FindComponent<AdHocAdGameboardButton>()));
    auto* dialog = WaitFor<AdHocUpgradeCurrencyConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // Read with the dialog already open and right before the tap, so that what the town earned
    // while it opened is not counted as the reward.
    const double workers = Amount("Workers");
    ASSERT_TRUE(finger().Tap(dialog->acceptButton));
    game().Wait(2);
    EXPECT_GT(Amount("Workers"), workers);
    ExpectNoVideo();
}

TEST_F(SkipAdsRoadsTest, ThePigeonsLootIsDoubledWithoutAVideo) {
    ASSERT_TRUE(game().Run("pigeon"));
    game().Wait(1);
    // It comes in from beyond the edge.
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            // The pigeon is looked up again on each try, and the tap is repeated until one lands,
            // as it cannot be hit while it is beyond the edge.
            const InteractableDoober* pigeon = game().scene().FindComponent<InteractableDoober>();
            return pigeon && finger().Tap(pigeon->button);
        },
        10));
    auto* dialog = WaitFor<AdHocSoftCurrencyConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // These amounts already include the multiplier, so the expected balance is the old one plus
    // the amount, with no further factor. They are read before the tap, while the dialog is known
    // to be open.
    const StringMap<double> doubled = RewardHelper::GetResourceRewardAmounts(dialog->multipliedRewards());
    // With an empty map the loops below would check nothing and the test would pass without a
    // reward.
    ASSERT_FALSE(doubled.empty());
    StringMap<double> before;
    for (const auto& [resource, amount] : doubled)
        before[resource] = Amount(resource);
    ASSERT_TRUE(finger().Tap(dialog->acceptButton));
    game().Wait(2);
    for (const auto& [resource, amount] : doubled)
        EXPECT_DOUBLE_EQ(Amount(resource), before[resource] + amount) << resource;
    ExpectNoVideo();
}

TEST_F(SkipAdsRoadsTest, TheFreeGachaPullIsMadeAtOnce) {
    GachaBoxManager& boxes = GachaBoxManager::instance();
    const auto box = boxes.GetGachaBoxConfig("Crate");
    ASSERT_NE(box, nullptr);
    const double premium = Amount("Premium");
    EXPECT_TRUE(boxes.TriggerFreePullAdFlow(box));
    game().Wait(1);
    // One of the box's two copies is gone, and the balance below shows its reward of 1 Premium.
    EXPECT_EQ(boxes.GetPullsLeft("Crate"), 1);
    EXPECT_EQ(Amount("Premium"), premium + 1);
    ExpectNoVideo();
    // The pull without a video still waits out the box's cooldown, as a watched one would.
    EXPECT_NEAR(boxes.GetFreePullAdsCooldown("Crate"), 60, 2);
    EXPECT_FALSE(boxes.CanTriggerFreePullAd(box.get()));
    // Sixty seconds is the box's whole cooldown, and about one has passed in the wait above, so
    // the next free pull is due.
    game().Away(60);
    EXPECT_LE(boxes.GetFreePullAdsCooldown("Crate"), 0);
}

} // namespace
