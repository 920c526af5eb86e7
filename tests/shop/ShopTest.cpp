/*
 * Builds the small shop that the tests play with and wraps the calls they repeat. The constructor
 * writes nothing but configs, which the launch in `StartShop` then finds in place, so a test that
 * wants a different shop has to change it before that call. Once the game runs, `Buy` pays for an
 * item by its name, and the two name helpers flatten the shop's configs into strings, in the
 * shop's own order, that a matcher can compare.
 */
#include "shop/ShopTest.h"

#include "framework/time/TimeManager.h"

ShopTest::ShopTest() {
    // The display order has a blank entry, names "Pair" twice and leaves "Goods" out. The shop
    // still lists each category once, with the unlisted ones after the listed.
    SetConfig("ShopConfig", R"({"includedFileNames": {"Goods": false, "Pair": false, "Empty": false},
        "singleDollarToPremium": 100, "categoryDisplayOrder": ["Pair", "", "Empty", "Pair"],
        "resourceToRewardCostConfig": {"Premium": {"resourceToCost": {"Points": 0.5}}}})");
    // Torch's own category wins over the common one. Lamp costs 100, then 100 * 0.5 = 50, then 100
    // * 0.25 = 25.
    SetConfig("shop_categories/Goods", R"({"shopCategoryConfig": {"name": "Goods"}, "shopItemsConfig": {
        "commonValues": {"$type": "RewardShopItemConfig", "rewardSetOverride": "Coins", "category": "Goods",
                         "prereqs": [{"$type": "FlagPrerequisite", "key": "closed"}]},
        "items": [
            {"$type": "RewardShopItemConfig", "name": "Lamp", "resourceCostName": "Premium", "resourceCostAmount": 100,
             "canRebuy": true, "costTierModifiers": [0.5, 0.25]},
            {"$type": "RewardShopItemConfig", "name": "Candle", "resourceCostName": "Points", "resourceCostAmount": 10,
             "prereqs": [{"$type": "CounterPrerequisite", "key": "candles", "value": 0}],
             "purchaseCountReset": {"purchaseCountLimit": 3, "startEndPrereqs": {"operatorType": "or", "prereqs": [
                 {"$type": "StartEndPrerequisite", "start": "2027-01-15 00:00:00", "end": "2027-01-15 23:59:59"},
                 {"$type": "StartEndPrerequisite", "start": "2027-01-17 00:00:00", "end": "2027-01-17 23:59:59"}]}}},
            {"$type": "RewardShopItemConfig", "name": "Gift", "resourceCostName": "Premium"},
            {"$type": "RewardShopItemConfig", "name": "Torch", "category": "Attic", "resourceCostName": "Premium",
             "resourceCostAmount": 5}]}})");
    SetConfig("shop_categories/Pair", R"({"shopCategoryConfig": {"name": "Pair"}, "shopItemsConfig": {
        "commonValues": {"$type": "RewardShopItemConfig", "category": "Pair", "rewardSetOverride": "Coins",
                         "resourceCostName": "Premium", "resourceCostAmount": 1, "canRebuy": false,
                         "purchaseCountReset": {"purchaseCountLimit": 2}},
        "items": [{"$type": "RewardShopItemConfig", "name": "Left", "canRebuy": true},
                  {"$type": "RewardShopItemConfig", "name": "Right"}]}})");
    SetConfig("shop_categories/Empty", R"({"shopCategoryConfig": {"name": "Empty"}})");
    PatchConfig("RewardsConfig",
                R"({"rewardSets": {"Coins": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 7}]}})");
}

void ShopTest::StartShop() {
    // The argument is a bare member of a JSON object, without braces around it.
    Start(R"("resources": {"Premium": 500, "Points": 100})");
    TimeManager::instance().SetServerTime(NOW);
}

bool ShopTest::Buy(const std::string& name) {
    bool bought = false;
    // The callback writes to a local variable, so the purchase has to complete within this call;
    // one that does not complete leaves false.
    shop().PurchaseShopItem(Item(name), [&](const auto&, const Rewards&) { bought = true; }, "test", false);
    return bought;
}

std::vector<std::string> ShopTest::Names(const ShopItemConfigs* items) {
    std::vector<std::string> names;
    // A null list gives no names, so callers can compare without checking first.
    if (items)
        for (const auto& item : *items)
            names.push_back(item->GetName());
    return names;
}

std::vector<std::string> ShopTest::CategoryNames() {
    std::vector<std::string> names;
    for (const auto& category : shop().GetShopCategoryConfigs())
        names.push_back(category->name);
    return names;
}
