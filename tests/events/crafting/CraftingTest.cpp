/*
 * Supplies a launched game with four small recipes whose prices and rewards are easy to add up by
 * hand. The constructor only registers the config; the game starts when a test calls StartCrafting
 * with its balances, and the static helpers then read the running CraftingManager. Since Workers
 * start at 0, their amount after a craft is exactly what the recipes paid out.
 */
#include "events/crafting/CraftingTest.h"

#include <fmt/core.h>

CraftingTest::CraftingTest() {
    // The tier maps name only tiers 1 and 3, and a tier without an entry keeps the one below it.
    // Crafting all five tiers thus costs 10 + 10 + 3 * 25 = 95 Points and 3 Premium, and grants 1
    // + 1 + 300 = 302 Workers.
    SetConfig("CraftingConfig", R"({
        "craftOrder": [{"resource": "Points", "craftRecipeType": "Resource"},
                       {"resource": "Premium", "craftRecipeType": "Ability"}],
        "recipes": [
            {"name": "Fixed", "recipeType": "Resource",
             "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 10},
                       {"$type": "ResourceCost", "resourceName": "Premium", "amount": 1}],
             "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 2}]},
            {"name": "Tiered", "recipeType": "Resource", "maxTiers": 5,
             "useTierCosts": true, "tierCosts": {
                "1": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 10}],
                "3": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 25},
                      {"$type": "ResourceCost", "resourceName": "Premium", "amount": 1}]},
             "useTierRewards": true, "tierRewards": {
                "1": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 1}],
                "3": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 100}]}},
            {"name": "Locked", "recipeType": "Resource",
             "prereqs": [{"$type": "CounterPrerequisite", "key": "Open", "value": 1}],
             "costs": [], "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 1}]},
            {"name": "Premium", "recipeType": "Ability",
             "costs": [{"$type": "ResourceCost", "resourceName": "Premium", "amount": 5}],
             "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 1}]}]})");
}

// The counters are pasted between the braces of a JSON object, so they are bare pairs such as
// "Open": 1, without braces of their own.
void CraftingTest::StartCrafting(double points, double premium, const std::string& counters) {
    Start(fmt::format(R"("resources": {{"Points": {}, "Premium": {}, "Workers": 0}}, "counters": {{{}}})", points,
                      premium, counters));
}
