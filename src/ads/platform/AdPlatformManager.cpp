/*
 * Starts the ad service, listens to its callbacks and turns them into the game's events, tracking
 * and muting; the offer wall's callbacks are hooked up here and handled in
 * AdPlatformOfferWall.cpp. A rewarded video runs from PlayRewardVideo through the service's
 * opened, rewarded and closed callbacks to InternalRewardVideoViewComplete. Closing does not
 * settle the result: it sets a flag that OnUpdate picks up to start a short wait for a late
 * reward. A non-empty m_rewardVideoName marks a video in progress, and the video number ties a
 * wait to its own video. Interstitials have no reward, so their closing ends them directly.
 */
#include "ads/platform/AdPlatformManager.h"

#include "content/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/LogManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/publisher/PellavanceManager.h"
#include "state/user/UserManager.h"

DESCRIBE(AdPlatformConfig, void);
DESCRIBE_MANAGER(AdPlatformManager);

namespace {

using Vazorodo::AnalyticsHelper::TrackEvent;

// Counted in frames, not in time: 20 frames are a third of a second at 60 frames a second.
constexpr int MAX_FRAMES_TO_WAIT_FOR_REWARD = 20;

constexpr const char* REWARD_VIDEO_LOG = "SuperSonicRewardVideo";
constexpr const char* OFFER_WALL_LOG = "SuperSonicOfferWall";
constexpr const char* INTERSTITIAL_LOG = "SuperSonicInterstitial";

constexpr const char* AD_START = "ad_start";
constexpr const char* AD_END = "ad_end";
constexpr const char* PLAYER_VIEWED_AD = "player_viewed_ad";

IAdService& Ads() {
    return Service<IAdService>();
}

bool IsEditor() {
    return Vazorodo::PlatformUtil::isEditor();
}

void SendErrorLog(const char* record, const char* event, const std::optional<AdError>& error) {
    if (!error)
        return;
    LogManager::instance().SendLog(record, LogManager::CurrentStackTrace(), LogManager::LogType::Error,
                                   {{"Event", event}, {"ErrorMessage", error->message}});
}

void SendAttribution(const std::string& collection) {
    if (!collection.empty())
        PellavanceManager::instance().AddAnalyticsEvent(collection);
}

void AddBreadcrumb(std::string_view step, std::string_view detail) {
    LogManager::instance().AddBreadcrumb(fmt::format("AdPlatformManager:{}:{}", step, detail));
}

} // namespace

Routine AdPlatformManager::PreInitialize() {
    // The adapter always reads the main game's record, in an event too.
    m_config = ConfigManager::instance().GetConfig<AdPlatformConfig>();
    if (!m_config)
        co_return Abort("Unable to load ad platform config.");
    InitializeAdAgent();
    co_return;
}

Routine AdPlatformManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_return;
}

void AdPlatformManager::InitializeAdAgent() {
    if (m_adAgentInitialized)
        return;
    const std::string platform = Vazorodo::SystemInfoHelper::platform();
    const std::string appKey =
        EnvironmentManager::instance().GetConfigValue(ENVIRONMENT_NODE)[platform]["appKey"].StringOr();
    IAdService& ads = Ads();
    // The user id, the segment and the callback mode are set before Start, so that the service
    // starts with them in place.
    ads.SetUserId(Vazorodo::SystemInfoHelper::deviceUniqueIdentifier());
    if (ExperimentManager::instance().GetActiveVariantName(std::string(NO_ADS_EXPERIMENT_NAME)) ==
        NO_ADS_VARIANT_NAME_FOR_SHOWN_OFFER)
        ads.SetSegment(std::string(NO_ADS_SEGMENT_NAME));
    ads.SetClientSideCallbacks(true);
    ads.Start(appKey);
    m_adAgentInitialized = true;
    // Tells only that the service has been started, not that it has a wall to show.
    m_isOfferWallAvailable = true;
}

