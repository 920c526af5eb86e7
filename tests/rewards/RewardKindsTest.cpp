/*
 * Tries the reward and cost kinds by loading them from JSON by type name, applying or paying them,
 * and comparing the player's stock, the whole save, the log and the open dialog before and after.
 * Most checks are tables of cases walked by one loop, and three of them also strike kinds from a
 * set of the known ones, so that a new kind must bring its case. The rest covers what surrounds a
 * grant: refusals and messages, descriptions, combining, icons and price scaling. Within a test
 * the cases share one save, so later rows stand on what earlier ones left.
 */
#include <fmt/ranges.h>

#include "framework/config/ConfigManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/TraitUtil.h"
#include "progression/cards/WorkerCardCost.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/RewardsConfig.h"
#include "rewards/RewardsTest.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/loot/ILoot.h"
#include "rewards/views/IconizedListHelper.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/user/UserManager.h"
#include "support/Kinds.h"
#include "ui/doobers/DooberConfig.h"

using testing::ElementsAre;

// Checks by measured stock, not by the reward's own word, that two applications in one call bring
// what they should.
TEST_F(RewardsTest, EachKindLoadsByItsNameAndGrantsForTwoApplications) {
    const auto points = [] { return Amount(); };
    const auto gems = [] { return Amount("Premium"); };
    const auto ann = [] { return Cards("Ann"); };
    const auto eve = [] { return Cards("Eve"); };
    // The prestige rule may draw either of the two, so only the sum of their cards can be
    // foretold.
    const auto cat = [] { return Cards("Cat") + Cards("Dan"); };
    // The trait is captured by value, because the returned function outlives this parameter.
    // Multipliers add up: two applications of 2 gain 4, and the capacity row gains 4 more on the
    // same trait that the production row has already raised.
    const auto craft = [](std::string trait) {
        return [=] { return 1.0 * TraitUtil::GetCraftingMultiplier(trait + "_Farm"); };
    };
    const char* const farm = R"("investmentName": "Farm", "multiplier": 2)";
    // Posted, not granted: the claim grants it.
    const char* const posted = R"("reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 150})";
    const auto inbox = [] { return 1.0 * UserManager::instance().GetUser(GameMode::Default)->inboxItems.size(); };
    const auto homebase = [] {
        const auto& model = *UserManager::instance().GetUser(GameMode::Default)->homebaseModel;
        return 1.0 * (model.slots.size() + model.items.size());
    };
    // The boost lasts its duration in courses, whatever the count.
    const auto boost = [] { return 1.0 * ExpeditionManager::instance().GetExpeditionModel()->boostDuration; };
    // `least` and `most` bound the gain of both applications together; they are equal where
    // nothing is random. The two Bob rows must keep their order: the first leaves him at least
    // 2,000,000,000 cards, so the second can add no more than what is left up to INT_MAX instead
    // of overflowing. The packs are filled once whatever the count: four draws of 3 make 12 of
    // Ann's cards for a pack of 10, while the loot pack stops at exactly 10 although its rule
    // gives 3 at a time, so its last draw is cut.
    const struct {
        const char* type;
        const char* fields;
        std::function<double()> stock;
        double least, most;
    } cases[] = {
        {"ResourceReward", R"("resourceName": "Points", "amount": 150)", points, 300, 300},
        {"TimeWarpReward", R"("period": 100, "advanceTime": false)", points, 500, 600},
        {"TimeWarpReward", R"("period": 100)", points, 500, 600},
        {"ResourceRangeReward", R"("resourceName": "Points", "min": 1e12, "max": 2e12)", points, 2e12, 4e12},
        {"ItemReward", R"("name": "Nail", "count": 4)", [] { return ItemManager::instance().GetItemCount("Nail"); }, 8,
         8},
        {"AbilityReward", R"("abilityName": "Rush", "duration": 600)",
         [] { return AbilityManager::instance().GetDurationRemaining("Rush"); }, 1200, 1200},
        {"ProductionBonusReward", R"("amount": 0.5)",
         [] { return PrestigeManager::instance().GetNextProductionBonus(); }, 1, 1},
        {"InvestmentProductionTraitReward", farm, craft("InvestmentCapacity"), 4, 4},
        {"InvestmentSpeedTraitReward", farm, craft("InvestmentSpeed"), 4, 4},
        {"InvestmentCapacityTraitReward", farm, craft("InvestmentCapacity"), 4, 4},
        {"InvestmentDroneCountTraitReward", farm, craft("InvestmentDroneCount"), 4, 4},
        {"InvestmentDroneMoveTimeTraitReward", farm, craft("InvestmentDroneMoveTime"), 4, 4},
        {"BundleReward", R"("rewards": [null, {"$type": "LootTableReward", "name": "Gem"}])", gems, 2, 2},
        {"WorkerCardReward", R"("workerName": "Ann", "count": 3)", ann, 6, 6},
        {"WorkerCardRangeReward", R"("workerName": "Ann", "min": 2, "max": 5)", ann, 4, 10},
        {"WorkerRarityCardReward", R"("rarity": "Epic", "count": 3)", eve, 6, 6},
        {"WorkerRarityRangeCardReward", R"("rarity": "Epic", "min": 2, "max": 3)", eve, 4, 6},
        {"LootTableReward", R"("name": "Gem", "count": 3)", gems, 6, 6},
        {"LootTablesReward", R"("rolls": {"Missing": 1, "Gem": 2})", gems, 4, 4},
        {"WorkerCardLootTableReward", R"("name": "Ann")", ann, 6, 6},
        {"WorkerCardLootTablesReward", R"("rolls": {"Ann": 2})", ann, 12, 12},
        {"PackReward", R"("count": 3, "reward": {"$type": "LootTableReward", "name": "Gem"})", gems, 6, 6},
        {"PackRewards", R"("packSize": 10, "resourceTracked": "WorkerCard", "extraRewardsLootTableName": "Ann")", ann,
         12, 12},
        {"CombineLootTableRuleReward",
         R"("maxRolls": 3, "ruleConfigs": [{"$type": "WorkerOnPrestigeRewardRuleConfig", "maxRewardAmount": 1}])", cat,
         3, 3},
        {"LootPackRuleReward",
         R"("packSize": 10, "maxRolls": 9, "ruleConfigs": [{"$type": "WorkerOnPrestigeRewardRuleConfig", "minRewardAmount": 3, "maxRewardAmount": 3}])",
         cat, 10, 10},
        {"WorkerCardRangeReward", R"("workerName": "Bob", "min": 1000000000, "max": 2000000000)",
         [] { return Cards("Bob"); }, 2e9, INT_MAX},
        {"WorkerCardReward", R"("workerName": "Bob", "count": 2000000000)", [] { return Cards("Bob"); }, 0,
         INT_MAX - 2e9},
        {"LootTableRuleReward", R"("ruleConfigs": [{"$type": "WorkerOnPrestigeRewardRuleConfig"}])", cat, 0, 0},
        {"InboxReward", posted, inbox, 2, 2},
        {"UserEventInboxReward", posted, inbox, 2, 2},
        // Once whatever the count: the slot with its free item, and the item.
        {"HomebaseSlotReward", R"("slotId": "Lawn", "freeItems": ["Daisy"])", homebase, 2, 2},
        {"HomebaseItemReward", R"("itemId": "Rose")", homebase, 1, 1},
        {"ExpeditionBoostReward", R"("name": "Lantern", "duration": 4)", boost, 4, 4},
    };
    // Whatever is still in this set at the end has no case.
    auto untried = KindsOf<IReward>();
    // A subscription is sold through a store bundle: its reward is tried with the subscriptions.
    untried.erase("SubscriptionReward");
    // The pass goes to a live event's save: its reward is tried with the pass.
    untried.erase("EventPassReward");
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        const auto reward = Load(kind.type, kind.fields);
        ASSERT_TRUE(reward);
        // Several rows add to the same stock, so only the difference counts.
        const double before = kind.stock();
        const RewardGrant grant = reward->Apply(2);
        EXPECT_THAT(kind.stock() - before, testing::AllOf(testing::Ge(kind.least), testing::Le(kind.most)));
        // The row that can gain nothing must also report nothing, and the others must report
        // something.
        EXPECT_EQ(Granted(grant).empty(), kind.most == 0);
        untried.erase(reward->className());
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(RewardsTest, ABadRewardSaysWhatIsWrongAndChangesNothing) {
    const std::string before = Save();
    // Type, fields, and the field that the warning must name. A range whose `max` does not exceed
    // its `min` counts as having no `max`. A count below 1 loads unchanged and is refused only
    // when applied.
    const std::array<const char*, 3> cases[] = {
        {"ResourceReward", R"("resourceName": "Points")", "amount"},
        {"ResourceRangeReward", R"("resourceName": "Points", "min": 10, "max": 10)", "max"},
        {"ItemReward", "", "name"},
        {"AbilityReward", R"("abilityName": "Rush")", "duration"},
        {"TimeWarpReward", "", "period"},
        {"ProductionBonusReward", "", "amount"},
        {"InvestmentSpeedTraitReward", R"("investmentName": "Farm")", "multiplier"},
        {"WorkerCardReward", R"("workerName": "Ann")", "count"},
        {"WorkerRarityRangeCardReward", R"("rarity": "Epic", "max": 3)", "min"},
        {"LootTablesReward", "", "rolls"},
        {"PackReward", "", "reward"},
        {"InboxReward", "", "reward"},
        {"WorkerCardRangeReward", R"("min": 1, "max": 2)", "workerName"},
        {"WorkerRarityCardReward", R"("rarity": "Epic")", "count"},
        // Counts below 1 are read as they stand, and grant nothing.
        {"LootTableReward", R"("name": "Gem", "count": -1)", "count"},
        {"ItemReward", R"("name": "Key", "count": -2)", "count"},
        {"PackReward", R"("reward": {"$type": "ItemReward", "name": "Key", "count": 1}, "count": -3)", "count"},
        {"WorkerCardReward", R"("workerName": "Ann", "count": -4)", "count"},
    };
    for (const auto& [type, fields, unset] : cases) {
        // A message is asked for on purpose, so that the dialog check at the end shows that a
        // refusal opens none.
        Load(type, fields)->Apply(1, true);
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre(fmt::format("Cannot apply {}; \"{}\" field is not set.", type, unset)));
    }
    // An unknown type and a count past its limit fail earlier than the cases above: loading itself
    // returns null and logs an error, so there is nothing to apply. 10001 is the first count above
    // the limit.
    EXPECT_FALSE(Load("DragonReward"));
    EXPECT_FALSE(Load("LootTableReward", R"("name": "Gem", "count": 10001)")) << "draws made one by one";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("DragonReward"),
                                              testing::HasSubstr("at count: 10001 is out of range: above 10000")));
    // One comparison covers all the cases together, since none of them may leave a trace.
    EXPECT_EQ(Save(), before);
    EXPECT_FALSE(dialog());
}

