#pragma once

#include "ads/adhoc/AdHocOfferState.h"
#include "state/prerequisites/BasePrerequisite.h"

/// Passes while the ad-hoc offer `name` is in `state`; an offer the manager does not hold counts as `Inactive`.
class AdHocOfferPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    AdHocOfferState state = AdHocOfferState::Inactive;
};
