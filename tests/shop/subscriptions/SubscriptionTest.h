/*
 * Fixture that writes a small but complete subscription shop into the game's configs, launches the
 * game on it and records which subscriptions change. Names tie the configs together: a
 * subscription points to its shop item, the shop item shares its name with a bundle, and the
 * bundle names the store's product. Renaming one of them means renaming it in each place. The
 * configs are written before Launch, and the helpers below work on the running game.
 */
#pragma once

#include "framework/time/TimeManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"

/// Three subscriptions on sale: "Weekly" (a ring and a daily reward of 5 gems for a week, 100 more on its last day)
/// and "Monthly" in the group "SkipAds", and "Solo", alone, of 100 seconds; each is sold in the shop by its bundle's
/// name.
class SubscriptionTest : public GameTest, public Tracked {
protected:
    SubscriptionTest() {
        // The key "Subscriptions" is also the last part of the config name set next, and the
        // shop's configs pair up in the same way.
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Subscriptions": false}})");
        SetConfig("iap_bundles/Subscriptions", R"({"bundles": [
            {"name": "WeeklyBundle", "type": "Subscription", "androidProductId": "weekly"},
            {"name": "MonthlyBundle", "type": "Subscription", "androidProductId": "monthly"},
            {"name": "SoloBundle", "type": "Subscription", "androidProductId": "solo"}]})");
        SetConfig("ShopConfig", R"({"includedFileNames": {"Subscriptions": false}})");
        SetConfig("shop_categories/Subscriptions", R"({"shopCategoryConfig": {"name": "Subscription"},
            "shopItemsConfig": {"commonValues": {"$type": "RewardShopItemConfig", "category": "Subscription",
                "resourceCostName": "Premium", "resourceCostAmount": 1, "rewardSetOverride": "Coins"},
              "items": [{"$type": "RewardShopItemConfig", "name": "WeeklyBundle"},
                        {"$type": "RewardShopItemConfig", "name": "MonthlyBundle"},
                        {"$type": "RewardShopItemConfig", "name": "SoloBundle"}]}})");
        // Defines the "Coins" set that the shop items above name in rewardSetOverride.
        PatchConfig(
            "RewardsConfig",
            R"({"rewardSets": {"Coins": [{"$type": "ResourceReward", "resourceName": "Points", "amount": 7}]}})");
        // Weekly spans 604800 / 86400 = 7 collection periods. The keys of collectionPeriodRewards
        // count from 0, so "6" is the seventh and last day, which brings 5 + 100 = 105. Monthly
        // lasts 2592000 / 86400 = 30 days.
        SetConfig("SubscriptionsConfig", R"({"androidManageSubscriptionsUrl": "https://play.example/subscriptions",
          "subscriptions": [
            {"name": "Weekly", "subscriptionGroup": "SkipAds", "shopItemConfigName": "WeeklyBundle",
             "duration": 604800, "collectionPeriod": 86400, "items": {"Ring": 1},
             "periodicRewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}],
             "collectionPeriodRewards": {"6": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]}},
            {"name": "Monthly", "subscriptionGroup": "SkipAds", "shopItemConfigName": "MonthlyBundle",
             "duration": 2592000, "valueCalloutPercentage": 40},
            {"name": "Solo", "shopItemConfigName": "SoloBundle", "duration": 100}]})");
        // Each key ends in a bundle's androidProductId, and each term equals the duration of the
        // matching subscription above. Change them together.
        files["data/store/catalog.json"] = R"({"products": {
            "org.thornkeep.game.weekly": {"price": 4.99, "term": 604800},
            "org.thornkeep.game.monthly": {"price": 14.99, "term": 2592000},
            "org.thornkeep.game.solo": {"price": 0.99, "term": 100}}})";
        // The Ring that Weekly hands out through its "items".
        SetConfig("ItemsConfig", R"({"items": [{"name": "Ring", "type": "Simple", "limit": 5,
            "effects": [{"$type": "MultiplyTraitEffect", "trait": "Luck", "multiple": 2}]}]})");
        // These items hold no sign-in bonus for the board's badge to look up.
        PatchConfig("PellavanceConfig", R"({"loginBonusItemName": null})");
        Launch();
        // Added after Launch, so changes reported while the game starts are not in the list.
        Listen(SubscriptionManager::subscriptionModifiedEvent,
               [this](const SubscriptionConfig& config) { modified.push_back(config.name); });
    }

    // Seconds in a day, equal to one collection period of Weekly.
    static constexpr int DAY = 86400;

    static SubscriptionManager& subscriptions() { return SubscriptionManager::instance(); }
    // The lookup's result is dereferenced unchecked, so the name must be one of those configured
    // above.
    static const SubscriptionConfig& Config(const std::string& name) {
        return *subscriptions().GetSubscriptionConfig(name);
    }
    static double Premium() { return ResourceManager::instance().GetResourceAmount("Premium"); }
    static int Now() { return TimeManager::instance().GetServerTime(); }

    // Jumps the clock and then steps once: Pass(3 * DAY) gives the game a single step that finds
    // three days gone, not a step for each day.
    void Pass(int seconds) {
        game().clock().Advance(seconds);
        game().Step();
    }

    // Names in the order of the events. A subscription that changes twice is listed twice.
    std::vector<std::string> modified;
};
