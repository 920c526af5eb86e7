#pragma once

#include "engine/core/Collections.h"
#include "framework/BaseModel.h"

class GachaBoxModel : public BaseModel {
public:
    bool completed = false;
    int consecutiveCommonPulls = 0;
    int lastFreePullAdViewedTimestamp = 0;
    StringMap<int> pulledItems;
};
