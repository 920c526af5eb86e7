/*
 * Starts a shop from small category configs and checks the catalogue built from them: how items
 * take over common values, how they are indexed by name, category and type, and when they count as
 * active. Further tests cover the labels, the conversion of prices, the playtest listing and the
 * condition that watches an item's state. Configs are written before StartShop(), while flags,
 * purchases and time change afterwards and show in the next query. The closing test starts no shop
 * and checks the arithmetic of the shipped gem offers.
 */
#include "framework/config/JsonUtil.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardLimitPrerequisite.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/ShopTest.h"
#include "shop/config/RewardCostConfig.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "state/user/UserManager.h"
#include "support/PlatformTest.h"

using namespace testing;

namespace {

class ShopCatalogueTest : public ShopTest {};

TEST_F(ShopCatalogueTest, CommonValuesFillWhatAnItemLeavesUnsetAndLeadItsConditions) {
    StartShop();
    const auto candle = std::dynamic_pointer_cast<PurchasableShopItemConfig>(Item("Candle"));
    ASSERT_TRUE(candle);
    EXPECT_EQ(candle->GetCategory(), "Goods");
    EXPECT_EQ(Item("Torch")->GetCategory(), "Attic");
    // The common condition, the item's own, its purchase limit and its windows.
    std::vector<std::string> kinds;
    for (const auto& condition : candle->GetPrerequisites())
        kinds.push_back(condition->className());
    // The order is part of the check: the common condition comes first, and the limit's counter
    // sits at index 2, where the next check reads it.
    EXPECT_THAT(kinds,
                ElementsAre("FlagPrerequisite", "CounterPrerequisite", "CounterPrerequisite", "ComplexPrerequisite"));
    EXPECT_EQ(std::dynamic_pointer_cast<CounterPrerequisite>(candle->GetPrerequisites()[2])->key,
              "Candle_purchase_counter");

    // Both take the one limit record, and with it the condition of whichever asked first; an own true stays.
    const auto left = std::dynamic_pointer_cast<PurchasableShopItemConfig>(Item("Left"));
    const auto right = std::dynamic_pointer_cast<PurchasableShopItemConfig>(Item("Right"));
    EXPECT_EQ(left->purchaseCountReset, right->purchaseCountReset);
    EXPECT_TRUE(left->canRebuy);
    EXPECT_FALSE(right->canRebuy);
    // Two missing records would also have compared equal above, so the shared one is shown to
    // exist.
    ASSERT_TRUE(left->purchaseCountReset);
    // The counter is named after the item that asked first, so purchases of Left and Right are
    // counted together.
    EXPECT_EQ(right->GetPurchaseLimitCounterKey(), "Left_purchase_counter");
}

TEST_F(ShopCatalogueTest, TheCatalogueIndexesItemsAndLeadsWithTheListedCategories) {
    StartShop();
    // "Pair" listed twice takes its first place; "Attic" was made for Torch after the declared ones.
    EXPECT_THAT(CategoryNames(), ElementsAre("Pair", "Empty", "Goods", "Attic"));
    EXPECT_THAT(Names(shop().GetShopItemConfigsInCategory("Goods")), ElementsAre("Lamp", "Candle", "Gift"));
    // A declared category without items gives an empty list, an unknown one gives null. Callers
    // have to allow for both.
    EXPECT_THAT(Names(shop().GetShopItemConfigsInCategory("Empty")), IsEmpty());
    EXPECT_EQ(shop().GetShopItemConfigsInCategory("Cellar"), nullptr);
    // The six are Lamp, Candle, Gift, Torch, Left and Right. This lookup returns a pointer, the
    // one below a collection of its own.
    EXPECT_EQ(shop().GetShopItemConfigsOfConfigType<RewardShopItemConfig>()->size(), 6u);
    EXPECT_EQ(shop().GetShopItemConfigsOfType<PurchasableShopItemConfig>().size(), 6u);
    EXPECT_EQ(shop().GetShopItemCategory("Torch"), "Attic");

    auto copy = std::dynamic_pointer_cast<BaseShopItemConfig>(Item("Lamp"))->Clone();
    // The second argument only silences the warning. The clone bears the name Lamp, and neither
    // this call nor the next puts it in place of the registered item, as the last check on Lamp
    // shows.
    shop().AddShopItemConfig(copy, true);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    shop().AddShopItemConfig(copy);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Failed to add IShopItemConfig; duplicated item with name Lamp"));
    EXPECT_NE(Item("Lamp"), copy);

    // Removal has to reach every index: the lookup by name, the category's list and the lists by
    // type, where 6 items become 5.
    shop().RemoveShopItemConfig(Item("Gift"));
    EXPECT_EQ(Item("Gift"), nullptr);
    EXPECT_THAT(Names(shop().GetShopItemConfigsInCategory("Goods")), ElementsAre("Lamp", "Candle"));
    EXPECT_EQ(shop().GetShopItemConfigsOfType<PurchasableShopItemConfig>().size(), 5u);
}

TEST_F(ShopCatalogueTest, ACategoryIsActiveWhileItsFirstActiveItemIsThere) {
    StartShop();
    EXPECT_TRUE(shop().IsActiveShopCategory("Goods"));
    EXPECT_FALSE(shop().IsActiveShopCategory("Empty"));
    EXPECT_FALSE(shop().IsActiveShopCategory("Cellar"));
    // Sets the flag that the common condition reads. Nothing is rebuilt, so the checks below show
    // that conditions are evaluated at each query. Pair does not depend on the flag and stays
    // open.
    UserManager::instance().SetFlag("closed", true);
    EXPECT_FALSE(shop().IsActiveShopCategory("Goods"));
    EXPECT_FALSE(shop().IsActiveShopCategory("Attic")) << "Torch takes the common condition too";
    EXPECT_TRUE(shop().IsActiveShopCategory("Pair"));
    // Kept in a variable because Names() takes a pointer to the list.
    const ShopItemConfigs active = shop().GetActiveShopItemConfigs();
    EXPECT_THAT(Names(&active), ElementsAre("Left", "Right"));
}

TEST_F(ShopCatalogueTest, AnAlwaysVisibleItemStopsOnceALimitedRewardIsFull) {
    // The limit of 1 is what the purchase below uses up, as the reward set holds exactly one Ring.
    // The set bears the item's name, Ringbox, which is how the two are joined.
    SetConfig("ItemsConfig", R"({"items": [{"name": "Ring", "limit": 1}]})");
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Rings": false}})");
    SetConfig("shop_categories/Rings", R"({"shopCategoryConfig": {"name": "Rings"}, "shopItemsConfig": {"items": [
        {"$type": "RewardShopItemConfig", "name": "Ringbox", "category": "Rings", "alwaysVisible": true,
         "resourceCostName": "Premium", "resourceCostAmount": 1}]}})");
    PatchConfig("RewardsConfig",
                R"({"rewardSets": {"Ringbox": [{"$type": "ItemReward", "name": "Ring", "count": 1}]}})");
    StartShop();
    const auto box = Item("Ringbox");
    // The config lists no conditions, so this one was derived from the limited reward when the
    // shop took the item in.
    EXPECT_EQ(PrerequisiteHelper::GetPrerequisites<RewardLimitPrerequisite>(box->GetPrerequisites()).size(), 1u);
    EXPECT_TRUE(shop().IsShopItemActive(box));
    ASSERT_TRUE(Buy("Ringbox"));
    EXPECT_FALSE(shop().IsShopItemActive(box));

    // The condition stays on the record, so registering it again adds none.
    shop().RemoveShopItemConfig(box);
    shop().AddShopItemConfig(box);
    EXPECT_EQ(PrerequisiteHelper::GetPrerequisites<RewardLimitPrerequisite>(box->GetPrerequisites()).size(), 1u);
}