TEST_F(RewardsTest, ADrawOfCardsSaysHowManyCardsComeNotHowManyDraws) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("name": "Ann")", "3"},
        {R"("name": "Masters")", "1–3"},
        {R"("name": "Masters", "count": 2)", "2–6"},
        {R"("name": "Gem", "count": 2)", "2"}, // no cards: the draws
    };
    // Ann's table gives 3 cards a draw and the one named Masters 1 to 3, so two draws of the
    // latter read "2–6": the count multiplies both ends.
    for (const auto& [fields, amount] : cases)
        EXPECT_EQ(Load("WorkerCardLootTableReward", fields)->LocalizeAmount(), amount) << fields;
}

TEST_F(RewardsTest, AmountsBelow0AreGrantedAndAResourceStopsAt0) {
    // Brings the balance to exactly 100, whatever the player started with. Two times -30 then
    // leave 40.
    Give(100 - Amount());
    Load("ResourceReward", R"("resourceName": "Points", "amount": -30)")->Apply(2);
    EXPECT_EQ(Amount(), 40);
    // The same must hold when the reward comes out of a loot: a negative amount is a value and not
    // an unset field. Taking 50 from 40 would leave -10.
    const auto loot = Load<ILoot>("ResourceLoot", R"("resourceName": "Points", "amount": -50)")->GetReward();
    ASSERT_TRUE(loot);
    loot->Apply();
    EXPECT_EQ(Amount(), 0) << "the resource manager stops it at 0";

    const double bonus = PrestigeManager::instance().GetNextProductionBonus();
    Load("ProductionBonusReward", R"("amount": -0.25)")->Apply(2);
    // Unlike a resource, the bonus simply drops, by 0.25 twice. These fractions are exact in
    // binary, so plain equality works.
    EXPECT_EQ(PrestigeManager::instance().GetNextProductionBonus(), bonus - 0.5);
}

