#include "production/idle/dialogs/WelcomeBackOffers.h"

#include "shop/subscriptions/SubscriptionManager.h"

// TODO(ads): all of these ask AdHocRewardManager. Until it is there no offer is active.
namespace WelcomeBackOffers {

std::optional<Offer> PresentVideoOffer() {
    return std::nullopt;
}

std::optional<Offer> PresentExchangeOffer(int) {
    return std::nullopt;
}

bool SkipsAds() {
    return SubscriptionManager::instance().IsSubscriptionInGroupActive(SubscriptionGroup::SKIP_ADS);
}

void WatchVideo(Action) {}

void DismissAll() {}

} // namespace WelcomeBackOffers