TEST_F(ShopCatalogueTest, TextsAndAnalyticsLabelsComeFromTheNameOrItsOverrides) {
    StartShop();
    // Works on a clone, so that the overrides set below do not reach the item in the catalogue.
    // The clone keeps the category that Lamp was given.
    auto item = std::dynamic_pointer_cast<RewardShopItemConfig>(
        std::dynamic_pointer_cast<BaseShopItemConfig>(Item("Lamp"))->Clone());
    EXPECT_EQ(item->GetCategory(), "Goods");
    EXPECT_EQ(item->GetLocalizationKey("ShopItemName_"), "ShopItemName_Lamp");
    item->localizationKeyOverride = "Light";
    // A text that does not exist comes out as its key in angle brackets, which lets the test read
    // the key that was used.
    EXPECT_EQ(item->LocalizeName(), "<ShopItemName_Light>");
    EXPECT_EQ(item->GetEconomyEventSummary(), "Lamp");
    EXPECT_EQ(item->GetEconomyEventContext(), "Goods");
    // As an override, "Empty" stands for an empty summary, not for the word. An override left
    // blank could not say this, because it falls back to the name.
    item->economyEventSummaryOverride = "Empty";
    EXPECT_EQ(item->GetEconomyEventSummary(), "");
    EXPECT_EQ(item->GetSaleLocalizedText(), "");

    // The type follows from what is paid: Lamp costs "Premium", while Gift costs nothing.
    const std::pair<const char*, const char*> types[] = {
        {"Lamp", "PurchaseHC"}, {"Candle", "PurchaseSC"}, {"Gift", "FreeShopItem"}};
    for (const auto& [name, type] : types)
        EXPECT_EQ(std::dynamic_pointer_cast<BaseShopItemConfig>(Item(name))->GetEconomyEventType(), type) << name;
}

