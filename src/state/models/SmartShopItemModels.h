/*
 * Forms a small hierarchy of shop records: the base has a name and reward names, and the derived
 * ones add timestamps, whole reward objects or a purchase count.
 */
#pragma once

#include "engine/core/Collections.h"
#include "framework/BaseModel.h"

class IReward;

/// A shop item that the game generated.
class SmartShopItemModel : public BaseModel {
public:
    std::string name;
    OrderedSet<std::string> rewardNames;
};

class TimedShopItemModel : public SmartShopItemModel {
public:
    int activeStartTimestamp = 0;
    int cooldownTimestamp = 0;
};

class DynamicRewardShopItemModel : public TimedShopItemModel {
public:
    std::vector<std::shared_ptr<IReward>> rewards;
};

class PurchaseCounterShopItemModel : public SmartShopItemModel {
public:
    int purchaseCount = 0;
};
