/*
 * Tests of the smart shop helper's loot odds, template building and purchase records, run on the
 * shared SmartShopTest fixture. Each test calls Start before using the helper, and the odds test
 * sets its sale configuration ahead of that call. Listings and purchase counters go through the
 * UserManager singleton, so the helper's results are checked against state held there rather than
 * passed in.
 */
#include "shop/SmartShopTest.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/smart/DynamicShopItemConfigs.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

std::shared_ptr<SmartShopItemModel> Listing(const std::string& name, std::vector<std::string> rewardNames) {
    auto model = std::make_shared<SmartShopItemModel>();
    model->name = name;
    // The vector was taken by value, so its strings can be moved out without touching the caller's
    // data.
    for (std::string& reward : rewardNames)
        model->rewardNames.insert(std::move(reward));
    return model;
}

} // namespace

TEST_F(SmartShopTest, TheLootOddsOfARewardAreMultipliedForEveryModelThatOffersIt) {
    // The market leaves its factor unset, so what it offers is not drawn at all.
    SetSale(R"("lootModifier": 2, "dynamicBundleItems": [])");
    Start();
    UserManager& user = UserManager::instance();
    const auto odds = SmartShopSystemHelper::GetSmartLootOddModifierForReward;
    // With no listing stored yet, the product is the neutral 1.
    EXPECT_EQ(odds("Bram"), 1);

    user.TryUpdateSmartShopItemModels(SALE, Listing("One", {"Bram", "Points"}), true);
    user.TryUpdateSmartShopItemModels(SALE, Listing("Two", {"Common"}), true);
    user.TryUpdateSmartShopItemModels("Elsewhere", Listing("Three", {"Bram"}), true);
    // Bram's 4 is 2 x 2, so only two of the three listings count. Tilly is named in none of them,
    // so its 2 must come through "Common". Corin and the empty name match nothing and stay at 1.
    const std::vector<std::pair<std::string, float>> cases = {
        {"Bram", 4}, {"Tilly", 2}, {"Corin", 1}, {"Points", 2}, {"", 1}};
    for (const auto& [reward, factor] : cases)
        EXPECT_EQ(odds(reward), factor) << reward;

    // A single zero factor wipes out the whole product: 4 x 0 = 0.
    user.TryUpdateSmartShopItemModels(MARKET, Listing("Bram", {"Bram"}), true);
    EXPECT_EQ(odds("Bram"), 0);
}

TEST_F(SmartShopTest, ATemplateFillsWhatTheItemLeavesUnsetAndAddsItsConditions) {
    Start();
    DynamicRewardsShopItemConfig templateItem;
    templateItem.resourceCostName = "Points";
    templateItem.resourceCostAmount = 7;
    templateItem.durationTime = 60;
    templateItem.prereqs = {std::make_shared<CounterPrerequisite>()};
    const auto item =
        SmartShopSystemHelper::BuildShopItemFromTemplate<DynamicRewardsShopItemConfig, DynamicShopItemConfig>(
            &templateItem);
    EXPECT_EQ(item->resourceCostName, "Points");
    EXPECT_EQ(item->resourceCostAmount, 7);
    EXPECT_EQ(item->durationTime, 60);
    ASSERT_EQ(item->prereqs.size(), 1u);

    // A template of another kind seeds nothing.
    RewardShopItemConfig other;
    other.resourceCostName = "Points";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(
        (SmartShopSystemHelper::BuildShopItemFromTemplate<DynamicRewardsShopItemConfig, DynamicShopItemConfig>(&other)
             ->resourceCostName),
        "");
}

TEST_F(SmartShopTest, APurchaseStartsTheCooldownOfATimedItemAndACrateGetsAModelForIt) {
    Start();
    PackRewardsShopItemConfig crate;
    crate.name = "Crate";
    crate.category = "CharacterCrates";
    crate.cooldownTime = 600;
    SmartShopSystemHelper::RecordSuccessPurchaseStats(&crate);
    // The cast gives null for a model of another type, so the assertion must come before the
    // dereference.
    const auto model = std::dynamic_pointer_cast<TimedShopItemModel>(SmartShopSystemHelper::GetShopItemModel(crate));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->cooldownTimestamp, Now());
    // The stamp equals the current time, so the full 600 remains.
    EXPECT_EQ(SmartShopSystemHelper::GetRemainingCooldownTimer(crate), 600);
    EXPECT_FALSE(SmartShopSystemHelper::HasCoolddownTimeExpired(crate));
    EXPECT_EQ(UserManager::instance().GetCounter("Purchase_Crate", GameMode::Default), 1);

    // Only a crate itself: anything else without a model has nothing to stamp.
    DynamicRewardsShopItemConfig sale;
    sale.name = "Sale";
    sale.category = SALE;
    SmartShopSystemHelper::RecordSuccessPurchaseStats(&sale);
    EXPECT_FALSE(SmartShopSystemHelper::GetShopItemModel(sale));
    EXPECT_EQ(SmartShopSystemHelper::GetRemainingActiveTimer(sale), 0);
    EXPECT_THAT(log.TakeWarnings(), Contains("Cannot set cooldownTimestamp; timedShopItemModel is not set Sale"));
    // A null item is still counted, under the name "unknown".
    SmartShopSystemHelper::RecordSuccessPurchaseStats(nullptr);
    EXPECT_EQ(UserManager::instance().GetCounter("Purchase_unknown", GameMode::Default), 1);
}
