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
        Json fair = Json::MakeObject({{"name", "Fair"},
                                      {"session", "FairSession"},
                                      {"resources", "FairResources"},
                                      {"rewardVideos", "FairRewardVideos"}});
        for (std::string domain : {"abilities", "idle", "investments", "prestige", "shop", "traits", "trophies",
                                   "tutorials", "workers", "loot"}) {
            const std::string name =
                fmt::format("{:c}{}Config", std::toupper(domain[0]), domain == "loot" ? "oots" : domain.substr(1));
            if (const auto text = ReadWholeFile(ProgramFolder() / "assets/data/config" / (name + ".json"))) {
                SetConfig("user_events/Fair" + name, *text);
                fair.Set(domain, "Fair" + name);
            }
        }
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 777}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Ribbons"}]})");
        SetConfig("user_events/FairRewardVideos", R"({"rewardVideos": [{"name": "Ribbon",
            "rewards": [{"$type": "ResourceReward", "resourceName": "Ribbons", "amount": 3}]}]})");
        const auto date = [](int seconds) { return DateTime{1'800'000'000.0 + seconds}.ToString(); };
        SetConfig("UserEventsConfig",
                  fmt::format(R"({{"prunePeriod": {}, "templates": [{}], "schedules": [{{"name": "{}",
                      "templateName": "Fair", "prereqs": [{{"$type": "StartPrerequisite", "date": "{}"}},
                      {{"$type": "EndPrerequisite", "date": "{}"}}]}}]}})",
                              DAY, fair.Dump(), FAIR, date(-DAY), date(DAY)));
    }

    static UserManager& Users() { return UserManager::instance(); }

    void Switch(Routine routine) {
        const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
    }
};

TEST_F(EventVideoTest, AnEventPlaysTheVideosOfItsTemplateAndCountsThemInItsOwnSave) {
    Start();
    Switch(GameManager::instance().SwitchModeToUserEvent(FAIR));
    EXPECT_EQ(videos().GetRewardVideoConfig("Gems"), nullptr);
    ASSERT_TRUE(Watch("Ribbon"));
    EXPECT_THAT(told, ElementsAre("Ribbon true"));
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Ribbons"), 3);
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::UserEvent), 1);
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::Default), 0);
    EXPECT_EQ(Users().GetTimer("AnyRewardVideoSeen", GameMode::Default), 0);

    Switch(GameManager::instance().SwitchModeToDefault());
    EXPECT_EQ(videos().GetRewardVideoConfig("Ribbon"), nullptr);
    ASSERT_TRUE(Watch("Plain"));
    EXPECT_EQ(Users().GetCounter("WatchedAds", GameMode::Default), 1);
}

} // namespace
