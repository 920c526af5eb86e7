/*
 * Looks up the two offers that multiply an absence's earnings, prices the paid one and runs the
 * video. The Present functions return a multiplier and a cost and start the offer's time, while
 * WatchVideo reports success through its callback. The caller grants the multiplier and then calls
 * DismissAll. The state lies in the ad, video and subscription managers; nothing is kept here.
 */
#include "production/idle/dialogs/WelcomeBackOffers.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "framework/util/Interpolation.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/subscriptions/SubscriptionManager.h"

namespace WelcomeBackOffers {

namespace {

const std::string VIDEO_OFFER(AdHocRewardManager::RETURN_FROM_OFFLINE_VIDEO_OFFER_NAME);
const std::string EXCHANGE_OFFER(AdHocRewardManager::RETURN_FROM_OFFLINE_EXCHANGE_OFFER_NAME);

/// The offer when it is of that kind and active.
template <class T>
std::shared_ptr<T> ActiveOffer(const std::string& name) {
    AdHocRewardManager& offers = AdHocRewardManager::instance();
    auto offer = std::dynamic_pointer_cast<T>(offers.GetOffer(name));
    // An offer of the wrong kind fails the cast and counts as absent, just like an inactive one.
    return offer && offers.IsOfferActive(name) ? offer : nullptr;
}

} // namespace

std::optional<Offer> PresentVideoOffer() {
    const auto video = ActiveOffer<IVideoOfferConfig>(VIDEO_OFFER);
    if (!video)
        return std::nullopt;
    AdHocRewardManager::instance().StartOfferTimeReward(VIDEO_OFFER);
    // The null cost marks the offer as free.
    return Offer{video->GetBonusMultiplier(), nullptr};
}

std::optional<Offer> PresentExchangeOffer(int offlineTime) {
    const auto exchange = ActiveOffer<AdHocExchangeOfferConfig>(EXCHANGE_OFFER);
    if (!exchange)
        return std::nullopt;
    // A curve of fewer than two points gives no price, and the triple is not given away for none.
    LinearInterpolation curve;
    curve.points = exchange->segments;
    if (curve.GetSegments().empty()) {
        Log::Warning("The offer {} has no price curve; it is not offered.", EXCHANGE_OFFER);
        return std::nullopt;
    }
    AdHocRewardManager& offers = AdHocRewardManager::instance();
    // The price is read off the curve at the length of the absence and is fixed in the returned
    // cost.
    const int price = offers.GetInterpolatedExchangeAmount(EXCHANGE_OFFER, offlineTime);
    // Started only once the curve has passed its check, so an offer that is not shown does not use
    // up its time.
    offers.StartOfferTimeReward(EXCHANGE_OFFER);
    return Offer{exchange->bonusMultiplier, std::make_shared<ResourceCost>(exchange->resource, price)};
}

bool SkipsAds() {
    return SubscriptionManager::instance().IsSubscriptionInGroupActive(SubscriptionGroup::SKIP_ADS);
}

void WatchVideo(Action onSuccess) {
    // Fetched without asking whether the offer is active, unlike in ActiveOffer, so a video chosen
    // while the dialog stood open does not depend on the offer's remaining time.
    const auto video =
        std::dynamic_pointer_cast<IVideoOfferConfig>(AdHocRewardManager::instance().GetOffer(VIDEO_OFFER));
    if (SkipsAds()) {
        RewardVideoManager& videos = RewardVideoManager::instance();
        const std::string videoName = video ? video->GetRewardVideoName() : std::string();
        // Without a config nothing is granted and onSuccess does not run, so the caller claims no
        // multiplier.
        if (!videos.GetRewardVideoConfig(videoName))
            return Log::Error("Failed to grant skip ads rewards, could not get reward video config.");
        videos.GrantVideoRewards(videoName);
        return onSuccess();
    }
    const bool started = AdHocRewardManager::instance().TryWatchAdHocVideoForReward(
        video, [onSuccess](const Rewards&) { onSuccess(); },
        [](const std::string& error) { Log::Warning("{}", error); });
    // onSuccess is not called from here, so the earnings stay as they are.
    if (!started)
        Log::Warning("The welcome back's video could not be played.");
}

// Both go together, so that claiming one offer also ends the other for the same absence.
void DismissAll() {
    AdHocRewardManager& offers = AdHocRewardManager::instance();
    offers.DismissAdHocReward(VIDEO_OFFER);
    offers.DismissAdHocReward(EXCHANGE_OFFER);
}

} // namespace WelcomeBackOffers
