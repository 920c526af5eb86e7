/*
 * Holds one purchase as plain data: when, for how much, under which names and with which shared
 * rewards.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/BaseModel.h"

class IReward;

/// A recent real-money purchase.
class RealMoneyCacheModel : public BaseModel {
public:
    int timestamp = 0;
    /// In cents.
    int realMoneyCost = 0;
    std::string iapName;
    std::string shopItemName;
    std::vector<std::shared_ptr<IReward>> rewards;
};
