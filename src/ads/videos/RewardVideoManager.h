#pragma once

#include <functional>
#include <string>

#include "engine/core/Collections.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "state/prerequisites/IPrerequisite.h"

/// A named video: what one watched view grants, and the conditions (its cooldowns among them) for offering it.
struct RewardVideoConfig {
    std::string name;
    /// Its cooldowns are session and interval counters, which each watched view advances.
    Prerequisites prereqs;
    Rewards rewards;
};

struct RewardVideosConfig {
    /// For any video at all.
    Prerequisites prereqs;
    std::vector<std::shared_ptr<RewardVideoConfig>> rewardVideos;
};

/// Plays one named video at a time through the ad platform, grants its rewards when it is watched, advances its
/// cooldowns and tells the caller. A feature that offers a video tests the "SkipAds" subscription first and, with it,
/// grants the rewards through `GrantVideoRewards` without a video.
class RewardVideoManager : public BaseManager<RewardVideoManager> {
public:
    /// The video's name and whether it was watched.
    using Callback = std::function<void(const std::string& videoName, bool success)>;
    using Config = std::shared_ptr<RewardVideoConfig>;

    /// A user timer: the last time any video was watched.
    static constexpr std::string_view GLOBAL_REWARD_VIDEO_SEEN_KEY = "AnyRewardVideoSeen";
    /// The ability that the stackable video extends.
    static constexpr std::string_view AD_INVESTMENT_BONUS = "AdInvestmentBonus";

    void OnCreate() override;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    /// Null for an empty name or one without a configuration.
    Config GetRewardVideoConfig(const std::string& name) const;
    /// Null without a configuration.
    const Prerequisites* GetPrerequisites() const;
    bool CanDisplayRewardVideo(const std::string& name) const;
    /// True when the video was handed to the ad platform; then `callback` is called once, when the view ends, and
    /// otherwise never.
    bool TryDisplayRewardVideo(const std::string& name, Callback callback, const std::string& placementName = "");
    /// The video's rewards, as a watched view would grant them, kept by the next queued save; no cooldown moves.
    void GrantVideoRewards(const std::string& name) const;
    /// The amount of the video's first reward; empty without one.
    std::string LocalizeRewardVideoRewardAmount(const std::string& name) const;

    const std::shared_ptr<RewardVideosConfig>& config() const { return m_config; }
    const StringMap<Config>& rewardVideoConfigsByName() const { return m_rewardVideoConfigsByName; }
    bool IsRewardVideoInProgress() const { return m_rewardVideoInProgress != nullptr; }

private:
    void RewardVideoViewComplete(const std::string& name, bool success);
    /// Advances the video's session and interval counters by one view.
    void AdvanceCooldowns(const RewardVideoConfig& video) const;

    std::shared_ptr<RewardVideosConfig> m_config;
    /// The game whose videos are loaded: what they pay lands in its save.
    GameMode m_configMode = GameMode::Default;
    StringMap<Config> m_rewardVideoConfigsByName;
    Config m_rewardVideoInProgress;
    Callback m_rewardVideoViewCompleteCallback;
};
