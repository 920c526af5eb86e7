/*
 * Checks how the ad platform manager turns an ad service's callbacks into watched or failed views,
 * sound changes, analytics and queued offer wall credits. The service is a local one whose answer
 * is chosen before each video, and the tests step the game frame by frame, so they can tell in
 * which frame a view ends. A result is seen twice: `completed` gathers what the platform
 * announces, and `told` what the caller of the reward video manager hears. Configuration has to be
 * set before Start, and some tests raise the service's callbacks by hand to send them twice or at
 * an odd moment.
 */
#include "ads/VideoTest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/window/Lifecycle.h"
#include "framework/platform/SystemInfoHelper.h"
#include "services/experiments/ExperimentManager.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

using AdPlatformManagerTest = VideoTest;

int WatchedAds() {
    return UserManager::instance().GetCounter("WatchedAds");
}

// The gain of the music group tells whether an ad has the sound off (0) or the player's own level
// is back (1).
float Music() {
    return Scene::Current().System<AudioMixer>().Gain(AudioGroup::Music);
}

TEST_F(AdPlatformManagerTest, StartsTheServiceWithThePlatformsKeyTheDeviceAndTheExperimentsSegment) {
    // VariantB alone leads to the segment, on both platforms tried with it; VariantA and a missing
    // experiment leave it empty.
    const struct {
        Platform platform;
        const char* variant;
        const char* appKey;
        const char* segment;
    } cases[] = {
        {Platform::Android, nullptr, "android-key", ""},
        {Platform::Android, "VariantB", "android-key", "SkipAdsSubscription"},
        {Platform::Android, "VariantA", "android-key", ""},
        {Platform::Editor, "VariantB", "editor-key", "SkipAdsSubscription"},
        {Platform::IPhone, nullptr, "", ""},
    };
    // Takes the key from one platform for the last case: the service must still start, with an
    // empty key.
    PatchConfig("environment", R"({"supersonic": {"IPhonePlayer": null}})");
    for (const auto& each : cases) {
        options.game.platform = each.platform;
        // A single variant at 100 percent that is also the default leaves the draw no choice, so
        // each case decides its variant. A null variant gives an empty list of experiments.
        SetConfig("ExperimentsConfig", each.variant ? fmt::format(R"({{"experiments": [{{"name": "NoAds", "variants": [
                                     {{"name": "{}", "percent": 100, "isDefault": true}}]}}]}})",
                                                                  each.variant)
                                                    : R"({"experiments": []})");
        Start();
        const LocalAdService& ads = local().ads;
        EXPECT_TRUE(ads.started());
        EXPECT_EQ(ads.appKey(), each.appKey) << "a platform without a key starts with none";
        EXPECT_EQ(ads.segment(), each.segment) << (each.variant ? each.variant : "no experiment");
        EXPECT_EQ(ads.userId(), Vazorodo::SystemInfoHelper::deviceUniqueIdentifier());
        EXPECT_TRUE(ads.clientSideCallbacks());
        EXPECT_TRUE(platform().adAgentInitialized() && platform().isOfferWallAvailable());
    }
}

TEST_F(AdPlatformManagerTest, TheShippedExperimentKeepsPlayersOutOfTheSegmentUnlessTheirBucketIsVariantB) {
    Start();
    EXPECT_THAT(log.TakeWarnings(), Not(Contains(HasSubstr("NoAds"))));
    EXPECT_EQ(ExperimentManager::instance().GetActiveVariantName("NoAds"), "Control");
    EXPECT_EQ(local().ads.segment(), "");

    // The save is written as part of the start, so the stored assignment is there when the segment
    // is chosen and takes the place of the Control seen above.
    Start([] { StoredSave::Write(R"({"experiments": {"NoAds": "VariantB"}})"); });
    EXPECT_EQ(local().ads.segment(), "SkipAdsSubscription");
}