TEST_F(RewardsTest, OnlyAGrantThatSucceedsShowsItsMessage) {
    const auto keys = Load("ItemReward", R"("name": "Key", "count": 2, "messageKey": "OK")");
    // A player may hold 3 keys. One application brings 2 and fits; two would bring 4 and do not.
    EXPECT_TRUE(RewardHelper::WithinRewardLimits({keys}, 1));
    EXPECT_FALSE(RewardHelper::WithinRewardLimits({keys}, 2));
    // The grant is refused as a whole. Were 2 of the 4 keys kept, the single application below
    // would exceed the limit too.
    keys->Apply(2, true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("New count exceeds item limit."));
    EXPECT_FALSE(dialog());
    keys->Apply(1, true);
    EXPECT_TRUE(dialog());
}

TEST_F(RewardsTest, ARefusalShowsNoMessageThroughAnyWrapper) {
    // Four keys exceed the limit of 3 even for a player who has none, so this reward is refused
    // wherever it is nested.
    const std::string keys = R"({"$type": "ItemReward", "name": "Key", "count": 4, "messageKey": "OK"})";
    const std::string before = Save();
    const std::pair<const char*, std::string> cases[] = {
        {"PackReward", R"("reward": )" + keys},
        {"PackReward", R"("reward": {"$type": "BundleReward", "rewards": [)" + keys + "]}"},
        {"PackRewards", R"("extraReward": )" + keys},
        {"LootTableReward", R"("name": "Weightless")"},
        {"LootTableReward", R"("name": "Nobody")"},
        {"LootTablesReward", R"("rolls": {"Missing": 1, "Nobody": 2})"},
        {"CombineLootTableRuleReward", ""},
        {"LootPackRuleReward", ""},
        {"AbilityReward", R"("abilityName": "Unheard", "duration": 1, "messageKey": "OK")"},
    };
    for (const auto& [type, fields] : cases) {
        SCOPED_TRACE(type + fields);
        const auto reward = Load(type, fields);
        const RewardGrant grant = reward->Apply(1, true);
        // Stops the test here, since a dialog left open would be taken for the next case's.
        ASSERT_FALSE(dialog());
        EXPECT_EQ(Granted(grant), "");
        // An empty summary alone could also mean a grant that had nothing to say, so the refusal
        // must be marked as well and must reach the outermost wrapper.
        EXPECT_TRUE(grant.refused);
    }
    // The errors are taken without a check; only the save, the dialog and the grant matter here.
    log.TakeErrors();
    EXPECT_EQ(Save(), before);

    // The counterpart: a wrapper around a reward that succeeds does open the dialog, so the
    // silence above comes from the refusals.
    Load("PackReward", R"("reward": {"$type": "LootTableReward", "name": "Gem"})")->Apply(1, true);
    EXPECT_TRUE(dialog());
}

