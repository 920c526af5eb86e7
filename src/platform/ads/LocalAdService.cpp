/*
 * Plays out ad requests by posting event calls to the reply queue, so a show, load or poll call
 * returns before its outcome is known. A rewarded video takes one of three paths: a refusal, the
 * scripted `answer`, or an overlay whose button picks the answer. `Play` turns that answer into
 * timed events. Videos and interstitials need `Start` first, and an interstitial also needs a load
 * that has already been delivered.
 */
#include "platform/ads/LocalAdService.h"

#include "engine/scene/Template.h"

namespace {

constexpr const char* VIDEO_VIEW = "LocalAdVideo";
constexpr const char* OFFER_WALL_VIEW = "LocalOfferWall";

const AdError NOT_STARTED{1, "The ad service is not started."};

} // namespace

void LocalAdService::Start(const std::string& appKey) {
    m_appKey = appKey;
    m_started = true;
}

void LocalAdService::ShowRewardedVideo(const std::string& placement) {
    // Recorded before the checks, so a refused request is listed too.
    m_shown.push_back(placement.empty() ? "video" : "video " + placement);
    if (!m_started)
        return Notify(1, [this] { rewardedVideoShowFailed(NOT_STARTED); });
    if (!videosAvailable)
        return Notify(1, [this] { rewardedVideoShowFailed(AdError{2, "No video is available."}); });
    if (answer)
        return Play(placement, *answer, true);
    // The overlay path posts "opened" itself, so `Play` is told not to repeat it when the player
    // chooses.
    const bool shown = ShowOverlay(VIDEO_VIEW, [this, placement](OverlayAnswer choice) {
        Play(placement, choice == OverlayAnswer::Watch ? VideoAnswer::Watch : VideoAnswer::Close, false);
    });
    if (shown)
        Notify(1, [this] { rewardedVideoOpened(); });
    else
        Play(placement, VideoAnswer::Watch, true);
}

// Frames count from this call, which for an overlay is the click and not the request. With
// `opens`, "opened" goes on frame 1 and the rest follow from frame 2.
void LocalAdService::Play(const std::string& placement, VideoAnswer video, bool opens) {
    if (video == VideoAnswer::Fail)
        return Notify(1, [this] { rewardedVideoShowFailed(AdError{3, "The video could not be shown."}); });
    if (opens)
        Notify(1, [this] { rewardedVideoOpened(); });
    const auto rewarded = [this, placement] { rewardedVideoRewarded(placement); };
    const auto closed = [this] { rewardedVideoClosed(); };
    switch (video) {
    case VideoAnswer::Watch:
        Notify(2, rewarded);
        Notify(3, closed);
        break;
    case VideoAnswer::ClosedFirst:
        Notify(2, closed);
        Notify(4, rewarded);
        break;
    case VideoAnswer::Close:
        Notify(2, closed);
        break;
    case VideoAnswer::Late:
        Notify(2, closed);
        // Frame 32 with `LATE_FRAMES` at 30, while "closed" goes on frame 2.
        Notify(2 + LATE_FRAMES, rewarded);
        break;
    case VideoAnswer::Never:
        Notify(2, rewarded);
        break;
    case VideoAnswer::Fail:
        break;
    }
}

void LocalAdService::LoadInterstitial() {
    if (!m_started)
        return Notify(1, [this] { interstitialLoadFailed(NOT_STARTED); });
    // `interstitialsLoad` is read on delivery, not on request, and a failed load also clears an
    // interstitial that was ready.
    Notify(1, [this] {
        m_interstitialReady = interstitialsLoad;
        if (!interstitialsLoad)
            interstitialLoadFailed(AdError{4, "No interstitial could be loaded."});
    });
}

// An interstitial is shown once: the next one is loaded again.
void LocalAdService::ShowInterstitial() {
    m_shown.push_back("interstitial");
    // No check of `m_started` is needed, since only a load made after the start sets the flag.
    if (!std::exchange(m_interstitialReady, false))
        return Notify(1, [this] { interstitialShowFailed(AdError{5, "No interstitial is loaded."}); });
    Notify(1, [this] { interstitialShowSucceeded(); });
    Notify(2, [this] { interstitialClosed(); });
}

void LocalAdService::ShowOfferWall() {
    m_shown.push_back("offer wall");
    if (!m_started)
        return Notify(1, [this] { offerWallShowFailed(NOT_STARTED); });
    if (!offerWallShows)
        return Notify(1, [this] { offerWallShowFailed(AdError{6, "The offer wall could not be shown."}); });
    Notify(1, [this] { offerWallOpened(); });
    if (!ShowOverlay(OFFER_WALL_VIEW, [this](OverlayAnswer) { Notify(1, [this] { offerWallClosed(); }); }))
        Notify(2, [this] { offerWallClosed(); });
}

// A failed poll leaves the credits queued for the next one. A successful poll with none queued
// sends no event.
void LocalAdService::GetOfferWallCredits() {
    if (!m_started || !pollsSucceed) {
        const AdError error = m_started ? AdError{7, "The credits could not be read."} : NOT_STARTED;
        return Notify(1, [this, error] { offerWallCreditsFailed(error); });
    }
    // Each credit goes once, in the order it was earned.
    for (Json& credit : std::exchange(m_credits, {}))
        Notify(1, [this, credit = std::move(credit)] { offerWallCredited(credit); });
}

bool LocalAdService::ShowOverlay(const char* view, std::function<void(OverlayAnswer)> answered) {
    CloseOverlay();
    const Template overlay = Template::Find(view);
    m_overlay = overlay ? overlay.Instantiate<LocalAdOverlay>() : nullptr;
    if (!m_overlay)
        return false;
    // Destroying the overlay here does not destroy this running function, because
    // `LocalAdOverlay::Answer` has moved it into a local first.
    m_overlay->onAnswer = [this, answered = std::move(answered)](OverlayAnswer choice) {
        CloseOverlay();
        answered(choice);
    };
    return true;
}

void LocalAdService::CloseOverlay() {
    if (m_overlay)
        m_overlay->node().Destroy();
    m_overlay = nullptr;
}
