#pragma once

#include "progression/ProgressionTest.h"
#include "shop/ShopManager.h"
#include "state/models/SmartShopItemModels.h"

/// The game of `ProgressionTest` with a shop of its own: a timed sale category and a black market, each in a file of
/// its own, and "Premium" prices for cards (2 a Common, 5 a Rare) and for "Points" (1 a hundred).
class SmartShopTest : public ProgressionTest {
protected:
    static constexpr const char* SALE = "DynamicSale";
    static constexpr const char* MARKET = "BlackMarket";

    SmartShopTest();

    /// The members of the timed sale category besides its kind and name.
    void SetSale(const std::string& members);
    /// The members of the black market besides its kind and name.
    void SetMarket(const std::string& members);

    static ShopManager& shop() { return ShopManager::instance(); }
    static int Now();
    /// The one item of the category; null without one.
    static std::shared_ptr<IShopItemConfig> OnlyItem(const std::string& category);
    static std::shared_ptr<TimedShopItemModel> Window(const std::string& saleName);
    /// Buys at once, without a dialog.
    static void Buy(const std::shared_ptr<IShopItemConfig>& item);
    /// Away so many minutes, and then a few seconds of play for the shop's upkeep.
    void AwayMinutes(double minutes);
};
