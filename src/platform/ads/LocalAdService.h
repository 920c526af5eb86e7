#pragma once

#include "engine/core/Ref.h"
#include "platform/ReplyQueue.h"
#include "platform/ads/IAdService.h"
#include "platform/ads/LocalAdOverlay.h"

#include <deque>
#include <vector>

/// How the service answers a rewarded video, in the order of its notifications after "opened".
enum class VideoAnswer {
    /// Rewarded, then closed.
    Watch,
    /// Closed, then rewarded two frames later, while the game still waits for it.
    ClosedFirst,
    /// Closed without a reward.
    Close,
    /// Show failed, and nothing else.
    Fail,
    /// Closed, then rewarded long after any wait of the game's.
    Late,
    /// Rewarded, and never closed.
    Never,
};

/// The ad service on this machine. A video or the offer wall plays as an overlay marked as simulated (the views
/// "LocalAdVideo" and "LocalOfferWall"; without them the video is watched and the wall closed), or is answered as a
/// script sets. Credits wait here until a poll sends them as they were added. It records what the game set and showed.
class LocalAdService : public IAdService {
public:
    /// The frames between a "closed" and a late "rewarded".
    static constexpr int LATE_FRAMES = 30;

    explicit LocalAdService(ReplyQueue& replies) : m_replies(replies) {}

    void SetUserId(const std::string& userId) override { m_userId = userId; }
    void SetSegment(const std::string& segment) override { m_segment = segment; }
    void SetClientSideCallbacks(bool clientSide) override { m_clientSideCallbacks = clientSide; }
    void Start(const std::string& appKey) override;
    void SetPaused(bool paused) override { m_paused = paused; }

    bool IsRewardedVideoAvailable() const override { return m_started && videosAvailable; }
    void ShowRewardedVideo(const std::string& placement = "") override;
    bool IsInterstitialReady() const override { return m_interstitialReady; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void ShowOfferWall() override;
    void GetOfferWallCredits() override;

    /// A credit that the next poll sends, exactly so.
    void AddCredit(Json credit) { m_credits.push_back(std::move(credit)); }

    /// Replaces the overlay: every video is answered so.
    std::optional<VideoAnswer> answer;
    /// While one is false, videos are not available, interstitials fail to load, the offer wall fails to show or the
    /// polls fail.
    bool videosAvailable = true;
    bool interstitialsLoad = true;
    bool offerWallShows = true;
    bool pollsSucceed = true;

    bool started() const { return m_started; }
    const std::string& appKey() const { return m_appKey; }
    const std::string& userId() const { return m_userId; }
    const std::string& segment() const { return m_segment; }
    bool clientSideCallbacks() const { return m_clientSideCallbacks; }
    /// As the game last said.
    bool paused() const { return m_paused; }
    /// What was shown, oldest first: "video PLACEMENT" ("video" for the default), "interstitial", "offer wall".
    const std::vector<std::string>& shown() const { return m_shown; }
    /// Null while none is up.
    LocalAdOverlay* overlay() const { return m_overlay.get(); }

private:
    void Play(const std::string& placement, VideoAnswer video, bool opens);
    bool ShowOverlay(const char* view, std::function<void(OverlayAnswer)> answered);
    void CloseOverlay();
    void Notify(int frames, std::function<void()> notification) { m_replies.Post(frames, std::move(notification)); }

    ReplyQueue& m_replies;
    bool m_started = false;
    std::string m_appKey;
    std::string m_userId;
    std::string m_segment;
    bool m_clientSideCallbacks = false;
    bool m_paused = false;
    bool m_interstitialReady = false;
    std::vector<std::string> m_shown;
    std::deque<Json> m_credits;
    Ref<LocalAdOverlay> m_overlay;
};
