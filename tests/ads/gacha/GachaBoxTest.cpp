/*
 * Supplies the configs and the launch that the box tests share. The constructor writes an item
 * limit, the list of box files and one config per box, so all of it is in place before StartBoxes
 * starts the game. Four of the boxes get the same members from Items and differ only in their
 * pricing and pull rules, while "Mixed" lists its own.
 */
#include "ads/gacha/GachaBoxTest.h"

namespace {

// Gives bare members, not a whole object: the caller adds the name and both braces. Whatever is
// passed as more lands right after completionItem, so it must begin with a comma. Emptying such a
// box pays 5 * 1 + 100 + 1000 = 1105 Points.
std::string Items(const std::string& more = {}) {
    return R"("boxItems": [
        {"name": "Coin", "rarity": "Common", "count": 5,
         "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 1}},
        {"name": "Gem", "rarity": "Rare", "count": 1,
         "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 100}}],
        "completionItem": {"name": "Done", "reward": {"$type": "ResourceReward", "resourceName": "Points",
                                                      "amount": 1000}})" +
           more;
}

} // namespace

GachaBoxTest::GachaBoxTest() {
    SetConfig("ItemsConfig", R"({"items": [{"name": "Key", "limit": 3}]})");
    SetConfig("GachaBoxesConfig", R"({"gachaBoxFiles": ["Plain", "Forced", "Priced", "Deal", "Mixed"]})");
    SetConfig("gacha_boxes/Plain", "{\"name\": \"Plain\", " + Items() + "}");
    SetConfig("gacha_boxes/Forced", "{\"name\": \"Forced\", \"forceNonCommonPull\": 3, " + Items() + "}");
    // All six copies pulled singly cost 6 * 10, plus 4 * 50 for the third to the sixth: 260
    // Premium.
    SetConfig("gacha_boxes/Priced", R"({"name": "Priced", "analyticName": "Priced", "completionCountLimit": 2,
        "pullCosts": [{"amount": 1, "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 10}},
                      {"amount": 10, "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 8}}],
        "pullCostIncreaseAmounts": {"3": 50}, )" +
                                        Items() + "}");
    SetConfig("gacha_boxes/Deal", R"({"name": "Deal", "pullCosts": [{"amount": 5, "singleCost":
        {"$type": "ResourceCost", "resourceName": "Premium", "amount": 1}}], )" +
                                      Items() + "}");
    // There is no completionItem here, and emptying the box takes 3 + 3 + 2 = 8 pulls.
    SetConfig("gacha_boxes/Mixed", R"({"name": "Mixed", "gachaBoxPullAdsCooldown": 3600, "adPullIsFree": true,
        "pullCosts": [{"amount": 1, "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 1}}],
        "boxItems": [
            {"name": "Pack", "rarity": "Common", "count": 3, "reward": {"$type": "PackRewards", "guaranteedRewardRolls":
                [{"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 5}}]}},
            {"name": "Cards", "rarity": "Rare", "count": 3,
             "reward": {"$type": "WorkerCardReward", "workerName": "Bram", "count": 1}},
            {"name": "Key", "rarity": "Epic", "count": 2, "reward": {"$type": "ItemReward", "name": "Key"}}]})");
}

void GachaBoxTest::StartBoxes(const std::string& members) {
    // The given members replace the default rather than add to it, so a test that passes its own
    // must also set Points.
    Start(members.empty() ? R"("resources": {"Points": 0, "Premium": 1000})" : members);
}