TEST_F(AdPlatformManagerTest, WithoutItsConfigurationTheServiceNeverStartsAndNoVideoIsOffered) {
    // An empty array in place of the configuration makes the load fail. One error is logged, and
    // the offer wall and the videos then stay unavailable.
    SetConfig("AdPlatformConfig", "[]");
    Start();
    EXPECT_THAT(log.TakeErrors(), Contains("Unable to load ad platform config."));
    EXPECT_FALSE(local().ads.started());
    EXPECT_FALSE(platform().isOfferWallAvailable());
    EXPECT_FALSE(Offer("Plain"));
    // Called although the wall reports itself unavailable: the call has to refuse by itself, with
    // a warning, and ask nothing of the service.
    platform().ShowOfferWall("Shop");
    EXPECT_THAT(log.TakeWarnings(), Contains("Offer Wall is not available."));
    EXPECT_THAT(local().ads.shown(), IsEmpty());
}

// The "closed" starts a wait, in its frame, for a "rewarded" that may come later: the flag is tested at once and
// after each of 20 frame ends. The stand-in's frames are counted from 1 after the offer.
TEST_F(AdPlatformManagerTest, AVideoCountsAsWatchedOnlyWhenItsRewardComesWithinTheWaitAfterTheClose) {
    const struct {
        VideoAnswer answer;
        int frame;
        bool success;
    } cases[] = {
        {VideoAnswer::Watch, 3, true},       // rewarded at 2, closed at 3: done in the frame that starts the wait
        {VideoAnswer::ClosedFirst, 4, true}, // closed at 2, rewarded at the start of 4: seen at that frame's end
        {VideoAnswer::Close, 21, false},     // closed at 2: given up after the ends of frames 2 to 21
        {VideoAnswer::Late, 21, false},      // rewarded at 32, long after the wait
        {VideoAnswer::Fail, 1, false},       // show failed at 1, with no wait
    };
    Start();
    int watched = 0;
    for (const auto& each : cases) {
        const double premium = Premium();
        ASSERT_TRUE(Offer("Plain", each.answer));
        int frame = 1;
        // The counter goes up after each step, so once a completion stops the loop, frame - 1 is
        // the number of frames stepped: a completion in the third step leaves frame at 4. The
        // bound of 40 lies well above the longest expected wait of 21.
        for (; frame <= 40 && completed.empty(); ++frame)
            game().Step();
        EXPECT_EQ(frame - 1, each.frame) << int(each.answer);
        EXPECT_THAT(completed, ElementsAre(fmt::format("Plain {}", each.success))) << int(each.answer);
        EXPECT_THAT(told, ElementsAre(fmt::format("Plain {}", each.success))) << int(each.answer);
        EXPECT_EQ(Premium(), premium + (each.success ? 1 : 0)) << int(each.answer);
        watched += each.success;
        EXPECT_EQ(WatchedAds(), watched) << int(each.answer);
        EXPECT_FLOAT_EQ(Music(), 1) << "the player's sound is back";
        // Steps past frame 32, where the late answer sends its reward, so that this reward arrives
        // before the next case begins. The lists are cleared afterwards for the same reason.
        game().Step(40);
        completed.clear();
        told.clear();
    }
    // Two of the five cases are watched and four open, as the failed show never does. An ad_end
    // therefore stands for a watched view and an ad_start for an opened one.
    EXPECT_THAT(AnalyticsEvents("ad_end"), SizeIs(2));
    EXPECT_THAT(AnalyticsEvents("ad_start"), SizeIs(4)) << "each video that opened";
    const std::vector<Json> viewed = PlayerEvents("player_viewed_ad");
    ASSERT_THAT(viewed, SizeIs(2));
    EXPECT_EQ(viewed[0]["context_of_offer"].StringOr(), "Plain");
    EXPECT_EQ(viewed[0]["ad_type"].StringOr(), "RewardedVideo");
    EXPECT_EQ(AnalyticsEvents("ad_start")[0],
              Json::MakeObject({{"ad_type", "RewardedVideo"}, {"is_optional", true}, {"context_of_offer", "Plain"}}));
    EXPECT_THAT(local().ads.shown(), Each(Eq("video Placement_Plain")));
}

