/*
 * Supplies the shop tests with configs written as JSON text and with shortcuts to the shop, the
 * clock and the stored sale windows. The constructor leaves both smart categories without items; a
 * test fills one through SetSale or SetMarket before it starts the game, then moves time with
 * AwayMinutes and looks at what the shop offers.
 */
#include "shop/SmartShopTest.h"

#include "framework/time/TimeManager.h"
#include "state/user/UserManager.h"

SmartShopTest::SmartShopTest() {
    // The sale interstitials stay off unless a test asks for them.
    SetConfig("ShopConfig", R"({"includedFileNames": {"Sale": false, "Market": false},
        "saleBundleInterstitialPrereqs": [{"$type": "DisabledPrerequisite"}],
        "resourceToRewardCostConfig": {"Premium": {"workerRarityToCost": {"Common": 2, "Rare": 5},
                                                   "resourceToCost": {"Points": 0.01, "Workers": 0.1}}}})");
    SetSale(R"("dynamicBundleItems": [])");
    SetMarket(R"("maxItems": 0)");
    PatchConfig("RewardsConfig", R"({"rewardSets": {
        "Coins": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 1000}],
        "Crumbs": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 150}]}})");
}

// The text is spliced in after a comma, so it must hold at least one JSON member and must not end
// in a comma.
void SmartShopTest::SetSale(const std::string& members) {
    SetConfig("shop_categories/Sale", R"({"shopCategoryConfig": {"$type": "DynamicShopCategoryConfig",
        "name": "DynamicSale", )" + members +
                                          R"(}, "shopItemsConfig": {"items": []}})");
}

void SmartShopTest::SetMarket(const std::string& members) {
    SetConfig("shop_categories/Market", R"({"shopCategoryConfig": {"$type": "SmartWorkerCardShopCategoryConfig",
        "name": "BlackMarket", )" + members +
                                            R"(}, "shopItemsConfig": {"items": []}})");
}

int SmartShopTest::Now() {
    return TimeManager::instance().GetServerTime();
}

// A missing category fails the expectation, and so do two items, but the test goes on with null or
// the first item.
std::shared_ptr<IShopItemConfig> SmartShopTest::OnlyItem(const std::string& category) {
    const ShopItemConfigs* items = shop().GetShopItemConfigsInCategory(category);
    EXPECT_TRUE(items && items->size() <= 1) << category;
    return items && !items->empty() ? items->front() : nullptr;
}

std::shared_ptr<TimedShopItemModel> SmartShopTest::Window(const std::string& saleName) {
    return std::dynamic_pointer_cast<TimedShopItemModel>(UserManager::instance().GetSmartShopItemModel(SALE, saleName));
}

// The flag is read right after the call, so the purchase must finish within it. A null item ends
// this function, not the calling test.
void SmartShopTest::Buy(const std::shared_ptr<IShopItemConfig>& item) {
    ASSERT_TRUE(item);
    bool bought = false;
    shop().PurchaseShopItem(item, [&](const auto&, const Rewards&) { bought = true; }, "test", false);
    EXPECT_TRUE(bought) << item->GetName();
}

// Fractions count: 1.5 is 90 seconds, and the wait makes it 93.
void SmartShopTest::AwayMinutes(double minutes) {
    game().Away(minutes * 60);
    game().Wait(3);
}
