#pragma once

#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "framework/time/TimeManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"

/// The game with videos of its own: "Gems" (5 gems, at most 3 an hour, counted under "GemsWindow"), "Twice"
/// (1 gem, twice a run, counted under "TwiceRun") and "Plain" (1 gem, no limit). What the adapter reports of each
/// video is written down as "NAME true|false".
class VideoTest : public GameTest, public Tracked {
protected:
    static constexpr const char* VIDEOS = R"({"rewardVideos": [
        {"name": "Gems", "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}],
         "prereqs": [{"$type": "IntervalCounterPrerequisite", "key": "GemsWindow", "interval": 3600, "count": 3}]},
        {"name": "Twice", "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}],
         "prereqs": [{"$type": "SessionCounterPrerequisite", "key": "TwiceRun", "value": 2, "comparisonType": "lt"}]},
        {"name": "Plain", "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}]}]})";

    VideoTest() {
        SetConfig("RewardVideosConfig", VIDEOS);
        PatchConfig("environment", R"({"supersonic": {"Android": {"appKey": "android-key"},
                                                      "Editor": {"appKey": "editor-key"}}})");
    }

    void Start(Action beforeStart = {}) {
        Launch(std::move(beforeStart));
        Listen(AdPlatformManager::rewardVideoViewCompleteEvent, [this](const std::string& name, bool success) {
            completed.push_back(fmt::format("{} {}", name, success));
        });
    }

    /// Offers the video as a feature would; the callback writes "NAME true|false" into `told`, and when into `toldAt`.
    bool Offer(const std::string& name, std::optional<VideoAnswer> answer = VideoAnswer::Watch) {
        local().ads.answer = answer;
        return videos().TryDisplayRewardVideo(
            name,
            [this](const std::string& video, bool success) {
                told.push_back(fmt::format("{} {}", video, success));
                toldAt = Now();
            },
            "Placement_" + name);
    }

    /// Offers the video and plays on until the adapter is done with it, well past any wait.
    bool Watch(const std::string& name, std::optional<VideoAnswer> answer = VideoAnswer::Watch) {
        const bool offered = Offer(name, answer);
        game().Step(40);
        return offered;
    }

    static AdPlatformManager& platform() { return AdPlatformManager::instance(); }
    static RewardVideoManager& videos() { return RewardVideoManager::instance(); }
    static double Premium() { return ResourceManager::instance().GetResourceAmount("Premium"); }
    static int Now() { return TimeManager::instance().GetServerTime(); }

    std::vector<std::string> completed;
    std::vector<std::string> told;
    /// The server time of the last callback.
    int toldAt = 0;
};
