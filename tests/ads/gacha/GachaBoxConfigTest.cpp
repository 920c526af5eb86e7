/*
 * Reads box configs and a saved box from JSON, without starting the game, and checks the rules
 * they apply: the price of a pull, the amounts offered, the conditions added to a box and the
 * counting of pulled copies. Log messages are part of what is checked, so a LogCapture is set up
 * before the box is read.
 */
#include "ads/gacha/GachaBoxConfig.h"

#include "ads/gacha/GachaBoxPrerequisites.h"
#include "engine/reflect/Codec.h"
#include "rewards/costs/ResourceCost.h"
#include "state/models/GachaBoxModel.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

std::shared_ptr<GachaBoxConfig> Read(const std::string& json) {
    return std::make_shared<GachaBoxConfig>(FromJson<GachaBoxConfig>(Json::Parse(json)));
}

// Gives -1 both when the box has no cost for the amount and when the cost is not a ResourceCost,
// so no valid price can be mistaken for it.
double Price(const GachaBoxConfig& box, int amount) {
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(box.GetSinglePullResourceCost(amount));
    return cost ? cost->amount : -1;
}

TEST(GachaBoxConfigTest, APullIsPricedByTheLargestAmountNotAboveItAndMorePullsAddTheirIncreases) {
    LogCapture log;
    const auto box = Read(R"({"name": "Box", "allowMaxAmountPull": true, "pullCostIncreaseAmounts": {"10": 5, "20": 12},
        "pullCosts": [{"amount": 1, "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 10}},
                      {"amount": 10, "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 8}}]})");
    // Nine pulls are still priced by the entry for 1, and 25 by the entry for 10. Zero and
    // negative amounts take the price of the largest entry.
    const std::vector<std::pair<int, double>> prices = {{1, 10}, {9, 10}, {10, 8}, {25, 8}, {0, 8}, {-1, 8}};
    for (const auto& [amount, price] : prices)
        EXPECT_EQ(Price(*box, amount), price) << amount << " pulls";
    // The entry reached replaces the one before it: position 20 gives 12, not 5 + 12.
    const std::vector<std::pair<int, double>> increases = {{1, 0}, {9, 0}, {10, 5}, {19, 5}, {20, 12}, {400, 12}};
    for (const auto& [position, increase] : increases)
        EXPECT_EQ(box->GetPullCostIncreaseAmount(position), increase) << "position " << position;

    // The amounts offered, and "as many as can be paid" after them; a position outside wraps.
    std::vector<int> amounts;
    for (int index : {0, 1, 2, 3, -1}) {
        // GetPullAmount takes the position by reference and writes the wrapped one back, so
        // `index` must be read after the call. Position 3 wraps to 0 with amount 1, giving 10; -1
        // wraps to 2, where the amount is 0, giving 2.
        const int amount = box->GetPullAmount(index);
        amounts.push_back(amount * 10 + index);
    }
    EXPECT_THAT(amounts, ElementsAre(10, 101, 2, 10, 2)) << "amount and written-back position";

    const auto fromFive = Read(R"({"name": "Five", "pullCosts": [{"amount": 5,
        "singleCost": {"$type": "ResourceCost", "resourceName": "Premium", "amount": 1}}]})");
    EXPECT_EQ(Price(*fromFive, 3), -1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot get cost; cannot find cost for 3 pull"));
}

TEST(GachaBoxConfigTest, TheCompletionLimitAddsItsConditionOnceAndAFileMayDeclareItItself) {
    LogCapture log;
    const auto box = Read(R"({"name": "Box", "completionCountLimit": 3, "hideIfAllRewardsMaxOut": true,
        "boxItems": [{"name": "A", "count": 5, "reward": {"$type": "ItemReward", "name": "Key"}},
                     {"name": "B", "count": 3}, {"name": "C", "count": 2}]})");
    // The result is dropped on purpose: the second call has to find the conditions already added
    // and not add them again.
    box->GetPrerequisites();
    const Prerequisites& conditions = box->GetPrerequisites();
    ASSERT_EQ(conditions.size(), 2u);
    const auto* limit = dynamic_cast<const CounterPrerequisite*>(conditions[0].get());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->key, "Box_purchase_counter");
    EXPECT_EQ(limit->value, 3);
    EXPECT_EQ(limit->comparisonType, "lt");
    EXPECT_EQ(dynamic_cast<const GachaBoxHasPullsLeftPrerequisite&>(*conditions[1]).gachaBoxName, "Box");
    EXPECT_EQ(box->GetPurchaseLimit(), 3);
    // The sum of the items' counts, 5 + 3 + 2; items without a reward count too.
    EXPECT_EQ(box->GetTotalBoxPulls(), 10);

    // The file's own condition has the key that the limit would use, so none is added and the size
    // stays 1.
    const auto declared = Read(R"({"name": "Box", "completionCountLimit": 3, "prereqs": [
        {"$type": "CounterPrerequisite", "key": "Box_purchase_counter", "value": 3, "comparisonType": "lt"}]})");
    EXPECT_EQ(declared->GetPrerequisites().size(), 1u);
    EXPECT_EQ(declared->GetPurchaseLimitCounterKey(), "Box_purchase_counter");
    EXPECT_EQ(Read(R"({"name": "Empty"})")->GetTotalBoxPulls(), 0);

    // A ResourceReward cannot tell whether it is maxed out, so the hiding condition is left out
    // and a warning is logged instead.
    const auto unlimited = Read(R"({"name": "Plain", "hideIfAllRewardsMaxOut": true,
        "boxItems": [{"name": "A", "count": 1, "reward": {"$type": "ResourceReward", "resourceName": "Points"}}]})");
    EXPECT_THAT(unlimited->GetPrerequisites(), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("has at least a reward that does not implement")));
}

TEST(GachaBoxConfigTest, ASavedBoxWithoutPullsCountsNoneAndARefillEmptiesIt) {
    auto model = FromJson<GachaBoxModel>(Json::Parse(R"({"completed": true, "lastFreePullAdViewedTimestamp": 5})"));
    EXPECT_EQ(model.GetGachaBoxItemPullCount("A"), 0);
    EXPECT_EQ(model.GetTotalPullAmount(), 0);
    model.UpdateGachaBoxItemPullCount("A", 2);
    // An empty item name is ignored: the total below is 2 + 3 = 5, not 7.
    model.UpdateGachaBoxItemPullCount("", 2);
    model.SetGachaBoxItemPullCount("B", 3);
    EXPECT_EQ(model.GetTotalPullAmount(), 5);
    model.Reset();
    EXPECT_FALSE(model.completed);
    EXPECT_EQ(model.lastFreePullAdViewedTimestamp, 0);
    EXPECT_EQ(model.GetTotalPullAmount(), 0);
}

} // namespace
