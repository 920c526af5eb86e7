#pragma once

#include "shop/config/PurchasableShopItemConfig.h"

/// A shop item of the expedition whose rewards are listed with it: a day's reward, a milestone, a buy-back that
/// grants nothing by itself, the boost.
class ExpeditionShopItemConfig : public PurchasableShopItemConfig {
public:
    Rewards GetRewards() const override { return rewards; }

    Rewards rewards;
};
