/*
 * Checks crafting against small recipe configurations in a launched game: what a craft costs, how
 * many can be afforded, what it grants, when it is refused and how an ability's strength is shown.
 * StartCrafting takes the Points, the Premium and the saved counters to begin with, and a test's
 * own configuration is set before it. The counter of a recipe decides which tier comes next, so
 * most expected numbers follow from it. Prices, counts and queries leave the purse alone, while
 * CraftRecipe pays, grants and raises the counter.
 */
#include "events/crafting/CraftingTest.h"

#include "content/text/LocalizationManager.h"
#include "events/crafting/views/CraftItemCell.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/TraitEffects.h"
#include "production/rewards/AbilityReward.h"
#include "rewards/costs/ResourceCost.h"

using namespace testing;

namespace {

class CraftingManagerTest : public CraftingTest {
protected:
    /// Each resource of the price with its amount.
    static std::vector<std::pair<std::string, double>> Price(const std::string& recipe, int count) {
        // A price that cannot be computed comes back empty here, just like a free one, so a test
        // for the former asks GetCosts itself. Costs that are not resources are left out.
        const auto costs = Recipe(recipe)->GetCosts(count);
        std::vector<std::pair<std::string, double>> price;
        if (costs)
            for (const auto& cost : *costs)
                if (const auto* resource = dynamic_cast<const ResourceCost*>(cost.get()))
                    price.emplace_back(resource->resourceName, resource->GetAmount());
        return price;
    }
};

TEST_F(CraftingManagerTest, TheCraftAmountCyclesThroughItsSixSteps) {
    StartCrafting(0, 0);
    int raised = 0;
    listener.Listen(CraftingManager::craftAmountUpdatedCallbacks, [&] { ++raised; });
    EXPECT_EQ(crafting().craftAmount(), 1);
    std::vector<int> amounts;
    // Seven calls for six steps: the sixth wraps around to 1 and the seventh shows that the cycle
    // goes on from there. The callback is raised on each of them.
    for (int step = 0; step < 7; ++step) {
        crafting().IncrementCraftAmount();
        amounts.push_back(crafting().craftAmount());
    }
    EXPECT_THAT(amounts, ElementsAre(5, 50, 100, 500, CraftingManager::CRAFT_MAX, 1, 5));
    EXPECT_EQ(raised, 7);
}

TEST_F(CraftingManagerTest, ATieredRecipeIsPricedTierByTierAndCountsWhatCanBePaidWithinItsTiers) {
    // Crafted once: the next three crafts reach tiers 2, 3 and 4, priced by the keys 1, 3 and 3.
    StartCrafting(1000, 10, R"("CraftingRecipe_Tiered": 1)");
    // A tier takes the price of the highest key not above it. Tier 2 costs 10 Points, tiers 3 and
    // 4 cost 25 Points and 1 Premium each: 10 + 25 + 25 = 60 Points and 2 Premium.
    EXPECT_THAT(Price("Tiered", 3), ElementsAre(Pair("Points", 60), Pair("Premium", 2)));
    EXPECT_THAT(Price("Tiered", 1), ElementsAre(Pair("Points", 10)));
    EXPECT_EQ(Recipe("Tiered")->GetCosts(5), std::nullopt) << "only four tiers are left";
    // The purse would cover more, so the limit here is the four tiers left and not the money.
    EXPECT_EQ(Recipe("Tiered")->GetPurchaseableCount(), 4);
    EXPECT_THAT(Price("Fixed", 3), ElementsAre(Pair("Points", 30), Pair("Premium", 3)));

    // What can be paid: 10 for tier 2, then 25 and 1 Premium for each tier after it.
    const std::vector<std::tuple<double, double, int>> purses = {{9, 10, 0},  {10, 10, 1},  {34, 10, 1}, {35, 10, 2},
                                                                 {60, 10, 3}, {1000, 1, 2}, {1000, 0, 1}};
    // Either resource can be the one that runs out: 34 Points fall one short of 10 + 25, while
    // 1000 Points with 1 Premium stop after tier 3.
    for (const auto& [points, premium, count] : purses) {
        // Give adds to what is there, so the difference is passed, negative when the purse must
        // shrink: 9 - 1000 = -991 in the first row.
        Give("Points", points - Amount("Points"));
        Give("Premium", premium - Amount("Premium"));
        EXPECT_EQ(Recipe("Tiered")->GetPurchaseableCount(), count) << points << " Points, " << premium << " Premium";
    }
    // Raises the counter by 4, from 1 to the limit of 5. "Fixed" has no tiers, so it does not max
    // out.
    crafting().ModifyCraftingRecipeCounter("Tiered", 4);
    EXPECT_EQ(Recipe("Tiered")->GetPurchaseableCount(), 0) << "no tier left";
    EXPECT_TRUE(crafting().IsCraftingRecipeMaxOut("Tiered"));
    EXPECT_FALSE(crafting().IsCraftingRecipeMaxOut("Fixed"));
}

TEST_F(CraftingManagerTest, ABulkCraftGrantsEachTiersOwnRewardAsItPaysEachTiersPrice) {
    StartCrafting(1000, 10, R"("CraftingRecipe_Tiered": 1)");
    std::vector<std::string> crafted;
    listener.Listen(CraftingManager::recipeCraftedCallbacks, [&](const std::string& name) { crafted.push_back(name); });

    // The bulk craft has to walk through the tiers. Charging or granting three times the first
    // tier's terms would give 30 Points and 3 Workers instead of 60 and 201.
    EXPECT_EQ(crafting().CraftRecipe(Recipe("Tiered"), 3), 3);
    EXPECT_EQ(Amount("Points"), 1000 - 60);
    EXPECT_EQ(Amount("Premium"), 10 - 2);
    EXPECT_EQ(Amount("Workers"), 1 + 100 + 100) << "tier 2 grants 1, tiers 3 and 4 grant 100 each";
    EXPECT_EQ(Crafted("Tiered"), 4);
    // The callback comes once for the call, not once for each of the three crafts.
    EXPECT_THAT(crafted, ElementsAre("Tiered"));
    // The last tier: its own reward, at the limit.
    EXPECT_EQ(crafting().CraftRecipe(Recipe("Tiered"), 1), 1);
    EXPECT_EQ(Amount("Workers"), 301);

    // A fixed recipe pays and grants five times, and the counter is kept in the save.
    EXPECT_EQ(crafting().CraftRecipe(Recipe("Fixed"), 5), 5);
    // The fifth tier cost 25 more, and five fixed crafts at 10 each cost 50.
    EXPECT_EQ(Amount("Points"), 1000 - 60 - 25 - 50);
    EXPECT_EQ(Amount("Workers"), 301 + 10);
    // The counters are read again after a relaunch, which shows that they were saved and not just
    // held in memory.
    Relaunch();
    EXPECT_EQ(Crafted("Fixed"), 5);
    EXPECT_EQ(Crafted("Tiered"), 5);
}

TEST_F(CraftingManagerTest, ACraftThatCannotBeToldOrPaidOrIsBeyondTheTiersLeftTakesNothing) {
    // Each recipe fails for one reason. A missing list of costs or rewards differs from an empty
    // one, which means free or granting nothing. "FromTierTwo" has no key at or below tier 1, and
    // "TiersWithoutLimit" has tier prices but no number of tiers.
    SetConfig("CraftingConfig", R"({"recipes": [
        {"name": "NoPrice", "rewards": []},
        {"name": "NoReward", "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}]},
        {"name": "TiersWithoutLimit", "useTierCosts": true, "rewards": [],
         "tierCosts": {"1": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}]}},
        {"name": "FromTierTwo", "maxTiers": 3, "useTierCosts": true, "rewards": [],
         "tierCosts": {"2": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}]}},
        {"name": "Short", "maxTiers": 2, "rewards": [],
         "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}]},
        {"name": "Dear", "rewards": [], "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1e9}]},
        {"name": "Locked", "prereqs": [{"$type": "CounterPrerequisite", "key": "Open", "value": 1}],
         "costs": [], "rewards": []}]})");
    // One of the two tiers of "Short" is used up, so a count of 2 is refused here and a count of 1
    // succeeds at the end.
    StartCrafting(100, 0, R"("CraftingRecipe_Short": 1)");
    const std::vector<std::tuple<std::string, int, std::string>> refusals = {
        {"NoPrice", 1, "its price cannot be computed"},
        {"NoReward", 1, "its rewards cannot be computed"},
        {"TiersWithoutLimit", 1, "its price cannot be computed"},
        {"FromTierTwo", 1, "its price cannot be computed"},
        {"Short", 2, "count is beyond the tiers left"},
        {"Short", 0, "count is <= 0"},
        {"Dear", 1, "Unable to cover recipe costs."},
        {"Locked", 1, "recipe is not active"}};
    for (const auto& [name, count, why] : refusals) {
        // The query is asked before the craft and must refuse as well. A lack of money has a key
        // of its own; the other reasons share one key and differ in the logged warning.
        const auto refusal = crafting().QueryCraft(Recipe(name), count);
        ASSERT_TRUE(refusal) << name << ": what the craft refuses, its query refuses first";
        EXPECT_EQ(refusal->key, name == "Dear" ? "NotEnoughResource" : "CraftUnavailable") << name;
        EXPECT_EQ(crafting().CraftRecipe(Recipe(name), count), 0) << name;
        EXPECT_THAT(log.TakeWarnings(), Contains(AllOf(StartsWith("CraftingManager: "), HasSubstr(why)))) << name;
        // A refused craft leaves the counter as it was: 1 for "Short" from the save, 0 for the
        // others.
        EXPECT_EQ(Crafted(name), name == "Short" ? 1 : 0) << name;
    }
    EXPECT_EQ(crafting().CraftRecipe(nullptr, 1), 0);
    EXPECT_EQ(Amount("Points"), 100) << "nothing was paid";
    log.TakeErrors();

    // What is within the tiers left is crafted.
    EXPECT_FALSE(crafting().QueryCraft(Recipe("Short"), 1));
    EXPECT_EQ(Amount("Points"), 100) << "asking changes nothing";
    EXPECT_EQ(crafting().CraftRecipe(Recipe("Short"), 1), 1);
    EXPECT_EQ(Amount("Points"), 99);
}

