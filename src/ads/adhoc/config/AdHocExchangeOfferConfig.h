#pragma once

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "engine/core/Geometry.h"

/// An offer paid with a resource, at a price read from a curve through `segments` (see
/// `AdHocRewardManager::GetInterpolatedExchangeAmount`).
struct AdHocExchangeOfferConfig : public AdHocOfferConfig {
    /// The resource paid.
    std::string resource;
    int bonusMultiplier = 0;
    /// The curve's points, x non-decreasing.
    std::vector<Vec2> segments;
};