void AdPlatformManager::OnEnable() {
    IAdService& ads = Ads();
    Listen(ads.rewardedVideoOpened, &AdPlatformManager::InternalRewardVideoViewStart);
    Listen(ads.rewardedVideoRewarded, &AdPlatformManager::InternalRewardVideoViewRewarded);
    Listen(ads.rewardedVideoClosed, &AdPlatformManager::InternalRewardVideoViewClosed);
    // The state is settled before the logging: SendErrorLog does nothing without an error, but the
    // video must end either way.
    Listen(ads.rewardedVideoShowFailed, [this](const std::optional<AdError>& error) {
        InternalRewardVideoViewFailed();
        SendErrorLog(REWARD_VIDEO_LOG, "RewardedVideoShowFailEvent", error);
    });
    Listen(ads.offerWallOpened, &AdPlatformManager::InternalOfferWallOpened);
    Listen(ads.offerWallClosed, &AdPlatformManager::InternalOfferWallClosed);
    Listen(ads.offerWallShowFailed, [this](const std::optional<AdError>& error) {
        InternalOfferWallShowFailed();
        SendErrorLog(OFFER_WALL_LOG, "OfferwallShowFailEvent", error);
    });
    Listen(ads.offerWallCredited, &AdPlatformManager::InternalOfferWallCredited);
    Listen(ads.offerWallCreditsFailed, [this](const std::optional<AdError>& error) {
        InternalGetOfferWallCreditsFailed();
        SendErrorLog(OFFER_WALL_LOG, "GetOfferwallCreditsFailEvent", error);
    });
    Listen(ads.interstitialShowSucceeded, &AdPlatformManager::InternalInterstitialAdViewStart);
    Listen(ads.interstitialClosed, [this] { InternalInterstitialAdViewComplete(true); });
    // A failed load is only logged. Completing an interstitial here would report the end of an ad
    // that was never shown.
    Listen(ads.interstitialLoadFailed, [](const std::optional<AdError>& error) {
        SendErrorLog(INTERSTITIAL_LOG, "InterstitialAdLoadFailedEvent", error);
    });
    Listen(ads.interstitialShowFailed, [this](const std::optional<AdError>& error) {
        InternalInterstitialAdViewComplete(false);
        SendErrorLog(INTERSTITIAL_LOG, "InterstitialAdShowFailedEvent", error);
    });
}

void AdPlatformManager::OnDisable() {
    IAdService& ads = Ads();
    StopListening(ads.rewardedVideoOpened);
    StopListening(ads.rewardedVideoRewarded);
    StopListening(ads.rewardedVideoClosed);
    StopListening(ads.rewardedVideoShowFailed);
    StopListening(ads.offerWallOpened);
    StopListening(ads.offerWallClosed);
    StopListening(ads.offerWallShowFailed);
    StopListening(ads.offerWallCredited);
    StopListening(ads.offerWallCreditsFailed);
    StopListening(ads.interstitialShowSucceeded);
    StopListening(ads.interstitialClosed);
    StopListening(ads.interstitialLoadFailed);
    StopListening(ads.interstitialShowFailed);
    StopAllRoutines();
    // A wait stopped here can no longer clear this flag itself. Left set, it would make
    // InternalRewardVideoViewClosed ignore a later close of the same video.
    m_waitingForRewards = false;
}

void AdPlatformManager::OnUpdate() {
    if (!std::exchange(m_invokeWaitForRewards, false))
        return;
    // Set before the routine starts: if the wait finishes inside StartRoutine, it clears the flag,
    // and setting it afterwards would leave it stuck.
    m_waitingForRewards = true;
    StartRoutine(WaitForRewardVideoSuccess());
}

// Rewarded videos.

bool AdPlatformManager::IsRewardVideoAvailable() {
    return Ads().IsRewardedVideoAvailable();
}

void AdPlatformManager::PlayRewardVideo(const std::string& videoName, const std::string& rewardContext,
                                        const std::string& trackingContext, const std::string& placementName) {
    // The name must not be empty: IsRewardVideoInProgress goes by it, and the opened, rewarded and
    // closed callbacks are ignored without it.
    m_rewardVideoName = videoName;
    m_rewardVideoRewardTracking = rewardContext;
    m_rewardVideoContextTracking = trackingContext;
    // A "rewarded" that came for an earlier video says nothing of this one.
    ++m_rewardVideoNumber;
    m_serviceRewardVideoSuccessful = false;
    m_invokeWaitForRewards = false;
    m_waitingForRewards = false;
    // In the editor the completion event fires inside this call, before the caller gets control
    // back, and no ad_start is tracked.
    if (IsEditor())
        return InternalRewardVideoViewComplete(true);
    Ads().ShowRewardedVideo(placementName);
}

