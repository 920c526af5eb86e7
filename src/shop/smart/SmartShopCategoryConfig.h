#pragma once

#include "shop/config/ShopCategoryConfig.h"

class BaseShopItemConfig;

/// A category whose items the game generates while it runs, each seeded from the template item. A category of this
/// kind itself generates nothing.
class SmartShopCategoryConfig : public ShopCategoryConfig {
public:
    /// Multiplies the loot odds of a reward once for every saved model of this category that offers it. Unset, it is
    /// 0, and such rewards are not drawn at all.
    float lootModifier = 0;
    std::shared_ptr<BaseShopItemConfig> templateShopItemConfig;
};
