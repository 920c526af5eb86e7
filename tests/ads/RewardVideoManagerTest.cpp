/*
 * Checks when the reward video manager allows a video, what a view grants and advances, and what
 * its caller is told. Limits rest on counters and timers kept by the user and session managers,
 * and only a watched view moves them. The tests offer videos with a chosen answer, step the game
 * until the platform reports the end, and compare the resources, the counters and the list of
 * results.
 */
#include "ads/VideoTest.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

using RewardVideoManagerTest = VideoTest;

UserManager& Users() {
    return UserManager::instance();
}

TEST_F(RewardVideoManagerTest, AnIntervalAllowsSoManyViewsInAWindowThatTheFirstViewAfterItOpens) {
    Start();
    int start = 0;
    for (int view = 1; view <= 3; ++view) {
        EXPECT_TRUE(videos().CanDisplayRewardVideo("Gems")) << view;
        ASSERT_TRUE(Watch("Gems"));
        if (view == 1)
            start = toldAt;
        EXPECT_EQ(Users().GetCounter("GemsWindow"), view);
        EXPECT_EQ(Users().GetTimer("GemsWindow"), start) << "the window opened with the first view";

        // Three views, each followed by 600 seconds, leave the clock about 1800 seconds after the
        // first. That is still within its window, so the fourth view is refused.
        game().clock().Advance(600);
    }
    EXPECT_FALSE(videos().CanDisplayRewardVideo("Gems"));
    EXPECT_FALSE(Offer("Gems"));
    EXPECT_THAT(told, ElementsAre("Gems true", "Gems true", "Gems true"));

    // Now about 5400 seconds past the first view, the window is over. The next view does not add
    // to the old count but restarts it at 1, with a new opening time.
    game().clock().Advance(3600);
    game().Step();
    ASSERT_TRUE(Watch("Gems"));
    EXPECT_EQ(Users().GetCounter("GemsWindow"), 1);
    EXPECT_EQ(Users().GetTimer("GemsWindow"), toldAt);
    EXPECT_EQ(Users().GetTimer("AnyRewardVideoSeen"), toldAt);
}

TEST_F(RewardVideoManagerTest, ASessionCounterLimitsTheViewsOfARun) {
    Start();
    ASSERT_TRUE(Watch("Twice"));
    ASSERT_TRUE(Watch("Twice", VideoAnswer::Close)) << "one that is not watched does not count";
    ASSERT_TRUE(Watch("Twice"));
    EXPECT_EQ(SessionManager::instance().GetSessionCounter("TwiceRun"), 2);
    EXPECT_FALSE(videos().CanDisplayRewardVideo("Twice"));
    EXPECT_TRUE(videos().CanDisplayRewardVideo("Plain"));
    // The session counter begins again with each start, unlike the counters that the user manager
    // keeps.
    Start();
    EXPECT_TRUE(videos().CanDisplayRewardVideo("Twice")) << "a new run";
}

TEST_F(RewardVideoManagerTest, AViewThatFailsGrantsNothingAndAdvancesNothing) {
    Start();
    const double premium = Premium();
    // Three ways to miss the reward: closed without one, never shown, and rewarded after the wait
    // was over.
    for (VideoAnswer answer : {VideoAnswer::Close, VideoAnswer::Fail, VideoAnswer::Late})
        ASSERT_TRUE(Watch("Gems", answer));
    EXPECT_THAT(told, ElementsAre("Gems false", "Gems false", "Gems false"));
    EXPECT_EQ(Premium(), premium);
    EXPECT_EQ(Users().GetCounter("GemsWindow"), 0);
    EXPECT_EQ(Users().GetTimer("AnyRewardVideoSeen"), 0);
}

TEST_F(RewardVideoManagerTest, GrantingWithoutAVideoTouchesNoCounter) {
    Start();
    ASSERT_TRUE(Watch("Gems"));
    ASSERT_TRUE(Watch("Twice"));
    game().clock().Advance(100);
    const double premium = Premium();
    // Held as copies, so the comparison below is with the state before the grants and not with the
    // live maps.
    const StringMap<int> counters = *Users().GetCounters();
    const StringMap<int> timers = *Users().GetTimers();
    videos().GrantVideoRewards("Gems");
    videos().GrantVideoRewards("Twice");
    videos().GrantVideoRewards("Unknown");
    // Gems pays 5 and Twice 1, while the unknown name pays nothing and does no harm.
    EXPECT_EQ(Premium(), premium + 6);
    EXPECT_EQ(*Users().GetCounters(), counters);
    EXPECT_EQ(*Users().GetTimers(), timers);
    EXPECT_EQ(SessionManager::instance().GetSessionCounter("TwiceRun"), 1);
    EXPECT_THAT(local().ads.shown(), SizeIs(2));
    EXPECT_THAT(AnalyticsEvents("ad_end"), SizeIs(2));
}