TEST_F(AdPlatformManagerTest, ARewardThatCameTooLateCountsForNoLaterVideo) {
    Start();
    ASSERT_TRUE(Watch("Plain", VideoAnswer::Late));
    EXPECT_THAT(told, ElementsAre("Plain false"));
    // A reward remembered from the abandoned view would turn this close into a watched video.
    // `told` is not cleared in this test, so each check lists all results so far.
    ASSERT_TRUE(Watch("Plain", VideoAnswer::Close));
    EXPECT_THAT(told, ElementsAre("Plain false", "Plain false"));
    ASSERT_TRUE(Watch("Plain", VideoAnswer::Fail));
    ASSERT_TRUE(Watch("Plain", VideoAnswer::Close));
    EXPECT_THAT(told, ElementsAre("Plain false", "Plain false", "Plain false", "Plain false"));
    EXPECT_EQ(WatchedAds(), 0);
}

TEST_F(AdPlatformManagerTest, AFailureEndsTheWaitOfItsVideoAndNoLaterOne) {
    Start();
    ASSERT_TRUE(Offer("Plain", VideoAnswer::Close));
    // Two frames bring the close, which starts the wait for a reward. The failure raised next
    // falls inside that wait and ends it within the call, with no further frame.
    game().Step(2);
    local().ads.rewardedVideoShowFailed(std::nullopt);
    EXPECT_THAT(told, ElementsAre("Plain false"));
    // The next video is rewarded but never closed: the first one's wait must not take its reward.
    ASSERT_TRUE(Watch("Gems", VideoAnswer::Never));
    EXPECT_THAT(told, ElementsAre("Plain false"));
    // A reward alone does not end a video: without a close or a failure it stays in progress.
    EXPECT_TRUE(platform().IsRewardVideoInProgress());
}

TEST_F(AdPlatformManagerTest, ANewVideoForgetsTheRewardOfTheOneBefore) {
    Start();
    // The first is rewarded and never closed; the second, started over it, is closed unrewarded.
    local().ads.answer = VideoAnswer::Never;
    // Goes to the platform directly, because the reward video manager refuses a second video while
    // one is in progress. No caller is registered this way, so the result is read from
    // `completed`.
    platform().PlayRewardVideo("Gems", "", "Gems", "");
    game().Step(5);
    local().ads.answer = VideoAnswer::Close;
    platform().PlayRewardVideo("Plain", "", "Plain", "");
    game().Step(40);
    EXPECT_THAT(completed, ElementsAre("Plain false"));
    EXPECT_EQ(WatchedAds(), 0);
}

TEST_F(AdPlatformManagerTest, AVideoThatIsNeverClosedStaysInProgressWithTheSoundOff) {
    Start();
    ASSERT_TRUE(Watch("Plain", VideoAnswer::Never));
    // The 20-frame wait begins at a close, so without one no number of frames gives the video up:
    // the sound stays off and other videos are refused.
    game().Step(100);
    EXPECT_THAT(told, IsEmpty());
    EXPECT_TRUE(platform().IsRewardVideoInProgress());
    EXPECT_FLOAT_EQ(Music(), 0);
    EXPECT_FALSE(Offer("Gems"));
    EXPECT_THAT(log.TakeWarnings(), Contains("Unable to display reward video; already playing Plain"));
}

TEST_F(AdPlatformManagerTest, SoundIsOffFromTheOpeningToTheEndAndThenAsThePlayerSetIt) {
    Start();
    ASSERT_TRUE(Offer("Plain", VideoAnswer::Close));
    game().Step();
    EXPECT_FLOAT_EQ(Music(), 0);
    // Covers the close at frame 2 and the frames waited after it. The sound comes back for an
    // unrewarded view as well.
    game().Step(40);
    EXPECT_FLOAT_EQ(Music(), 1);
}

TEST_F(AdPlatformManagerTest, TheFifthWatchedVideoAloneSendsItsAttribution) {
    // The attribution events are found in the analytics under "adjust." followed by the token set
    // here.
    PatchConfig("environment", R"({"pellavance": {"adjust": {"watched5AdsEventToken": "w5", "rewardvideo": "rv"}}})");
    Start();
    for (int video = 1; video <= 6; ++video) {
        // One that is not watched counts for nothing.
        ASSERT_TRUE(Watch("Plain", VideoAnswer::Close));
        ASSERT_TRUE(Watch("Plain"));
        EXPECT_EQ(WatchedAds(), video);
        // Nothing is sent for the first four, one event goes out when the counter reaches 5, and
        // the sixth adds no other.
        EXPECT_THAT(AnalyticsEvents("adjust.w5"), SizeIs(video >= 5 ? 1 : 0)) << video;
    }
    // Each round opens two videos, one closed early and one watched, so 6 * 2 = 12 openings are
    // sent whether or not they were rewarded.
    EXPECT_THAT(AnalyticsEvents("adjust.rv"), SizeIs(12)) << "each opening";
}

