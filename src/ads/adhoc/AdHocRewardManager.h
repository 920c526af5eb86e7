#pragma once

#include "ads/adhoc/AdHocGameboardLocators.h"
#include "framework/managers/BaseManager.h"

// TODO(ads): nothing is offered on the board yet.
class AdHocRewardManager : public BaseManager<AdHocRewardManager> {
public:
    void RegisterAdHocAdGameboardLocations(const std::vector<Ref<AdHocAdGameboardLocator>>&) {}
    void RegisterAdHocTradeGameboardLocations(const std::vector<Ref<AdHocTradeGameboardLocator>>&) {}
};