TEST_F(ShopCatalogueTest, RewardsArePricedAndRevertedThroughTheTables) {
    StartShop();
    const auto table = shop().GetRewardCostConfig("Premium");
    ASSERT_TRUE(table);
    // The rate is 2 "Points" to 1 "Premium". Converting 9 gives 4.5, which comes out as 4, and
    // reverting 9 gives 18. A round trip can therefore lose a little: 9 becomes 4, and 4 goes back
    // to 8.
    EXPECT_EQ(table->ConvertRewardCost("Points", 9), 4);
    EXPECT_EQ(table->RevertRewardCost("Points", 9), 18);
    // Empties the log, so that the exact list below holds nothing but the warnings of the next
    // call.
    log.TakeWarnings();
    // A resource without a rate stays as it is, after a warning for the entry and one for the rate.
    EXPECT_EQ(table->ConvertRewardCost("Workers", 10), 10);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Failed to get reward cost; Workers is not mapped in resourceToCost",
                            "Failed to convert amountToConvert ; convertionRate must be grater than 0"));
    EXPECT_EQ(shop().GetRewardCostConfig("Points"), nullptr);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Points is not mapped to a RewardCostConfig")));

    EXPECT_EQ(shop().ConvertCostToRealMoneyValue(std::make_shared<ResourceCost>("Points", 250)), 250);
    // The last argument is a minimum. A value of 250 is worth 250 "Premium" or, at 2 to 1, 500
    // "Points". A value of 1 would give 2 "Points" and is raised to 5. A value of 0 gives no
    // reward at all, not the minimum.
    const auto gems = shop().ConvertRealMoneyValueToReward("Premium", 250, 0);
    const auto points = shop().ConvertRealMoneyValueToReward("Points", 250, 0);
    const auto least = shop().ConvertRealMoneyValueToReward("Points", 1, 5);
    EXPECT_EQ(gems->amount, 250);
    EXPECT_EQ(points->amount, 500);
    EXPECT_EQ(least->amount, 5);
    EXPECT_EQ(shop().ConvertRealMoneyValueToReward("Premium", 0, 5), nullptr);
}