void AdPlatformManager::InternalRewardVideoViewStart() {
    if (!IsRewardVideoInProgress())
        return;
    TrackEvent(AD_START, Json::MakeObject({{"ad_type", "RewardedVideo"},
                                           {"is_optional", true},
                                           {"context_of_offer", m_rewardVideoContextTracking}}));
    AddBreadcrumb("RewardVideoViewStart", m_rewardVideoName);
    SendAttribution(PellavanceManager::instance().adjustRewardVideo());
    MuteSounds();
}

void AdPlatformManager::InternalRewardVideoViewRewarded(const std::string&) {
    // Only the video in progress can be rewarded; a late word about one that has ended counts for nothing.
    if (!IsRewardVideoInProgress())
        return;
    AddBreadcrumb("RewardVideoViewRewarded", m_rewardVideoName);
    m_serviceRewardVideoSuccessful = true;
}

void AdPlatformManager::InternalRewardVideoViewClosed() {
    // A second close during the wait is dropped, or it would start another wait for the same
    // video.
    if (!IsRewardVideoInProgress() || m_waitingForRewards)
        return;
    AddBreadcrumb("RewardVideoViewClosed", m_rewardVideoName);
    m_invokeWaitForRewards = true;
}

Routine AdPlatformManager::WaitForRewardVideoSuccess() {
    // The "rewarded" may come a few frames after the "closed": it is looked for at once and after each frame's end.
    // A failure may end the video meanwhile, and a caller start the next one, which this wait is not for.
    const unsigned video = m_rewardVideoNumber;
    // Both checks are needed: a failed video leaves the name empty, while a new one fills it again
    // but has another number.
    const auto isStillPlaying = [&] { return m_rewardVideoNumber == video && IsRewardVideoInProgress(); };
    int frames = 0;
    // The reward is tested before the count, so one that comes during the twentieth frame still
    // counts. A reward already there costs no wait, and one that comes during the third frame ends
    // the loop after three. With none, frames reaches 21 after twenty waits and the video
    // completes as unrewarded.
    while (isStillPlaying() && !m_serviceRewardVideoSuccessful && ++frames <= MAX_FRAMES_TO_WAIT_FOR_REWARD)
        co_await EndOfFrame();
    // The failure or the next PlayRewardVideo has already reset the flags, and they may now belong
    // to another video, so they stay untouched.
    if (!isStillPlaying())
        co_return;
    const bool success = std::exchange(m_serviceRewardVideoSuccessful, false);
    m_waitingForRewards = false;
    InternalRewardVideoViewComplete(success);
}

void AdPlatformManager::InternalRewardVideoViewComplete(bool success) {
    if (success) {
        const Json properties = Json::MakeObject({{"ad_type", "RewardedVideo"},
                                                  {"reward", m_rewardVideoRewardTracking},
                                                  {"context_of_offer", m_rewardVideoContextTracking}});
        TrackEvent(AD_END, properties);
        IncrementWatchedAds();
        TrySendWatched5AdsEvent();
        PlayFabManager::instance().WritePlayerEvent(PLAYER_VIEWED_AD, properties);
    }
    // The name is copied because the clearing comes before the event: a listener gets the name but
    // already finds no video in progress.
    const std::string videoName = m_rewardVideoName;
    ClearRewardVideo();
    rewardVideoViewCompleteEvent(videoName, success);
    AddBreadcrumb("RewardVideoViewComplete", fmt::format("{}:{}", success ? "True" : "False", videoName));
    UnMuteSounds();
}