/// "Stronger" doubles and grows stronger with each craft; "Longer" doubles and each craft adds its minute to its time.
/// A recipe of each grants it without a limit, and "Three" grants "Stronger" three times at most.
class AbilityRecipeTest : public CraftingManagerTest {
protected:
    AbilityRecipeTest() {
        // Passed to fmt::format as an argument, so its braces stand as they are; those in the
        // format strings themselves have to be doubled.
        const char* doubles = R"("effects": [{"$type": "MultiplyComboTraitEffect", "comboTrait": "Production",
            "comboTraitNames": ["InvestmentSpeed"], "applyToAllActiveInvestments": true, "multiple": 2}])";
        SetConfig("AbilitiesConfig", fmt::format(R"({{"abilities": [{{"name": "Stronger", "stack": "Effects", {0}}},
            {{"name": "Longer", "stack": "Duration", {0}}}]}})",
                                                 doubles));
        // The costs are empty lists, so these recipes are free and the tests can start with an
        // empty purse.
        SetConfig("CraftingConfig", R"({"recipes": [
            {"name": "Endless", "recipeType": "Ability", "costs": [],
             "rewards": [{"$type": "AbilityReward", "abilityName": "Stronger", "duration": 60}]},
            {"name": "Three", "recipeType": "Ability", "maxTiers": 3, "costs": [],
             "rewards": [{"$type": "AbilityReward", "abilityName": "Stronger", "duration": 60}]},
            {"name": "Glow", "recipeType": "Ability", "costs": [],
             "rewards": [{"$type": "AbilityReward", "abilityName": "Longer", "duration": 60}]}]})");
    }

    /// What a column of the recipe's cell shows: so far, or after that many more crafts.
    static std::string Shown(const std::string& name, bool current, int count = 1) {
        const auto recipe = Recipe(name);
        CraftItemCell::AbilityCraftItemCellData item;
        item.recipeConfig = recipe;
        // Takes the recipe's first reward, which has to be an ability: the cell's data is built
        // for that kind alone.
        item.reward = std::dynamic_pointer_cast<AbilityReward>(recipe->GetRewards(1)->front());
        item.showCurrentAbilityValue = current;
        return item.LocalizeAmount(count);
    }
    // Builds the expected text from the same localized entry that the cell is expected to use, so
    // a change of wording does not break the tests.
    static std::string Factor(const char* amount) {
        return LocalizationManager::instance().GetText("InvestmentMultiplierAmount", {{"amount", amount}});
    }
};