TEST_F(AdPlatformManagerTest, AnEditorBuildWatchesAtOnceWithoutTheService) {
    options.game.platform = Platform::Editor;
    Start();
    const double premium = Premium();
    // The chosen answer plays no part: in the editor the view succeeds before the call returns,
    // with no frame stepped and nothing shown by the service.
    ASSERT_TRUE(Offer("Plain", VideoAnswer::Fail));
    EXPECT_THAT(told, ElementsAre("Plain true")) << "within the call";
    EXPECT_EQ(Premium(), premium + 1);
    EXPECT_EQ(WatchedAds(), 1);
    EXPECT_THAT(local().ads.shown(), IsEmpty());
}

TEST_F(AdPlatformManagerTest, TheOfferWallOpensOnceAtATimeAndSendsItsFirstOpeningOnce) {
    PatchConfig("environment",
                R"({"pellavance": {"adjust": {"offerwall": "wall", "firstOfferwallEventToken": "first"}}})");
    Start();
    int opened = 0, closed = 0, failed = 0;
    Listen(AdPlatformManager::offerWallOpenedEvent, [&] { ++opened; });
    Listen(AdPlatformManager::offerWallClosedEvent, [&] { ++closed; });
    Listen(AdPlatformManager::offerWallShowFailedEvent, [&] { ++failed; });

    platform().ShowOfferWall("Shop");
    game().Step(3);
    EXPECT_TRUE(platform().isOfferWallOpened());
    platform().ShowOfferWall("Shop");
    EXPECT_THAT(log.TakeWarnings(), Contains("Offer Wall is already opened."));
    // The service's callback is raised again while the wall is open. The manager goes by its own
    // opened state, so listeners and analytics see one opening.
    local().ads.offerWallOpened();
    EXPECT_EQ(opened, 1) << "a second opening says nothing";
    game().Tap("Close");
    game().Step(3);
    EXPECT_FALSE(platform().isOfferWallOpened());
    local().ads.offerWallClosed();
    EXPECT_EQ(closed, 1) << "nor does a close of a wall that is not open";

    platform().ShowOfferWall("Inbox");
    game().Step(3);
    game().Tap("Close");
    game().Step(3);
    // From here the service does not show the wall, so the third accepted request raises the
    // failure event and adds neither an opening nor a token.
    local().ads.offerWallShows = false;
    platform().ShowOfferWall("Inbox");
    game().Step(3);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(failed, 1);
    // Of the two openings, the first alone sends the first-opening token, while the general token
    // goes out with both.
    EXPECT_THAT(AnalyticsEvents("adjust.first"), SizeIs(1));
    EXPECT_THAT(AnalyticsEvents("adjust.wall"), SizeIs(2));
    EXPECT_TRUE(UserManager::instance().GetFlag("OfferwallViewed", GameMode::Default));
    EXPECT_EQ(AnalyticsEvents("ad_start").back(),
              Json::MakeObject({{"ad_type", "Offerwall"}, {"is_optional", true}, {"context_of_offer", "Inbox"}}));
}