TEST_F(ShopCatalogueTest, PlaytestListsWhatIsOnSaleWithItsPriceAndWhetherItCanBeBought) {
    StartShop();
    // Takes away so much that Lamp at 100 is out of reach, while Torch at 5 can still be paid.
    Give("Premium", -450);
    for (int purchase = 0; purchase < 3; ++purchase)
        Buy("Candle");
    // Each line holds name, category, price and whether the item can be bought, separated by tabs.
    // An item that is merely too expensive stays listed with "no". The lines do not follow the
    // category order, which would put Pair first.
    ASSERT_TRUE(game().Run("shop"));
    // Candle has reached its limit and is no longer on sale.
    EXPECT_EQ(output.str(), "Lamp\tGoods\t100 Premium\tno\n"
                            "Gift\tGoods\tfree\tyes\n"
                            "Torch\tAttic\t5 Premium\tyes\n"
                            "Left\tPair\t1 Premium\tyes\n"
                            "Right\tPair\t1 Premium\tyes\n");
}

TEST_F(ShopCatalogueTest, PlaytestCannotBuyACrateThatRestsAfterItsPurchase) {
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Crates": false}})");
    // The item names a cost resource but no amount, which makes it free, so nothing but the
    // cooldown can turn its "yes" into "no".
    SetConfig("shop_categories/Crates", R"({"shopCategoryConfig": {"name": "Crates"}, "shopItemsConfig": {"items": [
        {"$type": "PackRewardsShopItemConfig", "name": "Box", "category": "Crates", "cooldownTime": 3600,
         "resourceCostName": "Premium"}]}})");
    StartShop();
    // Clears the output first, because it would otherwise still hold the listing of the run
    // before. The tab in the search text ends the name, and an item that is not listed gives an
    // empty string, which fails the comparison.
    const auto boxLine = [this] {
        output.str("");
        EXPECT_TRUE(game().Run("shop"));
        const std::string all = output.str();
        const size_t start = all.find("Box\t");
        return start == std::string::npos ? std::string() : all.substr(start, all.find('\n', start) - start);
    };
    EXPECT_EQ(boxLine(), "Box\tCrates\tfree\tyes");
    ASSERT_TRUE(Buy("Box"));
    EXPECT_EQ(boxLine(), "Box\tCrates\tfree\tno") << "its cell waits an hour";
    // Exactly the cooldown of 3600 seconds: the crate can be bought again at the moment it ends,
    // not one second later.
    game().Away(3600);
    EXPECT_EQ(boxLine(), "Box\tCrates\tfree\tyes");
}

TEST_F(ShopCatalogueTest, AnItemsActiveStateIsAConditionThatForcesTheItemsOwnConditions) {
    StartShop();
    // Doubled braces are fmt's way of writing one brace, and the single pair takes the members,
    // which bring their own leading comma. Unknown members are rejected, so a misspelt one cannot
    // go unnoticed.
    const auto condition = [](const std::string& members) {
        return FromJson<std::shared_ptr<IPrerequisite>>(
            Json::Parse(fmt::format(R"({{"$type": "ShopItemActivePrerequisite"{}}})", members)),
            {.rejectUnknown = true});
    };
    const auto active = condition(R"(, "name": "Gift")");
    const auto inactive = condition(R"(, "name": "Gift", "active": false)");
    EXPECT_TRUE(active->Check());
    EXPECT_FALSE(inactive->Check());
    EXPECT_FALSE(condition(R"(, "name": "Cellar")")->Check()) << "an item the shop does not have";
    // Without a name the check fails even when it asks for an inactive item. The answer is not
    // simply turned round, and the warning tells this case from a real "no".
    EXPECT_FALSE(condition(R"(, "active": false)")->Check());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot check ShopItemActivePrerequisite; \"name\" field is not set."));

    // Forcing writes the flag of the common condition that Gift shares with its category.
    auto& forcible = dynamic_cast<IValidatable&>(*active);
    EXPECT_TRUE(forcible.TryInvalidate());
    EXPECT_TRUE(UserManager::instance().GetFlag("closed"));
    EXPECT_FALSE(shop().IsShopItemActive(Item("Gift")));
    // The opposite condition was not touched. It turns true because both read the item's state at
    // the time of the check.
    EXPECT_TRUE(inactive->Check());
    EXPECT_TRUE(forcible.TryValidate());
    EXPECT_TRUE(shop().IsShopItemActive(Item("Gift")));
    // The result tells whether anything had to be changed, not whether the condition holds.
    EXPECT_FALSE(forcible.TryValidate()) << "it is so already";
}