TEST_F(AbilityRecipeTest, AnAbilityThatGrowsStrongerShowsTheTotalOfItsCraftsUpToItsLimit) {
    StartCrafting(0, 0, R"("CraftingRecipe_Endless": 2, "CraftingRecipe_Three": 2, "CraftingRecipe_Glow": 2)");
    // Gives -1 when there is not exactly one effect or it is of another kind; none of the expected
    // multiples is negative.
    const auto total = [](const std::string& recipe, int count) {
        const auto effects = Recipe(recipe)->GetAbilityEffectsForUIDisplay(count);
        if (!effects || effects->size() != 1)
            return -1.0f;
        const auto* combo = dynamic_cast<const MultiplyComboTraitEffect*>(effects->front().get());
        return combo ? combo->multiple : -1.0f;
    };
    // An ability that runs longer with each craft is as strong after many crafts as after one.
    const std::vector<std::tuple<std::string, int, float>> cases = {
        {"Endless", 0, 4}, {"Endless", 3, 10}, {"Three", 0, 4}, {"Three", 3, 6}, {"Glow", 0, 2}, {"Glow", 3, 2}};
    for (const auto& [recipe, count, multiple] : cases)
        EXPECT_EQ(total(recipe, count), multiple) << recipe << " after " << count << " more";
    EXPECT_EQ(Recipe("Endless")->GetAbilityEffectsForUIDisplay(-1), std::nullopt);
}

