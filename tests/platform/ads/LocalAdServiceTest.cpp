/*
 * Steps the ad service frame by frame, without the game's view, and checks on which frame each
 * notification arrives. A test sets fields such as `answer` or `videosAvailable` to choose an
 * outcome, makes the request, then calls `Run`, which returns the recorded lines with their frame
 * numbers. Requests never notify from within the call; even a refusal waits for the next frame.
 * Callers of the service may therefore rely on the request having returned before they hear of it.
 */
#include "support/AdRecorder.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class LocalAdServiceTest : public PlatformTest {
protected:
    /// Steps so many frames, each one numbered from 1 in what the recorder takes.
    std::vector<std::string> Run(int frames) {
        // The number is set before `Step`, so what the first step tells is marked 1. Counting
        // restarts with each `Run`, which makes the numbers relative to the request just made.
        for (recorder.frame = 1; recorder.frame <= frames; ++recorder.frame)
            Step();
        return recorder.Take();
    }

    LocalAdService& ads = local.ads;
    // Must stay below `ads`, because members are initialised in the order of their declaration and
    // the recorder is built from that reference.
    AdRecorder recorder{ads};
};

// The reward can come before the close, two frames after it (2, then 4), thirty frames after it
// (2, then 32), or with no close at all. Code that pays out rewards must not take the close as the
// end of the matter.
TEST_F(LocalAdServiceTest, EachVideoAnswerNotifiesOnLaterFramesInItsOrder) {
    // Without its view the overlay cannot come up, and the video is watched.
    const std::pair<std::optional<VideoAnswer>, std::vector<std::string>> cases[] = {
        {VideoAnswer::Watch, {"1 opened", "2 rewarded Home", "3 closed"}},
        {std::nullopt, {"1 opened", "2 rewarded Home", "3 closed"}},
        {VideoAnswer::ClosedFirst, {"1 opened", "2 closed", "4 rewarded Home"}},
        {VideoAnswer::Close, {"1 opened", "2 closed"}},
        {VideoAnswer::Fail, {"1 show failed: The video could not be shown."}},
        {VideoAnswer::Late, {"1 opened", "2 closed", "32 rewarded Home"}},
        {VideoAnswer::Never, {"1 opened", "2 rewarded Home"}},
    };
    ads.Start("key");
    for (const auto& [answer, told] : cases) {
        ads.answer = answer;
        ads.ShowRewardedVideo("Home");
        EXPECT_THAT(recorder.told, IsEmpty()) << "notified within the call";
        // Forty frames reach past the latest notification, on frame 32, so a stray one would be
        // seen and nothing is left over for the next case. An absent answer has no number of its
        // own and is printed as -1.
        EXPECT_THAT(Run(40), ElementsAreArray(told)) << (answer ? int(*answer) : -1);
    }
}

// `ShowRewardedVideo` returns nothing, so both refusals reach the caller as a notification on the
// first frame, each with its own reason.
TEST_F(LocalAdServiceTest, AVideoFailsToShowBeforeTheStartOrWhileNoneIsAvailable) {
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo();
    EXPECT_THAT(Run(5), ElementsAre("1 show failed: The ad service is not started."));
    ads.Start("key");
    ads.videosAvailable = false;
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo();
    EXPECT_THAT(Run(5), ElementsAre("1 show failed: No video is available."));
    ads.videosAvailable = true;
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo();
    // The line ends in a space because the recorder puts the placement after it, and here that
    // name is empty.
    EXPECT_THAT(Run(5), ElementsAre("1 opened", "2 rewarded ", "3 closed")) << "the default placement";
}