TEST_F(RewardsTest, APackReportsOnlyThePartThatWasGranted) {
    // The first roll brings 2 keys. The second would make 4, past the limit of 3, and is refused,
    // but it does not take the first one back.
    const auto pack = Load(
        "PackRewards",
        R"("guaranteedRewardRolls": [{"rolls": 2, "reward": {"$type": "ItemReward", "name": "Key", "count": 2}}])");
    const RewardGrant grant = pack->Apply();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("New count exceeds item limit."));
    EXPECT_EQ(Granted(grant), "+2 Key");
}

TEST_F(RewardsTest, DescriptionsFillTheirPlaceholdersForTwoApplications) {
    // Type, fields, and the text for two applications. 750,000 twice is shortened to 1.5M, and 600
    // items twice become 1,200. The range from 2.5 reads "4+": its lower bound is rounded to 2
    // before it is doubled, as doubling first would give 5.
    const std::array<const char*, 3> cases[] = {
        {"ResourceReward", R"("resourceName": "Points", "amount": 750000)", "+1.5M Gold"},
        {"ResourceRangeReward", R"("resourceName": "Premium", "min": 2.5, "max": 9)", "4+ Gems"},
        {"ItemReward", R"("name": "MarketDay", "count": 600)", "1,200 × Market Day"},
        {"AbilityReward", R"("abilityName": "MarketDay", "duration": 30)", "Market Day for 30 seconds"},
        {"TimeWarpReward", R"("period": 5400)", "1h 30m of production"},
        {"ProductionBonusReward", R"("amount": 0.5)", "1x Production Bonus"},
        {"InvestmentSpeedTraitReward", R"("investmentName": "Sawmill", "multiplier": 2)",
         "<sprite name=\"Icon_Clock\"> Sawmill x4"},
        {"WorkerCardReward", R"("workerName": "Bram", "count": 3)", "Bram x6"},
        {"WorkerCardRangeReward", R"("workerName": "Bram", "min": 2, "max": 5)", "Bram 4+"},
        {"WorkerRarityCardReward", R"("rarity": "Epic", "count": 3)", "6 Epic cards"},
        {"WorkerRarityRangeCardReward", R"("rarity": "Rare", "min": 1, "max": 3, "locAmountKey": "RewardMaxAmount")",
         "up to 6 Rare cards"},
        {"PackReward", R"("count": 3, "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 5})",
         "6 × +5 Gems"},
    };
    for (const auto& [type, fields, text] : cases)
        EXPECT_EQ(Load(type, fields)->Localize(2), text);
}

