#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "framework/managers/BaseManager.h"
#include "platform/ads/IAdService.h"

/// Its presence alone starts the ad service: without it no video, interstitial or offer wall is ever shown.
struct AdPlatformConfig {};

/// The one way to the ad mediation service. It starts the service, plays one rewarded video or interstitial at a time,
/// opens the offer wall and queues its credits, and turns what the service says into the game's own events. What a
/// video or a credit grants is for its callers to decide.
class AdPlatformManager : public BaseManager<AdPlatformManager> {
public:
    using StringAndBoolDelegate = Event<const std::string&, bool>;
    using VoidDelegate = Event<>;
    using BoolDelegate = Event<bool>;

    static constexpr std::string_view NO_ADS_EXPERIMENT_NAME = "NoAds";
    static constexpr std::string_view NO_ADS_VARIANT_NAME_FOR_SHOWN_OFFER = "VariantB";
    static constexpr std::string_view NO_ADS_SEGMENT_NAME = "SkipAdsSubscription";
    static constexpr std::string_view OFFERWALL_VIEWED = "OfferwallViewed";
    static constexpr std::string_view WATCHED_ADS = "WatchedAds";
    /// The environment's node of the service, with a child per platform holding its "appKey".
    static constexpr std::string_view ENVIRONMENT_NODE = "supersonic";

    /// The video's name and whether it was watched to its reward.
    static inline StringAndBoolDelegate rewardVideoViewCompleteEvent;
    static inline VoidDelegate offerWallOpenedEvent;
    static inline VoidDelegate offerWallClosedEvent;
    static inline VoidDelegate offerWallShowFailedEvent;
    /// A credit was queued.
    static inline VoidDelegate offerWallCreditedEvent;
    static inline VoidDelegate offerWallGetCreditsFailedEvent;
    static inline BoolDelegate interstitialAdViewCompleteEvent;

    Routine PreInitialize();
    Routine Initialize();

    // Rewarded videos.

    static bool IsRewardVideoAvailable();
    /// Plays the service's default placement when `placementName` is empty. An editor build shows nothing and
    /// completes the video as watched at once.
    void PlayRewardVideo(const std::string& videoName, const std::string& rewardContext,
                         const std::string& trackingContext, const std::string& placementName);
    bool IsRewardVideoInProgress() const { return !m_rewardVideoName.empty(); }

    // The offer wall.

    void ShowOfferWall(const std::string& trackingContext);
    /// Asks for the credits earned on the wall, while it is not open.
    void PollOfferWall();
    int GetOfferWallCreditQueueCount() const { return static_cast<int>(m_offerWallCreditQueue.size()); }
    /// The oldest queued credit; none when the queue is empty.
    std::optional<Json> DequeueNextOfferWallCredit();

    // Interstitials.

    bool IsInterstitialAdAvailable() const;
    void LoadInterstitialAd();
    bool PlayInterstitialAd(const std::string& trackingContext);

    // The player's count of watched videos, in the save of the current mode.

    int GetWatchedAds() const;
    void SetWatchedAds(int value);
    void IncrementWatchedAds();
    /// The attribution event of the fifth watched video.
    void TrySendWatched5AdsEvent() const;

    void MuteSounds() const;
    /// Back to what the player chose.
    void UnMuteSounds() const;

    const std::shared_ptr<AdPlatformConfig>& config() const { return m_config; }
    bool adAgentInitialized() const { return m_adAgentInitialized; }
    bool isOfferWallAvailable() const { return m_isOfferWallAvailable; }
    bool isOfferWallOpened() const { return m_isOfferWallOpened; }
    bool isInterstitialAdPlaying() const { return m_isInterstitialAdPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    void InitializeAdAgent();
    /// Waits a few frames for a "rewarded" that may come after "closed".
    Routine WaitForRewardVideoSuccess();
    Routine SimulateAdViewComplete();

    void InternalRewardVideoViewStart();
    void InternalRewardVideoViewRewarded(const std::string& placement);
    void InternalRewardVideoViewClosed();
    void InternalRewardVideoViewComplete(bool success);
    void InternalRewardVideoViewFailed();
    void InternalOfferWallOpened();
    void InternalOfferWallClosed();
    void InternalOfferWallShowFailed();
    void InternalOfferWallCredited(const Json& credit);
    void InternalGetOfferWallCreditsFailed();
    void InternalInterstitialAdViewStart();
    void InternalInterstitialAdViewComplete(bool success);

    void ClearRewardVideo();

    std::shared_ptr<AdPlatformConfig> m_config;
    bool m_adAgentInitialized = false;
    bool m_isOfferWallAvailable = false;
    bool m_isOfferWallOpened = false;
    bool m_isInterstitialAdPlaying = false;

    std::string m_rewardVideoName;
    std::string m_rewardVideoRewardTracking;
    std::string m_rewardVideoContextTracking;
    bool m_serviceRewardVideoSuccessful = false;
    bool m_invokeWaitForRewards = false;
    bool m_waitingForRewards = false;
    /// Counts the videos played, so that a wait knows whether its video is still the one in progress.
    unsigned m_rewardVideoNumber = 0;
    std::string m_offerWallContextTracking;
    std::deque<Json> m_offerWallCreditQueue;
    std::string m_interstitialAdContextTracking;
};
