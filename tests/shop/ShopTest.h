#pragma once

#include "progression/ProgressionTest.h"
#include "shop/ShopManager.h"

/// The game of `ProgressionTest` with a small shop of its own. "Goods" sells "Lamp" (100 Premium, bought again at
/// half and a quarter), "Candle" (10 Points, three times in each of two windows) and "Gift" (free); "Torch" names a
/// category that no file declares. "Pair" sells two items that share one limit of two purchases. "Empty" has no
/// items. 100 Premium are worth a dollar, and a Point
/// half a Premium.
class ShopTest : public ProgressionTest {
protected:
    /// 2027-01-15 08:00:00, in the first of Candle's windows.
    static constexpr int NOW = 1'800'000'000;

    ShopTest();

    /// Launches with 500 Premium and 100 Points, at `NOW`.
    void StartShop();

    static ShopManager& shop() { return ShopManager::instance(); }
    static std::shared_ptr<IShopItemConfig> Item(const std::string& name) { return shop().GetShopItemConfig(name); }
    /// Pays at once, without a dialog; whether the purchase completed.
    static bool Buy(const std::string& name);
    static std::vector<std::string> Names(const ShopItemConfigs* items);
    static std::vector<std::string> CategoryNames();
};
