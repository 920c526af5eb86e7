#pragma once

#include "ads/adhoc/config/AdHocOfferConfig.h"

/// The offer of a pig.
struct TownHappeningsPigOfferConfig : AdHocOfferConfig {
    /// Walking speed, in units a second.
    float speed = 0;
};

struct TownHappeningsSheepOfferConfig : AdHocOfferConfig {};

/// The offer of a fish.
struct TownHappeningsFishOfferConfig : AdHocOfferConfig {
    /// Swimming speed, in units a second.
    float speed = 0;
};

struct TownHappeningsWolfOfferConfig : AdHocOfferConfig {
    /// Read by nothing: the wolf stays where it stands.
    float speed = 0;
};
