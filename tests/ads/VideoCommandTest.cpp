/*
 * Types the `video` and `ads answer` commands into a running game and compares the line printed
 * with the videos shown and the gems granted. `ads answer` sets how later videos end; without it
 * the overlay waits for a tap.
 */
#include "ads/VideoTest.h"
#include "shop/subscriptions/SubscriptionManager.h"

using namespace testing;

namespace {

class VideoCommandTest : public VideoTest {
protected:
    // Clears the output first, so that the result holds this command's text alone.
    std::string Run(const std::string& line) {
        output.str("");
        game().Run(line);
        return output.str();
    }
};

TEST_F(VideoCommandTest, OffersAVideoAsAFeatureWouldAndPrintsTheOutcome) {
    SetConfig("SubscriptionsConfig",
              R"({"subscriptions": [{"name": "NoAdsWeek", "subscriptionGroup": "SkipAds", "duration": 604800}]})");
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shopItemConfigName was null"))) << "it is sold nowhere";
    const double premium = Premium();
    Run("ads answer watch");
    EXPECT_EQ(Run("video Gems Home"), "watched Gems\n");
    Run("ads answer closefirst");
    EXPECT_EQ(Run("video Gems"), "watched Gems\n");
    Run("ads answer close");
    EXPECT_EQ(Run("video Gems"), "not watched Gems\n");
    EXPECT_THAT(local().ads.shown(), ElementsAre("video Home", "video", "video"));
    EXPECT_EQ(Premium(), premium + 10);

    // The closed video did not count: this is the third watched one, and only the next is refused.
    Run("ads answer watch");
    EXPECT_EQ(Run("video Gems"), "watched Gems\n");
    EXPECT_EQ(Run("video Gems"), "refused Gems\n") << "three an hour";

    SubscriptionManager::instance().StartSubscription("NoAdsWeek");
    EXPECT_EQ(Run("video Gems"), "granted Gems without a video\n") << "the subscription comes first";
    // Two watched videos gave 10, the third 5 and the subscription's grant 5. The refusal and the
    // grant showed no video, so four were shown.
    EXPECT_EQ(Premium(), premium + 20);
    EXPECT_THAT(local().ads.shown(), SizeIs(4));

    EXPECT_FALSE(game().Run("video Unknown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("video Unknown: no rewarded video is named Unknown"));
}

TEST_F(VideoCommandTest, WhileTheServicesOverlayWaitsTheOutcomeFollowsTheTap) {
    Start();
    EXPECT_EQ(Run("video Plain"), "playing Plain\n");
    output.str("");
    // At once, as a script would.
    game().Tap("LocalAdVideo/Watch");
    game().Wait(1);
    EXPECT_EQ(output.str(), "watched Plain\n");
}

} // namespace
