#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"

class ICost;

/// The two ad-hoc offers that multiply what an absence earned: "ReturnFromOffline2X" for a video, and
/// "ReturnFromOffline3X" for a resource, at a price that grows with the time away.
namespace WelcomeBackOffers {

struct Offer {
    int multiplier = 1;
    std::shared_ptr<ICost> cost;
};

// Each answers nothing unless its offer is active, and starts the offer's time.
std::optional<Offer> PresentVideoOffer();
std::optional<Offer> PresentExchangeOffer(int offlineTime);

/// Whether a subscription stands in for watching.
bool SkipsAds();
/// Plays the offer's video, or skips it and grants its rewards. A failure is only logged.
void WatchVideo(Action onSuccess);
void DismissAll();

} // namespace WelcomeBackOffers
