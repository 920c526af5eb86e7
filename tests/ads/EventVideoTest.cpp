/*
 * Watches a video inside a live event and another in the main game, to check that each mode offers
 * its own videos and counts them in its own save. The constructor sets the template, its files and
 * the schedule before the test starts the game. Each mode switch is awaited before the videos and
 * counters are looked at.
 */
#include "ads/VideoTest.h"
#include "engine/assets/AssetSource.h"
#include "framework/game/GameManager.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

constexpr int DAY = 86400;
const std::string FAIR = "001;fair_event";

/// A live event running now, whose template "Fair" plays the main game's content with videos of its own: "Ribbon"
/// grants 3 ribbons.
class EventVideoTest : public VideoTest {
protected:
    EventVideoTest() {
        // These values name the files set below under user_events/, so the two have to match.
        Json fair = Json::MakeObject({{"name", "Fair"},
                                      {"session", "FairSession"},
                                      {"resources", "FairResources"},
                                      {"rewardVideos", "FairRewardVideos"}});
        PlayTheMainTown(fair);
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 777}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Ribbons"}]})");
        SetConfig("user_events/FairRewardVideos", R"({"rewardVideos": [{"name": "Ribbon",
            "rewards": [{"$type": "ResourceReward", "resourceName": "Ribbons", "amount": 3}]}]})");
        // The schedule leaves a day on either side of this moment, so stepping a few frames cannot
        // run the event out.
        constexpr double NOW = 1'800'000'000;
        SetConfig("UserEventsConfig", fmt::format(R"({{"prunePeriod": {}, "templates": [{}], "schedules": [{}]}})", DAY,
                                                  fair.Dump(), EventSchedule(FAIR, NOW - DAY, NOW + DAY)));
    }

    static UserManager& Users() { return UserManager::instance(); }
};

TEST_F(EventVideoTest, AnEventPlaysTheVideosOfItsTemplateAndCountsThemInItsOwnSave) {
    Start();
    Await(GameManager::instance().SwitchModeToUserEvent(FAIR));
    EXPECT_EQ(videos().GetRewardVideoConfig("Gems"), nullptr);
    ASSERT_TRUE(Watch("Ribbon"));
    EXPECT_THAT(told, ElementsAre("Ribbon true"));
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Ribbons"), 3);
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::UserEvent), 1);
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::Default), 0);
    // Zero means never set: the view in the event did not touch the main game's timer.
    EXPECT_EQ(Users().GetTimer("AnyRewardVideoSeen", GameMode::Default), 0);

    Await(GameManager::instance().SwitchModeToDefault());
    EXPECT_EQ(videos().GetRewardVideoConfig("Ribbon"), nullptr);
    ASSERT_TRUE(Watch("Plain"));
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::Default), 1);
}

} // namespace