// Names are matched exactly, so "premium" in lower case is refused although "Premium" is accepted,
// and an empty name matches nothing.
TEST(ShopCategoryTest, OnlyTheShopsOwnCategoriesAreDeepLinksIntoIt) {
    for (const char* name :
         {"BlackMarket", "DynamicSale", "Hidden", "CharacterCrates", "Premium", "Workers", "TimeWarp"})
        EXPECT_TRUE(ShopCategory::Contains(name)) << name;
    for (const char* name : {"", "Subscription", "EventPass", "Expedition", "premium"})
        EXPECT_FALSE(ShopCategory::Contains(name)) << name;
}

} // namespace

// A badge that promises more gems says how many more a dollar buys than the 100 of the plain packs, and an offer that
// gives no more says nothing.
class ShippedGemValueTest : public PlatformTest {
protected:
    // Makes the configs that ship with the game readable, since the test is about their numbers
    // and not about made-up ones.
    ShippedGemValueTest() { AddBuiltInAssets(); }
};

TEST_F(ShippedGemValueTest, EveryMoreBadgeIsWhatADollarBuysOverThePlainPacks) {
    // A file that cannot be read makes value() throw, so the test fails instead of comparing empty
    // data.
    const auto read = [this](const std::string& path) { return assets->ReadJson("data/config/" + path).value(); };
    constexpr double PLAIN_GEMS_PER_DOLLAR = 100;
    StringMap<double> gemsPerDollar;
    const Json bundles = read("iap_bundles/Gems");
    const Json shop = read("shop_categories/Premium");
    const Json subscriptions = read("SubscriptionsConfig");
    // The value is in cents, hence the factor of 100. A bundle of 600 "Premium" with a
    // realMoneyValue of 500, for example, gives 600 × 100 / 500 = 120 a dollar. Rewards of other
    // resources do not count.
    for (const Json& bundle : bundles["bundles"].items())
        for (const Json& reward : bundle["rewards"].items())
            if (reward["resourceName"].StringOr() == "Premium")
                gemsPerDollar[bundle["name"].StringOr()] =
                    reward["amount"].AsDouble() * 100 / bundle["realMoneyValue"].AsDouble();

    int badges = 0;
    for (const Json& item : shop["shopItemsConfig"]["items"].items()) {
        const std::string name = item["name"].StringOr();
        const Json* sale = item.Find("sale");
        // Item and bundle are matched by name, and at() throws for an item that has no bundle with
        // gems. The result is a whole percentage: 120 a dollar against 100 gives 20, and a pack
        // below the plain rate gives a negative number.
        const double more = std::round((gemsPerDollar.at(name) / PLAIN_GEMS_PER_DOLLAR - 1) * 100);
        if (sale && (*sale)["localizationKey"].StringOr() == "ShopItemSale_Bonus") {
            EXPECT_EQ((*sale)["amount"].AsDouble(), more) << name;
            ++badges;
        } else if (!sale) {
            EXPECT_LE(more, 0) << name << " gives more and does not say so";
        }
    }
    // Without this, a renamed localization key would leave no badge to compare, and the test would
    // pass unnoticed.
    EXPECT_GT(badges, 0);

    // A warrant's gems come a day at a time: over its term they buy no more than the plain packs.
    for (const Json& subscription : subscriptions["subscriptions"].items())
        EXPECT_EQ(subscription.Find("valueCalloutPercentage"), nullptr) << subscription["name"].StringOr();
}
