#pragma once

#include "engine/core/Event.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>

/// What the ad service says went wrong, as its own text.
struct AdError {
    int code = 0;
    std::string message;
};

/// The ad mediation service: rewarded videos by placement, interstitials and an offer wall whose credits are polled.
/// Every notification comes on a later frame, on the main thread; a failure may come without an error.
class IAdService {
public:
    virtual ~IAdService() = default;

    /// Set before the start.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    /// The game, not the service's servers, is told of rewards.
    virtual void SetClientSideCallbacks(bool clientSide) = 0;
    virtual void Start(const std::string& appKey) = 0;
    /// The app went to the background, or came back from it.
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// An empty placement plays the service's default one.
    virtual void ShowRewardedVideo(const std::string& placement = "") = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void ShowOfferWall() = 0;
    /// Asks for the credits the player earned on the wall: each comes as `offerWallCredited`, or the poll fails.
    virtual void GetOfferWallCredits() = 0;

    Event<> rewardedVideoOpened;
    /// With the placement that was shown.
    Event<const std::string&> rewardedVideoRewarded;
    Event<> rewardedVideoClosed;
    Event<const std::optional<AdError>&> rewardedVideoShowFailed;

    Event<> offerWallOpened;
    Event<> offerWallClosed;
    Event<const std::optional<AdError>&> offerWallShowFailed;
    /// The credit's dictionary as the service sent it; its "credits" is meant to be a count, but may be anything.
    Event<const Json&> offerWallCredited;
    Event<const std::optional<AdError>&> offerWallCreditsFailed;

    Event<> interstitialShowSucceeded;
    Event<> interstitialClosed;
    Event<const std::optional<AdError>&> interstitialLoadFailed;
    Event<const std::optional<AdError>&> interstitialShowFailed;
};