TEST_F(AbilityRecipeTest, AnAbilityNotYetCraftedShowsItLeavesProductionAsItIs) {
    // Without a craft the factor shown is 1, which changes nothing, and not 0, which would read as
    // production stopped. With two crafts it is 4 now and 6 after one more.
    for (const int crafted : {0, 2}) {
        StartCrafting(0, 0, fmt::format(R"("CraftingRecipe_Endless": {})", crafted));
        EXPECT_EQ(Shown("Endless", true), Factor(crafted ? "4" : "1")) << crafted << " crafted so far";
        EXPECT_EQ(Shown("Endless", false), Factor(crafted ? "6" : "2")) << crafted << " crafted, one more";
    }
}

TEST_F(AbilityRecipeTest, AnAbilityThatRunsLongerShowsWhetherItRunsAndNeverAddsUpItsCrafts) {
    // Crafted many times before, and ended since: it leaves production as it is until the next craft.
    StartCrafting(0, 0, R"("CraftingRecipe_Glow": 41)");
    EXPECT_EQ(Shown("Glow", true), Factor("1"));
    EXPECT_EQ(Shown("Glow", false), Factor("2"));
    EXPECT_EQ(Shown("Glow", false, 5), Factor("2")) << "five crafts at once run longer, not stronger";

    // Two crafts with no game time between them, so the remaining time is exactly 60 + 60 = 120
    // seconds.
    ASSERT_EQ(crafting().CraftRecipe(Recipe("Glow"), 1), 1);
    ASSERT_EQ(crafting().CraftRecipe(Recipe("Glow"), 1), 1);
    EXPECT_EQ(AbilityManager::instance().GetDurationRemaining("Longer"), 120) << "the second craft added its minute";
    EXPECT_EQ(Shown("Glow", true), Factor("2")) << "while it runs, once, however often it was crafted";
    EXPECT_EQ(Shown("Glow", false), Factor("2"));

    // One second past the 120, after which the cell shows the neutral factor again although the
    // counter has grown to 43.
    game().Wait(121);
    EXPECT_EQ(Shown("Glow", true), Factor("1")) << "it has ended";
}

TEST_F(CraftingManagerTest, ResourcesAndRecipesAreFoundByTypeInTheirOrder) {
    StartCrafting(0, 0);
    EXPECT_TRUE(crafting().IsEnabled());
    const auto* resources = crafting().GetRecipieConfigsInType(CraftRecipeType::Resource);
    ASSERT_NE(resources, nullptr);
    std::vector<std::string> names;
    for (const auto& recipe : *resources)
        names.push_back(recipe->name);
    EXPECT_THAT(names, ElementsAre("Fixed", "Tiered", "Locked"));
    // A type without recipes gives null and not an empty list, so callers have to check before
    // they loop.
    EXPECT_EQ(crafting().GetRecipieConfigsInType(CraftRecipeType::LootBox), nullptr);
    EXPECT_EQ(crafting().GetCraftResourceType("Premium"), CraftRecipeType::Ability);
    EXPECT_EQ(crafting().GetCraftResourceType("Workers"), CraftRecipeType::None);
    EXPECT_TRUE(crafting().IsCraftRecipeTypeEnabled(CraftRecipeType::Ability));
    EXPECT_FALSE(crafting().IsCraftRecipeTypeEnabled(CraftRecipeType::None));
    EXPECT_EQ(crafting().GetCraftingRecipeConfig("Nothing"), nullptr);
    // Exactly one warning is expected, so the lookups above, such as the type without recipes,
    // must not log any.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("CraftingManager: Cannot find crafting recipe config for Nothing."));
}

} // namespace