TEST_F(RewardsTest, ARangeReachesBothOfItsRoundedBounds) {
    // Halves round to the even neighbour, so the bounds become 2 and 4, and 3 lies between them.
    const auto range = Load("ResourceRangeReward", R"("resourceName": "Points", "min": 2.5, "max": 3.5)");
    std::set<std::string> seen;
    // With three possible values, a hundred draws make it all but impossible to miss one. The set
    // sorts what it has seen, so the order of the draws does not matter.
    for (int i = 0; i < 100; ++i) {
        seen.insert(range->Apply().Summarize());
    }
    EXPECT_THAT(seen, ElementsAre("+2 Points", "+3 Points", "+4 Points"));
}

TEST_F(RewardsTest, CombiningLosesNothing) {
    const auto cards = [](const char* worker, int count) {
        return Load("WorkerCardReward", fmt::format(R"("workerName": "{}", "count": {})", worker, count));
    };
    // Eve comes twice with another worker between, so combining has to look past neighbours.
    const Rewards mixed{cards("Eve", 2), cards("Ann", 1), cards("Eve", 3)};
    // The sum of 2 and 3 takes the place of Eve's first reward. With the flag set, as in the next
    // check, the result is put in another order and Ann leads.
    EXPECT_EQ(RewardHelper::SummarizeRewards(RewardHelper::CombineRewards(mixed)), "+5 Eve, +1 Ann");
    EXPECT_EQ(RewardHelper::SummarizeRewards(RewardHelper::CombineRewards(mixed, true)), "+1 Ann, +5 Eve");

    // The same resource in two game modes goes to two different balances, so these must stay
    // apart. The comparison is by pointer: the very same rewards come back.
    const Rewards twoModes{Load("ResourceRangeReward", R"("resourceName": "Points")"),
                           Load("ResourceRangeReward", R"("resourceName": "Points", "gameMode": "UserEvent")")};
    EXPECT_EQ(RewardHelper::CombineRewards(twoModes), twoModes);

    const auto rolls = Load("LootTableReward", R"("name": "Range", "count": 5, "combine": true)");
    const double before = Amount();
    const RewardGrant grant = rolls->Apply();
    // Five random rolls are merged into one reported amount, which has to equal what the balance
    // really gained.
    EXPECT_EQ(RewardHelper::GetResourceRewardAmounts(RewardHelper::GetAppliedRewards(grant))["Points"],
              Amount() - before);
}

