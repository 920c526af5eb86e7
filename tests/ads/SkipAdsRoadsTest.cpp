// A player who holds a "SkipAds" subscription never sees a video: every road that offers one pays as a watched view
// would, and the ad service is never asked to show one.
#include "ads/gacha/GachaBoxManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "engine/widgets/Button.h"
#include "platform/ads/LocalAdOverlay.h"
#include "playtest/autoplay/Finger.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

/// A box of two copies whose free pull by video comes back every minute.
constexpr const char* BOX = R"({"name": "Crate", "gachaBoxPullAdsCooldown": 60, "adPullIsFree": true,
    "boxItems": [{"name": "Gems", "rarity": "Common", "count": 2,
                  "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}}]})";

class SkipAdsRoadsTest : public GameTest {
protected:
    SkipAdsRoadsTest() {
        SetConfig("GachaBoxesConfig", R"({"gachaBoxFiles": ["Crate"]})");
        SetConfig("gacha_boxes/Crate", BOX);
        Launch();
        SubscriptionManager::instance().StartSubscription("VipWeekly");
        game().Step();
    }

    /// Nothing was shown by the service, and no overlay is up.
    void ExpectNoVideo() {
        EXPECT_THAT(local().ads.shown(), Not(Contains(StartsWith("video"))));
        EXPECT_FALSE(LocalAdOverlay::IsShown());
        EXPECT_FALSE(RewardVideoManager::instance().IsRewardVideoInProgress());
    }

    template <class T>
    T* Front() {
        BaseDialog* dialog = ViewManager::instance().activeDialog();
        return dialog ? dialog->As<T>() : nullptr;
    }

    Finger finger() { return Finger(game()); }
};

TEST_F(SkipAdsRoadsTest, TheFreeGachaPullIsMadeAtOnce) {
    GachaBoxManager& boxes = GachaBoxManager::instance();
    const auto box = boxes.GetGachaBoxConfig("Crate");
    ASSERT_NE(box, nullptr);
    const double premium = ResourceManager::instance().GetResourceAmount("Premium");
    EXPECT_TRUE(boxes.TriggerFreePullAdFlow(box));
    game().Wait(1);
    EXPECT_EQ(boxes.GetPullsLeft("Crate"), 1);
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Premium"), premium + 1);
    ExpectNoVideo();
    // The pull without a video still waits out the box's cooldown, as a watched one would.
    EXPECT_NEAR(boxes.GetFreePullAdsCooldown("Crate"), 60, 2);
    EXPECT_FALSE(boxes.CanTriggerFreePullAd(box.get()));
    game().Away(60);
    EXPECT_LE(boxes.GetFreePullAdsCooldown("Crate"), 0);
}

} // namespace