// Ends the video without waiting for a reward. Resetting the flags cancels a wait that is asked
// for but not yet started, and a running one stops once it finds the name gone or the number
// changed. No ad_end is tracked and the watched count stays as it was.
void AdPlatformManager::InternalRewardVideoViewFailed() {
    const std::string videoName = m_rewardVideoName;
    ClearRewardVideo();
    m_serviceRewardVideoSuccessful = false;
    m_invokeWaitForRewards = false;
    m_waitingForRewards = false;
    rewardVideoViewCompleteEvent(videoName, false);
    AddBreadcrumb("RewardVideoViewFailed", videoName);
    UnMuteSounds();
}

void AdPlatformManager::ClearRewardVideo() {
    m_rewardVideoName.clear();
    m_rewardVideoRewardTracking.clear();
    m_rewardVideoContextTracking.clear();
}

// Interstitials.

bool AdPlatformManager::IsInterstitialAdAvailable() const {
    return IsEditor() || Ads().IsInterstitialReady();
}

void AdPlatformManager::LoadInterstitialAd() {
    if (!IsEditor())
        Ads().LoadInterstitial();
}

// True means that the ad was asked for, not that it was seen; the outcome comes through
// interstitialAdViewCompleteEvent. A refused call leaves the playing ad's tracking context alone.
bool AdPlatformManager::PlayInterstitialAd(const std::string& trackingContext) {
    if (m_isInterstitialAdPlaying) {
        Log::Warning("Trying to play interstitial ad when one is already playing.");
        return false;
    }
    m_interstitialAdContextTracking = trackingContext;
    if (IsEditor())
        StartRoutine(SimulateAdViewComplete());
    else
        Ads().ShowInterstitial();
    m_isInterstitialAdPlaying = true;
    return true;
}

Routine AdPlatformManager::SimulateAdViewComplete() {
    // The frame's delay lets PlayInterstitialAd set its playing flag first. Completing inside that
    // call would clear the flag too early, and it would then stay set.
    co_await NextFrame();
    InternalInterstitialAdViewComplete(true);
}

void AdPlatformManager::InternalInterstitialAdViewStart() {
    TrackEvent(AD_START, Json::MakeObject({{"ad_type", "Interstitial"},
                                           {"is_optional", false},
                                           {"context_of_offer", m_interstitialAdContextTracking}}));
}

// Serves both a close and a failed show, but only a close is tracked as ad_end. The event comes
// before the flag is cleared, so PlayInterstitialAd called from a listener is still refused.
void AdPlatformManager::InternalInterstitialAdViewComplete(bool success) {
    if (success)
        TrackEvent(AD_END, Json::MakeObject(
                               {{"ad_type", "Interstitial"}, {"context_of_offer", m_interstitialAdContextTracking}}));
    interstitialAdViewCompleteEvent(success);
    m_interstitialAdContextTracking.clear();
    m_isInterstitialAdPlaying = false;
}

// The count of watched videos.

int AdPlatformManager::GetWatchedAds() const {
    return UserManager::instance().GetCounter(std::string(WATCHED_ADS));
}

void AdPlatformManager::SetWatchedAds(int value) {
    UserManager::instance().SetCounter(std::string(WATCHED_ADS), value);
}

void AdPlatformManager::IncrementWatchedAds() {
    UserManager::instance().IncrementCounter(std::string(WATCHED_ADS));
}

void AdPlatformManager::TrySendWatched5AdsEvent() const {
    // Tested for equality, so that the event goes out when the count steps from 4 to 5 and not
    // again at 6.
    if (GetWatchedAds() == 5)
        SendAttribution(PellavanceManager::instance().adjustWatched5Ads());
}

void AdPlatformManager::MuteSounds() const {
    AudioManager& audio = AudioManager::instance();
    audio.MuteMusic(true);
    audio.MuteEffects(true);
}

void AdPlatformManager::UnMuteSounds() const {
    const PlayerPrefsManager& preferences = PlayerPrefsManager::instance();
    AudioManager& audio = AudioManager::instance();
    // Restores the saved settings instead of switching the sound on, so music that the player had
    // muted stays muted after a video.
    audio.MuteMusic(preferences.muteMusic());
    audio.MuteEffects(preferences.muteEffects());
}