TEST_F(RewardsTest, ACombinedRewardKeepsEveryFieldOfTheFirstAndAddsTheAmounts) {
    // Only the first reward of a pair carries these. The combined one must keep them, though the
    // second says nothing of them.
    const std::string marks =
        R"("icon": "Star", "localizationKey": "Gift", "messageKey": "OK", "isInAppPurchase": true)";
    // `subject` is what both rewards share, `first` and `second` are what each adds, and `sum` is
    // what the result must hold. In ranges both ends are added: 1 to 3 and 2 to 4 make 3 to 7. The
    // card rows show that a game mode on the first alone does not keep cards apart, unlike the
    // resource ranges in the test above.
    const struct {
        const char* type;
        const char* subject;
        const char* first;
        const char* second;
        const char* sum;
    } cases[] = {
        {"ResourceReward", R"("resourceName": "Points", "gameMode": "UserEvent")", R"("amount": 5)", R"("amount": 7)",
         R"("amount": 12)"},
        {"ResourceRangeReward", R"("resourceName": "Points")",
         R"("min": 1, "max": 3, "locAmountKey": "RewardMaxAmount", "infoKey": "Tip")", R"("min": 2, "max": 4)",
         R"("min": 3, "max": 7, "locAmountKey": "RewardMaxAmount", "infoKey": "Tip")"},
        {"ItemReward", R"("name": "Nail")", R"("count": 2)", R"("count": 3)", R"("count": 5)"},
        {"TimeWarpReward", R"("infoKey": "Tip")", R"("period": 60, "advanceTime": false)", R"("period": 30)",
         R"("period": 90, "advanceTime": false)"},
        {"ProductionBonusReward", "", R"("amount": 0.5)", R"("amount": 0.25)", R"("amount": 0.75)"},
        {"WorkerCardReward", R"("workerName": "Ann")", R"("count": 2, "gameMode": "UserEvent")", R"("count": 3)",
         R"("count": 5, "gameMode": "UserEvent")"},
        {"WorkerCardRangeReward", R"("workerName": "Ann")", R"("min": 1, "max": 2, "gameMode": "UserEvent")",
         R"("min": 1, "max": 3)", R"("min": 2, "max": 5, "gameMode": "UserEvent")"},
        {"WorkerRarityCardReward", R"("rarity": "Epic")", R"("count": 1, "iconKeyOverride": "Crown")", R"("count": 2)",
         R"("count": 3, "iconKeyOverride": "Crown")"},
        {"WorkerRarityRangeCardReward", R"("rarity": "Epic")", R"("min": 1, "max": 2)", R"("min": 1, "max": 2)",
         R"("min": 2, "max": 4)"},
    };
    const auto fields = [](std::vector<std::string> parts) {
        // An empty subject would leave a stray comma in the JSON. The parts are taken by value, so
        // erasing from them touches no caller's list.
        std::erase(parts, "");
        return fmt::format("{}", fmt::join(parts, ", "));
    };
    std::set<std::string> untried;
    // Kinds are asked, not listed, so one that becomes combinable later turns up here without a
    // case. They are loaded without fields, which is enough to learn the interface.
    for (const std::string& kind : KindsOf<IReward>())
        if (Load(kind)->Is<ICombinableReward>())
            untried.insert(kind);
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        const auto first = Load(kind.type, fields({kind.subject, kind.first, marks}));
        const auto second = Load(kind.type, fields({kind.subject, kind.second}));
        const auto combined = RewardHelper::CombineRewards({first, second});
        // Must stop the case, as the front of an empty list is read next.
        ASSERT_EQ(combined.size(), 1u);
        // Comparing with a reward loaded from the expected fields covers all that is serialized,
        // including fields that this test does not name.
        EXPECT_EQ(JsonUtil::SerializeObject(combined.front()),
                  JsonUtil::SerializeObject(Load(kind.type, fields({kind.subject, kind.sum, marks}))));
        // The sum must go into a new reward. The first may belong to a configuration, which would
        // otherwise grow with each combining.
        EXPECT_EQ(JsonUtil::SerializeObject(first),
                  JsonUtil::SerializeObject(Load(kind.type, fields({kind.subject, kind.first, marks}))))
            << "the first is left as it was";
        untried.erase(kind.type);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(RewardsTest, EachGrantOfOneConfiguredLootRewardKeepsItsOwnRoll) {
    const auto configured = Load("LootTableReward", R"("name": "Wide")");
    // Kept to show below that applying the reward ten times leaves its configuration as it was.
    const std::string configuration = JsonUtil::SerializeObject(configured);
    const double before = Amount();
    // The grants are held together and read only after the last one, so a roll stored in the
    // shared reward would show as ten equal results.
    RewardGrants grants;
    for (int i = 0; i < 10; ++i)
        grants.push_back(configured->Apply());

    std::set<std::string> rolls;
    double granted = 0;
    for (const RewardGrant& grant : grants) {
        rolls.insert(grant.Summarize());
        granted += RewardHelper::GetResourceRewardAmounts(grant.GetAppliedRewards())["Points"];
    }
    // Relies on a table wide enough that ten rolls practically never repeat.
    EXPECT_EQ(rolls.size(), 10u);
    EXPECT_EQ(granted, Amount() - before);
    EXPECT_EQ(JsonUtil::SerializeObject(configured), configuration);
    // The result of a roll belongs to its grant. Asked itself, the reward can only give an empty
    // text and the one warning checked below.
    EXPECT_EQ(configured->Summarize(), "") << "the reward itself has kept nothing";
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot summarize; reward has not been applied yet."));
}

TEST_F(RewardsTest, AGrantShowsItsMessageOnceWhenItsCallerIsReady) {
    const auto range = Load("ResourceRangeReward", R"("resourceName": "Points", "min": 1, "max": 9)");
    // Applied without asking for a message, the grant keeps it until the caller calls for it.
    RewardGrant grant = range->Apply();
    EXPECT_FALSE(dialog());
    grant.DisplayMessage();
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->Is<RewardsConfirmDialog>());
    // The dialog is closed and the game moved on a step first, so that one found after the second
    // call could only be new.
    dialog()->Close();
    Step();
    grant.DisplayMessage();
    EXPECT_FALSE(dialog()) << "it has been shown";

    // A range without its fields is refused, and a refused grant has nothing to display, even when
    // told to.
    RewardGrant refused = Load("ResourceRangeReward")->Apply(1, false);
    refused.DisplayMessage();
    EXPECT_FALSE(dialog());
    log.TakeWarnings();
}

TEST_F(RewardsTest, AtMostTenIconsFlyForAResource) {
    Rewards rewards;
    for (const char* amount : {"1e12", "2.5", "0.4"})
        rewards.push_back(Load("ResourceReward", std::string(R"("resourceName": "Points", "amount": )") + amount));
    // Three rewards give two configs: 1e12 is held to 10 icons, 2.5 makes 2, and 0.4 makes none
    // and is left out altogether.
    EXPECT_THAT(RewardHelper::GetDooberConfigs(rewards),
                ElementsAre(testing::Field(&DooberConfig::amount, 10), testing::Field(&DooberConfig::amount, 2)));
}