TEST_F(LocalAdServiceTest, RecordsWhatTheGameSetAndShowed) {
    // The user, segment and callback settings are made before `Start` and have to survive it.
    ads.SetUserId("0123abcd");
    ads.SetSegment("SkipAdsSubscription");
    ads.SetClientSideCallbacks(true);
    EXPECT_FALSE(ads.started());
    ads.Start("app-key");
    ads.ShowRewardedVideo("Welcome");
    ads.ShowRewardedVideo();
    ads.ShowInterstitial();
    ads.ShowOfferWall();
    EXPECT_TRUE(ads.started());
    EXPECT_EQ(ads.appKey(), "app-key");
    EXPECT_EQ(ads.userId(), "0123abcd");
    EXPECT_EQ(ads.segment(), "SkipAdsSubscription");
    EXPECT_TRUE(ads.clientSideCallbacks());
    // No frame has been stepped, so the list is filled by the calls themselves, in their order. It
    // holds requests, not successes: the interstitial is listed although none was loaded.
    EXPECT_THAT(ads.shown(), ElementsAre("video Welcome", "video", "interstitial", "offer wall"));
}

TEST_F(LocalAdServiceTest, APollSendsEachCreditOnceExactlyAsItWasAdded) {
    ads.Start("key");
    // Beside a normal credit stand a missing amount, a zero, a text and 4294967296, which is one
    // more than an unsigned 32-bit number can hold. The service passes each on unchanged, leaving
    // it to the receiver to check them.
    const char* credits[] = {R"({"credits":5})", R"({})", R"({"credits":0})", R"({"credits":"ten"})",
                             R"({"credits":4294967296})"};
    for (const char* credit : credits)
        ads.AddCredit(Json::Parse(credit));
    ads.GetOfferWallCredits();
    EXPECT_THAT(recorder.told, IsEmpty());
    EXPECT_THAT(Run(3), ElementsAre("1 credited {\"credits\":5}", "1 credited {}", "1 credited {\"credits\":0}",
                                    "1 credited {\"credits\":\"ten\"}", "1 credited {\"credits\":4294967296}"));
    // No credit was added since the last poll, so this one succeeds in silence.
    ads.GetOfferWallCredits();
    EXPECT_THAT(Run(3), IsEmpty()) << "a credit was sent twice";

    ads.pollsSucceed = false;
    ads.AddCredit(Json::Parse(credits[0]));
    ads.GetOfferWallCredits();
    // Only the failure is told, and the credit stays queued for the next poll that succeeds.
    EXPECT_THAT(Run(3), ElementsAre("1 credits failed: The credits could not be read."));
    ads.pollsSucceed = true;
    ads.GetOfferWallCredits();
    EXPECT_THAT(Run(3), ElementsAre("1 credited {\"credits\":5}")) << "a failed poll lost the credit";
}

TEST_F(LocalAdServiceTest, InterstitialsAndTheOfferWallNotifyOnLaterFrames) {
    ads.Start("key");
    ads.LoadInterstitial();
    // Loading completes on the next frame, not in the call. Success brings no notification, so the
    // game has to ask `IsInterstitialReady`.
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_THAT(Run(1), IsEmpty());
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    EXPECT_THAT(Run(5), ElementsAre("1 interstitial shown", "2 interstitial closed"));
    // Showing used up the loaded interstitial; another needs a new `LoadInterstitial`.
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    EXPECT_THAT(Run(5), ElementsAre("1 interstitial show failed: No interstitial is loaded."));
    ads.interstitialsLoad = false;
    ads.LoadInterstitial();
    EXPECT_THAT(Run(5), ElementsAre("1 interstitial load failed: No interstitial could be loaded."));
    EXPECT_FALSE(ads.IsInterstitialReady());

    ads.ShowOfferWall();
    EXPECT_THAT(recorder.told, IsEmpty());
    // With no overlay to wait for a player, the wall closes by itself one frame after it opens.
    EXPECT_THAT(Run(5), ElementsAre("1 wall opened", "2 wall closed"));
    ads.offerWallShows = false;
    ads.ShowOfferWall();
    EXPECT_THAT(Run(5), ElementsAre("1 wall show failed: The offer wall could not be shown."));
}

} // namespace
