/*
 * Checks how real-money bundles are read from JSON and how an item priced in a resource becomes
 * one of them. The first tests parse small configs and need no game: they cover the price ladder,
 * the values bundles share and their purchase limits. The converter tests launch a game with a
 * ladder of three prices, turn a made-up item into a bundle and check the filler reward that makes
 * up the difference in price.
 */
#include "shop/iap/IAPConfig.h"

#include "engine/reflect/Codec.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/config/PurchasableShopItemConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

// The JSON goes through the same reflection codec for each type, so a member left out keeps its
// default.
template <class T>
T Read(const char* json) {
    return FromJson<T>(Json::Parse(json));
}

// Counters are told apart by key and other conditions by class name. A space follows each name,
// the last included, so expected strings end in one.
std::string Names(const Prerequisites& prereqs) {
    std::string names;
    for (const auto& prereq : prereqs) {
        const auto* counter = dynamic_cast<const CounterPrerequisite*>(prereq.get());
        names += (counter ? counter->key : prereq->className()) + " ";
    }
    return names;
}

TEST(IAPConfigTest, ThePriceLadderAnswersTheLowestBundleThatReachesThePriceElseTheHighest) {
    // The steps are out of order on purpose. They must be compared as numbers: as text "499" comes
    // before "99", and a price of 0 would find "Medium".
    auto config = Read<IAPConfig>(R"({"dynamicPriceIAPBundles": {
        "999": {"name": "Large"}, "99": {"name": "Small"}, "499": {"name": "Medium"}}})");
    // 100 is just above the step of 99 and moves up to 499, an exact 499 stays there, and 5000 is
    // beyond the ladder and gets its top.
    const std::pair<int, const char*> cases[] = {{100, "Medium"}, {499, "Medium"}, {0, "Small"}, {5000, "Large"}};
    for (const auto& [price, name] : cases)
        EXPECT_EQ(config.GetDynamicIAPBundleNameForPrice(price)->name, name) << price;
    EXPECT_TRUE(config.IsDynamicBundleName("Medium"));
    EXPECT_FALSE(config.IsDynamicBundleName(""));
    // Without a ladder there is no highest step to fall back on, so the answer is null.
    EXPECT_FALSE(Read<IAPConfig>("{}").GetDynamicIAPBundleNameForPrice(100));
}

TEST(IAPConfigTest, CommonValuesFillWhatABundleLeavesUnsetAndTheirConditionsComeFirst) {
    auto file = Read<IAPBundlesConfig>(R"({
        "commonValues": {"analyticsType": "gems", "realMoneyValue": 99,
                         "prereqs": [{"$type": "FlagPrerequisite", "key": "common"}]},
        "bundles": [
            {"name": "Plain", "prereqs": [{"$type": "CounterPrerequisite", "key": "own", "value": 1}],
             "purchaseCountReset": {"purchaseCountLimit": 2}},
            {"name": "Typed", "analyticsType": "chest", "realMoneyValue": 499}]})");
    const auto& bundles = file.GetIAPBundleConfigs();
    EXPECT_EQ(bundles[0]->analyticsType, "gems");
    EXPECT_EQ(bundles[0]->realMoneyValue, 99);
    EXPECT_EQ(bundles[1]->analyticsType, "chest");
    EXPECT_EQ(bundles[1]->realMoneyValue, 499);
    // The shared condition comes first, then the bundle's own, then the counter made from the
    // purchase limit under the bundle's name.
    EXPECT_EQ(Names(bundles[0]->GetPrerequisites()), "FlagPrerequisite own Plain_purchase_counter ");
    EXPECT_EQ(Names(bundles[1]->GetPrerequisites()), "FlagPrerequisite ");
    EXPECT_EQ(bundles[0]->GetPurchaseLimit(), 2);
    // The file is filled once.
    EXPECT_EQ(Names(file.GetIAPBundleConfigs()[0]->GetPrerequisites()), Names(bundles[0]->GetPrerequisites()));
}

TEST(IAPConfigTest, ALimitThatTheConditionsHoldAlreadyIsNotAddedAgain) {
    // The condition written here is the one the limit of 3 would produce: same key, value,
    // comparison and game mode. It must therefore be listed once.
    auto bundle = Read<IAPBundleConfig>(R"({"name": "Pouch", "purchaseCountReset": {"purchaseCountLimit": 3},
        "prereqs": [{"$type": "CounterPrerequisite", "key": "Pouch_purchase_counter", "value": 3,
                     "comparisonType": "lt", "gameMode": "Default"}]})");
    EXPECT_EQ(Names(bundle.GetPrerequisites()), "Pouch_purchase_counter ");
}