TEST_F(RewardsTest, AnIconizedListShowsATimeWarpAsTheResourcesThatItWouldGiveNow) {
    const auto warp = Load("TimeWarpReward", R"("period": 100)");
    // A cast to a reference throws if the warp does not offer this interface, which fails the test
    // here instead of at a null pointer.
    const auto potential = dynamic_cast<const IPotentialResourcesReward&>(*warp).GetPotentialResources();
    // Both lists are read at index 0 below, so they must not be empty.
    ASSERT_FALSE(potential.empty());
    const auto lines = IconizedListHelper::GetCellDatas(warp.get());
    ASSERT_EQ(lines.size(), potential.size());
    EXPECT_EQ(lines[0]->name, IconizedListHelper::GetCellDatas(potential)[0]->name);
}

TEST_F(RewardsTest, EachCostLoadsByItsNameAndCountsItsPayments) {
    Give(250, "Premium");
    WorkerManager::instance().SetWorkerCards("Ann", 10);
    // `payments` is how often the stock covers the cost: 250 gems pay 100 twice, and 10 cards pay
    // 3 three times. Real money is never paid from the stock, so its count is 0.
    const struct {
        const char* type;
        const char* fields;
        int payments;
        const char* twice;
    } cases[] = {
        {"ResourceCost", R"("resourceName": "Premium", "amount": 100)", 2, "200"},
        {"WorkerCardCost", R"("workerName": "Ann", "amount": 3)", 3, "6"},
        {"RealMoneyCost", "", 0, ""},
    };
    auto untried = KindsOf<ICost>();
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.type);
        const auto cost = Load<ICost>(kind.type, kind.fields);
        EXPECT_EQ(cost->GetPurchasableCount(), kind.payments);
        EXPECT_EQ(cost->LocalizeAmount(2), kind.twice);
        // One payment too many must take nothing, or the full number in the next line could no
        // longer be paid.
        EXPECT_FALSE(cost->TryDeduct(kind.payments + 1));
        EXPECT_EQ(cost->TryDeduct(kind.payments), kind.payments > 0);
        // The payments above leave 50 gems and 1 card, less than one payment of either cost. If 0
        // meant no payment at all, this check would pass.
        EXPECT_FALSE(cost->Check(0)) << "a count of 0 is one payment";
        untried.erase(cost->className());
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(RewardsTest, CostsArePaidWholeOrNotAtAll) {
    // 150 points cover one cost of 100 but not two, and 10 cards cover one of 6 but not two. Costs
    // that are affordable one by one can thus fail together.
    Give(150 - Amount());
    WorkerManager::instance().SetWorkerCards("Ann", 10);
    const auto points = Load<ICost>("ResourceCost", R"("resourceName": "Points", "amount": 100)");
    const auto cards = Load<ICost>("WorkerCardCost", R"("workerName": "Ann", "amount": 6)");
    const std::string before = Save();
    // In all four lists the first cost could be paid. It must not be taken when a later one fails,
    // whether for a shortage, for real money or for a cost without fields.
    for (const Costs& costs :
         {Costs{points, points}, Costs{points, cards, cards}, Costs{points, Load<ICost>("RealMoneyCost")},
          Costs{points, Load<ICost>("ResourceCost")}}) {
        EXPECT_FALSE(CostHelper::DeductCosts(costs));
        EXPECT_EQ(CostHelper::GetPurchasableCount(costs), 0);
    }
    // 6 times INT_MAX does not fit an int. The total must be refused and not wrap round to
    // something affordable.
    EXPECT_FALSE(cards->TryDeduct(INT_MAX));
    EXPECT_EQ(Save(), before);

    // A null cost is passed over and does not block the others, which leave 150 - 100 points and
    // 10 - 6 cards.
    EXPECT_TRUE(CostHelper::DeductCosts({points, nullptr, cards}));
    EXPECT_EQ(Amount(), 50);
    EXPECT_EQ(WorkerManager::instance().GetWorkerCards("Ann"), 4);
}

