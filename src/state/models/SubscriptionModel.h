/*
 * Records one subscription as plain data, in which the expiry and cancel dates may each be absent.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/BaseModel.h"

class SubscriptionModel : public BaseModel {
public:
    bool isActive = false;
    bool isAutoRenewing = false;
    int startTime = 0;
    std::vector<int> collectionTimes;
    std::optional<DateTime> expireDate;
    std::optional<DateTime> cancelDate;
};