TEST(IAPConfigTest, OnlyConsumablesAndSubscriptionsAreSold) {
    EXPECT_TRUE(IAPTypeExtensions::IsSupported(IAPType::Consumable));
    EXPECT_TRUE(IAPTypeExtensions::IsSupported(IAPType::Subscription));
    EXPECT_FALSE(IAPTypeExtensions::IsSupported(IAPType::NonConsumable));
    EXPECT_FALSE(IAPTypeExtensions::IsSupported(IAPType::None));
    EXPECT_FALSE(IAPTypeExtensions::IsSupported(static_cast<IAPType>(7)));
    // A kind that is not sold still has a store product type, so having one does not mean it is
    // supported.
    EXPECT_EQ(IAPTypeExtensions::GetStoreProductType(IAPType::NonConsumable), 1);
}

/// A resource-priced template, as a timed sale has.
class PricedItem : public PurchasableShopItemConfig, public IIAPShopItemConverterConfig {
public:
    // These 30 are of the same resource as the filler, which lets a test see the two merged.
    Rewards GetRewards() const override { return {std::make_shared<ResourceReward>("Premium", 30)}; }
    std::shared_ptr<ICost> GetResourceCost() const override {
        return price > 0 ? std::make_shared<ResourceCost>("Premium", price) : nullptr;
    }
    // Zero stands for an item without a cost, for which GetResourceCost answers null.
    double price = 0;
};

class IAPConverterTest : public GameTest {
protected:
    // The configs are set before the launch, which comes last, so the conversions find the
    // exchange rate and the ladder.
    IAPConverterTest() {
        // A gem is a cent.
        PatchConfig("ShopConfig", R"({"singleDollarToPremium": 100})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {}, "dynamicPriceIAPBundles": {
            "99": {"name": "Small", "type": "Consumable", "realMoneyValue": 99},
            "499": {"name": "Medium", "type": "Consumable", "realMoneyValue": 499},
            "999": {"name": "Large", "type": "Consumable", "realMoneyValue": 999}}})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        Launch();
    }

    static std::shared_ptr<IAPConverterShopItemConfig> Convert(double price, int offerValue = 1) {
        auto item = std::make_shared<PricedItem>();
        item->name = "Sale";
        item->economyEventTypeOverride = "Sale";
        item->price = price;
        // No conversion is priced below 200 cents, which on this ladder means "Medium" at least.
        const IAPShopItemConverterConfig converter{
            .minRealMoneyValue = 200, .resourceRewardName = "Premium", .minResourceRewardAmount = 5};
        return converter.ConvertToIAP(item, offerValue);
    }

    // The item must have a filler. One of another kind than a resource makes the cast throw and so
    // fails the test.
    static double FillerOf(const IAPConverterShopItemConfig& item) {
        return dynamic_cast<const ResourceReward&>(*item.fillerReward()).amount;
    }
};

TEST_F(IAPConverterTest, AnItemIsSoldAsTheBundleOfItsPriceWithAFillerForTheDifference) {
    // 300 gems are 300 cents, and the first step that reaches them is 499.
    const auto converted = Convert(300);
    EXPECT_EQ(converted->GetIAPBundleName(), "Medium");
    EXPECT_EQ(FillerOf(*converted), 200) << "499 - 300 + 1 cents";
    EXPECT_EQ(converted->name, "Sale");
    EXPECT_EQ(converted->GetEconomyEventType(), "Sale");
    const Rewards rewards = converted->GetRewards();
    ASSERT_THAT(rewards, SizeIs(1)) << "the filler joins the template's gems";
    // The template's 30 and the filler's 200 make one reward of 230, not two entries.
    EXPECT_EQ(dynamic_cast<const ResourceReward&>(*rewards[0]).amount, 230);

    // Without a cost the least value of 200 picks the step, but nothing is taken off the filler:
    // 499 + 1 is 500.
    const auto unpriced = Convert(0);
    EXPECT_EQ(unpriced->GetIAPBundleName(), "Medium") << "priced at the least value";
    EXPECT_EQ(FillerOf(*unpriced), 500) << "the whole price and a cent";
    EXPECT_FALSE(IAPShopItemConverterConfig().ConvertToIAP(nullptr, 1));
}

TEST_F(IAPConverterTest, AnOfferValueScalesTheFillerAndRoundsItAtItsMagnitude) {
    // The difference of 200 is doubled. Of the three results only 1497 is rounded, to 1500; 400
    // and 112 stay exact.
    EXPECT_EQ(FillerOf(*Convert(300, 2)), 400);
    EXPECT_EQ(FillerOf(*Convert(1, 3)), 1500) << "499 - 1 + 1 cents, and 0.499 * 3 is 1.50 thousands";
    EXPECT_EQ(FillerOf(*Convert(444, 2)), 112) << "56 offered twice";
}

} // namespace