TEST_F(RewardsTest, ASetIsTheConfiguredListAndALimitIsTheLeastOfItsRewards) {
    // An empty configuration has no sets at all, which draws a different warning from a set that
    // is missing among others. An empty name draws none: just two warnings are expected below.
    SetConfig("RewardsConfig", "{}");
    EXPECT_THAT(RewardHelper::GetRewardsFromRewardSet(""), testing::IsEmpty());
    EXPECT_THAT(RewardHelper::GetRewardsFromRewardSet("Daily"), testing::IsEmpty());
    const auto points = Load("ResourceReward", R"("resourceName": "Points", "amount": 5)");
    // The loaded configuration is changed in place, so the next lookup sees the set without
    // another load.
    ConfigManager::instance().GetConfig<RewardsConfig>()->rewardSets["Daily"] = {points};
    EXPECT_THAT(RewardHelper::GetRewardsFromRewardSet("Daily"), ElementsAre(points));
    EXPECT_THAT(RewardHelper::GetRewardsFromRewardSet("Weekly"), testing::IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Failed to get reward set with name Daily; rewardSets is not set",
                                                "Failed to get reward set with name Weekly; missing data"));

    const auto item = [](const char* name) { return Load("ItemReward", fmt::format(R"("name": "{}")", name)); };
    // INT_MAX stands for no limit, so taking the least works without a special case: a key's 3
    // wins over points and nails, and an unknown item brings the whole list to 0.
    EXPECT_EQ(RewardHelper::GetRewardLimits({points}), INT_MAX);
    EXPECT_EQ(RewardHelper::GetRewardLimits({points, item("Nail"), item("Key")}), 3) << "a Nail has no limit";
    EXPECT_EQ(RewardHelper::GetRewardLimits({item("Key"), item("Unheard")}), 0);
}

TEST_F(RewardsTest, ResourceCostsAreSummedInTheOrderTheyFirstCome) {
    const auto points = Load<ICost>("ResourceCost", R"("resourceName": "Points", "amount": 100)");
    const auto cards = Load<ICost>("WorkerCardCost", R"("workerName": "Ann", "amount": 6)");
    // Two costs in points stand apart, with a null and a cost in cards between them, and the gems
    // come first.
    const Costs costs{Load<ICost>("ResourceCost", R"("resourceName": "Premium", "amount": 5)"), points, nullptr, cards,
                      Load<ICost>("ResourceCost", R"("resourceName": "Points", "amount": 50)")};
    const Costs combined = CostHelper::CombineResourceCosts(costs);
    // The points merge at the place of the first of them, 100 + 50, the null is dropped, and the
    // cost in cards passes through as the same object.
    ASSERT_EQ(combined.size(), 3);
    EXPECT_EQ(combined[0]->LocalizeAmount(1), "5");
    EXPECT_EQ(CostHelper::GetCosts<ResourceCost>(combined)[1]->resourceName, "Points");
    EXPECT_EQ(combined[1]->LocalizeAmount(1), "150");
    EXPECT_EQ(combined[2], cards);
    EXPECT_EQ(points->LocalizeAmount(1), "100") << "the costs that were combined stay as they were";
    // Picking costs by type works on the uncombined list too and skips the null in it.
    EXPECT_THAT(CostHelper::GetCosts<WorkerCardCost>(costs), ElementsAre(cards));
}

TEST_F(RewardsTest, ScalingACostStartsFromItsConfiguredAmount) {
    for (const auto& configured :
         Costs{std::make_shared<ResourceCost>("Points", 3), std::make_shared<WorkerCardCost>("Ann", 3)}) {
        // The clone is scaled and the configured cost kept, as the last check confirms.
        const auto cost = configured->Clone();
        // One clone takes all four scales in turn, so a scale applied to the previous result would
        // show: 4 doubled is 8, not 6. 3 at 1.5 is 4.5 and floors to 4. 3 at 0.1 would floor to 0,
        // and the cost then stays at its configured 3 instead of becoming free.
        for (const auto& [scale, text] : {std::pair{1.5f, "4"}, {2.0f, "6"}, {0.1f, "3"}, {3.0f, "9"}}) {
            cost->ScaleAmount(scale);
            EXPECT_EQ(cost->LocalizeAmount(), text);
        }
        EXPECT_EQ(configured->LocalizeAmount(), "3");
    }
}

TEST_F(RewardsTest, AScaledPriceThatIsWholeInDecimalsStaysWhole) {
    // The nearest float to 0.9 lies below it; a price of 120 at 0.9 is 108, not 107. A product with a fraction floors.
    const std::tuple<double, float, const char*> cases[] = {
        {120, 0.9f, "108"}, {100, 0.57f, "57"}, {400, 0.8f, "320"}, {101, 0.5f, "50"}, {7, 0.3f, "2"}};
    // The nearest float to 0.57 lies below it as well, so flooring the raw product of 100 would
    // give 56. The last two cases guard the other side: 50.5 and 2.1 have real fractions, and must
    // go down to 50 and 2.
    for (const auto& [amount, scale, text] : cases) {
        // Each case gets a new cost, so no scale can carry over to the next.
        ResourceCost cost("Premium", amount);
        cost.ScaleAmount(scale);
        EXPECT_EQ(cost.LocalizeAmount(), text) << amount << " at " << scale;
    }
}