TEST_F(AdPlatformManagerTest, CreditsWithoutAWholeCreditAreDroppedAndTheOthersQueuedInTheirOrder) {
    Start();
    int credited = 0, pollsFailed = 0;
    Listen(AdPlatformManager::offerWallCreditedEvent, [&] { ++credited; });
    Listen(AdPlatformManager::offerWallGetCreditsFailedEvent, [&] { ++pollsFailed; });
    // A count may come as a number or as text, and both forms are accepted.
    const Json five = Json::MakeObject({{"credits", 5}}), twelve = Json::MakeObject({{"credits", "12"}});
    // A count the offer wall cannot grant still carries credits: it is queued for the wall to refuse. A fraction of
    // one or more is queued too, for the wall to grant its whole credits.
    const Json queuedAnyway[] = {Json::MakeObject({{"credits", std::int64_t(1) << 32}}),
                                 Json::MakeObject({{"credits", "2.5"}})};
    // Thirteen credits go in and four are queued: 5, "12", 4294967296 and "2.5". Missing, null,
    // empty, non-numeric, zero and negative counts are dropped, and so are fractions below 1, such
    // as "0.99".
    for (const Json& credit : {five, Json::MakeObject(), Json::MakeObject({{"credits", 0}}),
                               Json::MakeObject({{"credits", -3}}), Json::MakeObject({{"credits", "-2"}}),
                               Json::MakeObject({{"credits", Json()}}), Json::MakeObject({{"credits", "ten"}}),
                               Json::MakeObject({{"credits", ""}}), Json::MakeObject({{"credits", 0.5}}),
                               Json::MakeObject({{"credits", "0.99"}}), twelve, queuedAnyway[0], queuedAnyway[1]})
        local().ads.AddCredit(credit);
    platform().PollOfferWall();
    game().Step(3);
    // Each queued credit is reported as it came; the offer wall takes them from the queue at once.
    std::vector<Json> queued;
    // The event carries the credit as JSON text, so it is parsed back before the comparison, which
    // also checks the order.
    for (const Json& event : AnalyticsEvents("ad_end"))
        queued.push_back(Json::Parse(event["reward"].AsString()));
    EXPECT_THAT(queued, ElementsAre(five, twelve, queuedAnyway[0], queuedAnyway[1]));
    EXPECT_EQ(credited, 4);
    // The one error is for 4294967296; "2.5" is granted as 2 and the dropped credits log none.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << "the offer wall refuses a count that it cannot grant";
    EXPECT_EQ(platform().DequeueNextOfferWallCredit(), std::nullopt);
    EXPECT_EQ(AnalyticsEvents("ad_end").front(),
              Json::MakeObject({{"ad_type", "Offerwall"}, {"reward", R"({"credits":5})"}, {"context_of_offer", ""}}));

    // A failed poll is announced by an event of its own, apart from the credits.
    local().ads.pollsSucceed = false;
    platform().PollOfferWall();
    game().Step(3);
    EXPECT_EQ(pollsFailed, 1);
}

TEST_F(AdPlatformManagerTest, OneInterstitialPlaysAtATime) {
    Start();
    std::vector<bool> completions;
    Listen(AdPlatformManager::interstitialAdViewCompleteEvent, [&](bool success) { completions.push_back(success); });
    // An interstitial has to be loaded before it can play, and one load serves one play.
    platform().LoadInterstitialAd();
    game().Step(2);
    ASSERT_TRUE(platform().IsInterstitialAdAvailable());
    EXPECT_TRUE(platform().PlayInterstitialAd("Pause"));
    EXPECT_FALSE(platform().PlayInterstitialAd("Pause"));
    EXPECT_THAT(log.TakeWarnings(), Contains("Trying to play interstitial ad when one is already playing."));
    game().Step(5);
    EXPECT_FALSE(platform().isInterstitialAdPlaying());
    // True means that the request was accepted, not that an ad was shown: with none loaded, the
    // failure follows as a completion of false. The request refused above returned false and has
    // no completion at all.
    EXPECT_TRUE(platform().PlayInterstitialAd("Pause")) << "none is loaded";
    game().Step(5);
    EXPECT_THAT(completions, ElementsAre(true, false));
    EXPECT_EQ(AnalyticsEvents("ad_end").back(),
              Json::MakeObject({{"ad_type", "Interstitial"}, {"context_of_offer", "Pause"}}));
}

TEST_F(AdPlatformManagerTest, TheServiceHearsWhenTheAppLeavesAndComesBack) {
    Start();
    EXPECT_FALSE(local().ads.paused());
    Lifecycle::Suspend(game().scene());
    EXPECT_TRUE(local().ads.paused());
    // Leaving is seen by the service within the call; the return is checked after one frame has
    // run.
    game().scene().SetPaused(false);
    game().Step();
    EXPECT_FALSE(local().ads.paused());
}

} // namespace