TEST_F(RewardVideoManagerTest, OneVideoPlaysAtATimeAndItsCallerHearsOnce) {
    Start();
    ASSERT_TRUE(Offer("Gems"));
    EXPECT_FALSE(Offer("Plain"));
    EXPECT_THAT(log.TakeWarnings(), Contains("Unable to display reward video; already playing Gems"));
    game().Step(40);
    EXPECT_THAT(told, ElementsAre("Gems true"));
    // An empty name is refused with a warning of its own, unlike an unknown name, which is refused
    // silently.
    EXPECT_FALSE(Offer(""));
    EXPECT_THAT(log.TakeWarnings(), Contains("Unable to display reward video; reward video name is null."));

    // Refused without a word: no such video, or none ready.
    EXPECT_FALSE(Offer("Unknown"));
    local().ads.videosAvailable = false;
    EXPECT_FALSE(Offer("Plain"));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    game().Step(40);
    EXPECT_THAT(told, ElementsAre("Gems true"));
}

TEST_F(RewardVideoManagerTest, ACallbackMayStartTheNextVideo) {
    Start();
    local().ads.answer = VideoAnswer::Watch;
    // The manager must have finished with Plain before it calls back; otherwise this offer would
    // be refused as already playing.
    ASSERT_TRUE(videos().TryDisplayRewardVideo("Plain", [this](const std::string& name, bool success) {
        told.push_back(fmt::format("{} {}", name, success));
        EXPECT_TRUE(Offer("Gems"));
    }));
    game().Step(80);
    EXPECT_THAT(told, ElementsAre("Plain true", "Gems true"));
}

TEST_F(RewardVideoManagerTest, ACompletionOfAnotherVideoGrantsNothingAndTellsTheCallerOfAFailure) {
    Start();
    const double premium = Premium();
    ASSERT_TRUE(Offer("Gems", VideoAnswer::Never));
    // Raised by hand under another name while Gems plays. The mismatch ends the running video as a
    // failure, and the caller hears the name that came with the event, not the one it asked for.
    AdPlatformManager::rewardVideoViewCompleteEvent("Plain", true);
    EXPECT_THAT(told, ElementsAre("Plain false"));
    EXPECT_EQ(Premium(), premium);
    EXPECT_EQ(Users().GetCounter("GemsWindow"), 0);
    EXPECT_FALSE(videos().IsRewardVideoInProgress());
}

TEST_F(RewardVideoManagerTest, TheConditionsOfAllVideosComeFirst) {
    PatchConfig("RewardVideosConfig",
                R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "VideosOn", "value": true}]})");
    Start();
    // The flag has not been set yet, which does not satisfy the required value true, so a video
    // without limits of its own is withheld too.
    EXPECT_FALSE(videos().CanDisplayRewardVideo("Plain"));
    Users().SetFlag("VideosOn", true);
    EXPECT_TRUE(videos().CanDisplayRewardVideo("Plain"));
    ASSERT_NE(videos().GetPrerequisites(), nullptr);
    EXPECT_THAT(*videos().GetPrerequisites(), SizeIs(1));
}

TEST_F(RewardVideoManagerTest, TheAmountOfAVideosFirstRewardIsShown) {
    Start();
    EXPECT_EQ(videos().LocalizeRewardVideoRewardAmount("Gems"), "+5");
    EXPECT_EQ(videos().LocalizeRewardVideoRewardAmount("Unknown"), "");
}

TEST_F(RewardVideoManagerTest, WithoutItsConfigurationNoVideoIsOffered) {
    SetConfig("RewardVideosConfig", "[]");
    Start();
    // Drops the errors logged by the start, which this test does not examine.
    log.TakeErrors();
    EXPECT_THAT(log.TakeWarnings(), Contains("Unable to load reward videos config."));
    // Without a configuration the result is null and not an empty list, so callers have to check
    // it.
    EXPECT_EQ(videos().GetPrerequisites(), nullptr);
    EXPECT_FALSE(Offer("Plain"));
}

} // namespace
