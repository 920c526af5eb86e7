#pragma once

#include "ui/doobers/Doober.h"

class Button;
struct AdHocOfferConfig;

/// A doober that crosses the screen with an offer, and can be tapped.
// TODO(ads): the tap, and leaving at the end of the flight.
class InteractableDoober : public Doober {
public:
    Ref<Button> button;
    std::string dooberName;
    std::shared_ptr<AdHocOfferConfig> offerConfig;
};
