/*
 * Exercises loot from its smallest part to its largest: single entries that turn into rewards,
 * weighted tables, milestone payouts, rules that build tables to suit the player, and packs that
 * roll tables until they are full. Objects are loaded from JSON fragments by type name, rolled or
 * applied against the live managers, and judged by balances, summaries and the log. Statements
 * within a test build on the state that the ones before them left, so their order matters. Two
 * tests strike the kinds they try from a set of the known ones, so a new kind without a case
 * fails.
 */
#include "rewards/RewardAmounts.h"
#include "rewards/RewardsTest.h"
#include "rewards/loot/BaseLootTableRule.h"
#include "rewards/packs/LootPackRuleReward.h"
#include "rewards/packs/PackRewards.h"
#include "support/Kinds.h"

using testing::ElementsAre;

namespace {

// Adds to the rewards fixture a way to build a rule from its type name and a way to write the
// table it offers as one line of text, so that a whole table can be compared with a literal.
class LootTest : public RewardsTest {
protected:
    // The config is loaded by name and builds the rule itself, so its parsing is tried along with
    // the rule. Empty fields leave the config at its defaults.
    static std::shared_ptr<ILootTableRule> Rule(const std::string& type, const std::string& fields = {}) {
        return Load<BaseRewardRuleConfig>(type, fields)->BuildRewardRule();
    }

    /// Each entry's odds and the values of its loot.
    static std::string Describe(const LootManager::Table& table) {
        // A null table reads as an empty string, like a table without entries. Entries and their
        // loot must be set, as both are followed unchecked. Odds of 70 on 1 to 30 cards for Ann
        // read "70: Ann 1 30".
        std::string text;
        for (const auto& entry : table ? table->lootOdds : LootOdds()) {
            const Json loot = JsonUtil::ToDocument(*entry->loot);
            text += fmt::format("{}{}:", text.empty() ? "" : ", ", entry->odds);
            // Reading the loot as JSON lets one loop serve loot of different types: a field that a
            // type lacks is skipped, and the others come in this fixed order.
            for (const char* field : {"workerName", "count", "amount", "min", "max"})
                if (const Json* value = loot.Find(field))
                    text += " " + (value->isString() ? FromJson<std::string>(*value)
                                                     : fmt::format("{}", FromJson<double>(*value)));
        }
        return text;
    }
};

TEST_F(LootTest, EachLootLoadsByItsNameAndHandsItsFieldsToItsReward) {
    // A loot is complete with both `fields` and `lastField`. Without the latter it must refuse,
    // and name `unset` as the field at fault.
    const struct {
        const char *type, *reward, *fields, *lastField, *unset;
    } cases[] = {
        {"ResourceLoot", "ResourceReward", R"("resourceName": "Points")", R"("amount": 5)", "amount"},
        {"ResourceRangeLoot", "ResourceRangeReward", R"("resourceName": "Points", "min": 2)", R"("max": 3)", "max"},
        {"TimeWarpLoot", "TimeWarpReward", R"("advanceTime": false)", R"("period": 60)", "period"},
        {"WorkerCardLoot", "WorkerCardReward", R"("count": 2)", R"("workerName": "Ann")", "workerName"},
        {"WorkerCardRangeLoot", "WorkerCardRangeReward", R"("workerName": "Ann", "max": 4)", R"("min": 2)", "min"},
        {"WorkerRarityCardLoot", "WorkerRarityCardReward", R"("count": 2)", R"("rarity": "Epic")", "rarity"},
        {"WorkerRarityCardRangeLoot", "WorkerRarityRangeCardReward", R"("rarity": "Epic", "min": 2)", R"("max": 4)",
         "max"},
    };
    auto untried = KindsOf<ILoot>();
    for (const auto& kind : cases) {
        const std::string fields = fmt::format("{}, {}", kind.fields, kind.lastField);
        const auto reward = Load<ILoot>(kind.type, fields)->GetReward();
        ASSERT_TRUE(reward) << kind.type;
        EXPECT_EQ(reward->className(), kind.reward);
        // Comparing whole documents with the reward loaded directly from the same fields catches a
        // field that the loot drops, renames or gives another default.
        EXPECT_EQ(JsonUtil::ToDocument(*reward).Dump(), JsonUtil::ToDocument(*Load(kind.reward, fields)).Dump());

        // Without its last field a loot yields null and exactly one warning. The warnings are
        // taken in each round, so one kind's do not count against the next.
        EXPECT_FALSE(Load<ILoot>(kind.type, kind.fields)->GetReward());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(fmt::format("Cannot get reward for {}; \"{}\" field is not set.",
                                                                kind.type, kind.unset)));
        untried.erase(kind.type);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(LootTest, RollsFollowTheWeights) {
    const auto table = JsonUtil::DeserializeObject<LootTableConfig>(R"({"lootOdds": [
        {"odds": 10, "modifier": 1, "loot": {"$type": "TimeWarpLoot", "period": 60}}, null,
        {"odds": 10, "loot": {"$type": "WorkerRarityCardLoot", "rarity": "Epic", "count": 1}},
        {"odds": 20, "loot": {"$type": "WorkerRarityCardRangeLoot", "rarity": "Epic", "min": 1, "max": 2}},
        {"odds": -5, "loot": {"$type": "WorkerCardRangeLoot", "workerName": "Ann", "min": 1, "max": 2}}]})");
    // At index 0 the weights are 10, 10 and 20, so warps win 10 of 40, or 2500 rolls. At index 2
    // the modifier lifts the warp's weight to 30 of 60, or 5000. The other two share the rest as 1
    // to 2 in both cases.
    for (const auto& [modifierIndex, warps] : {std::pair{0, 2500}, {2, 5000}}) {
        std::map<std::string, int> wins;
        for (const auto& reward : loot().RollForRewards(table, 10'000, false, false, false, modifierIndex))
            ++wins[reward->className()];
        // Three winners, not four: the entry with odds of -5 must never come up, and the null
        // entry must be passed over.
        EXPECT_EQ(wins.size(), 3u);
        // The standard deviation of 10,000 draws is at most 50, so a margin of 200 is four of them
        // or more.
        EXPECT_NEAR(wins["TimeWarpReward"], warps, 200);
        EXPECT_NEAR(wins["WorkerRarityCardReward"], (10'000 - warps) / 3, 200);
    }
    // Rolled with these flags, the rewards are only handed back. Eve is who receives Epic cards,
    // so a single applied reward would show here.
    EXPECT_EQ(Cards("Eve"), 0);
    // The running sums are 10, 20 and 40. A draw of 20 passes over the second, which only equals
    // it, and lands on the third. Index 3 is that entry, because the null one keeps its place in
    // the list.
    EXPECT_EQ(table->Pick(20, 0), table->lootOdds[3].get()) << "a sum must exceed the draw";
    // No sum exceeds 40, so the pick must settle on the last entry that has weight, not on the
    // negative one after it and not on null.
    EXPECT_EQ(table->Pick(40, 0), table->lootOdds[3].get()) << "the very top of the range";
}

TEST_F(LootTest, ATableThatHasRunOutRollsTheFallback) {
    const auto valid = Load<IPrerequisite>("LootTableValidPrerequisite", R"("name": "Ann")");
    EXPECT_TRUE(valid->Check());
    // At level 2 Ann's table has nothing left to give, which turns the prerequisite false and
    // sends the roll below to the fallback, a single gem.
    WorkerManager::instance().SetWorkerLevel("Ann", 2);
    EXPECT_FALSE(valid->Check());
    loot().RollForReward(std::string("Ann"), true);
    EXPECT_EQ(Amount("Premium"), 1);
}

TEST_F(LootTest, MilestonesPayByLevelAndByPurchase) {
    for (const auto& [level, summary] :
         {std::pair{0, ""}, {1, "+1 One"}, {3, "+1 Wall"}, {6, "+1 One"}, {11, "+1 Ten"}})
        EXPECT_EQ(RewardHelper::SummarizeRewards({loot().GetPrestigeMilestoneReward(level)}), summary) << level;
    EXPECT_TRUE(loot().GetOnPrestigeReward(1).empty());
    EXPECT_EQ(RewardHelper::SummarizeRewards(loot().GetOnPrestigeReward(7)), "+1 Two");

    // The getters above only build rewards, so the gems counted below come from this purchase
    // alone. The milestones must be replaced before it, as buying is what pays them.
    investments().config()->GetInvestmentTypeConfig(InvestmentType::Generator)->purchaseLevelMilestones = {2, 3, 9};
    Give(1e6);
    ASSERT_TRUE(investments().PurchaseInvestment("Farm", 3));
    EXPECT_EQ(Amount("Premium"), 4);
}

TEST_F(LootTest, RulesOfferWhatTheAutomationNeeds) {
    Give(200, "Workers");
    // A `cap` of 0 sets no upper limit: Ann's range runs to 30 without one and to 5 with a cap of
    // 5. An empty `table` stands for a rule with nothing to offer.
    const struct {
        const char* type;
        const char* fields;
        int level;
        double cap;
        const char* table;
    } cases[] = {
        {"WorkerCardsRuleConfig", R"("prestigeLevelPadding": 1)", 2, 0, "70: Ann 1 30, 90: Bob 1 10, 70: Dan 1"},
        {"WorkerCardsRuleConfig", "", 2, 5, "40: Ann 1 5, 60: Bob 1 5"},
        {"WorkerCardsRuleConfig", "", 3, 0, ""},
        {"WorkerCardsRuleConfig", R"("prestigeLevelPadding": 1, "allowUpcomingPresigeLevels": true)", 1, 0,
         "21: Cat 1 10, 30: Dan 1, 21: Ann 1, 21: Bob 1"},
        {"WorkerCardsPrestigeMilestoneRewardRuleConfig", R"("minDivider": 2, "maxDivider": 5)", 2, 0,
         "40: Ann 3 6, 60: Bob 2"},
        {"WorkerOnPrestigeRewardRuleConfig", R"("maxRewardAmount": 10)", 2, 3,
         "10: Cat 1 3, 10: Dan 1 3, 10: Ann 1 3, 10: Bob 1 3"},
        {"WorkerResourceRuleConfig", R"("minRewardAmount": 5)", 2, 0, "3: 5 600, 10: 1 5"},
        {"WorkerResourceRuleConfig", R"("resourceGrantMultiplier": 2, "ignoreResourcesInWallet": true)", 2, 50,
         "1200: 1 50, 10: 1"},
    };
    auto untried = KindsOf<BaseRewardRuleConfig>();
    for (const auto& rule : cases) {
        // Tables are only built here and never rolled, so no case changes what the next one finds.
        EXPECT_EQ(Describe(Rule(rule.type, rule.fields)->GetLootTableConfig(rule.level, rule.cap)), rule.table)
            << rule.type << rule.fields;
        untried.erase(rule.type);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(LootTest, ARuleCountsItsGrantsAndThenFallsBack) {
    const auto rule = Rule("WorkerCardsRuleConfig");
    // With false as its last argument the roll brings nothing, although the rule still has cards
    // for Ann and Bob to offer.
    EXPECT_TRUE(loot().RollForLootTableRule(*rule, 2, false).empty());
    // The rule wants 30 cards for Ann and 10 for Bob. A roll gives at least one, so 40 rolls are
    // enough even at the slowest, and the bound ends the loop if the rule never runs dry.
    for (int roll = 0; roll < 40 && rule->GetLootTableConfig(2, 0); ++roll)
        loot().RollForLootTableRule(*rule, 2, true);
    EXPECT_GE(Cards("Ann"), 30);
    EXPECT_GE(Cards("Bob"), 10);
    // The statistic must account for Ann's cards to the last one, since it is how the rule's
    // grants are counted.
    EXPECT_EQ(LootManager::GetStatisticNamesForGrantedRewards()["LootTableRuleReward_Ann"], Cards("Ann"));
    EXPECT_FALSE(rule->GetLootTableConfig(2, 0));
    // The rule has no table any more, so what this roll brings is the fallback.
    EXPECT_THAT(RewardHelper::SummarizeRewards(loot().RollForLootTableRule(*rule, 2, true)),
                testing::StartsWith("+1 "));
}

TEST_F(LootTest, GuaranteedRollsCountTowardAPackAndTheExtraRewardDoesNot) {
    // The two guaranteed rolls give 8 cards of the 10. One draw from Ann's table gives 3 and
    // overshoots to 11, which ends the filling. Had Bob's 5 been counted, the pack would have been
    // full without that draw. The null roll is skipped.
    const auto pack =
        Load("PackRewards", R"("packSize": 10, "resourceTracked": "WorkerCard", "extraRewardsLootTableName": "Ann",
        "guaranteedRewardRolls": [null, {"rolls": 2, "reward": {"$type": "WorkerRarityCardReward", "rarity": "Epic", "count": 4}}],
        "extraReward": {"$type": "WorkerCardReward", "workerName": "Bob", "count": 5})");
    EXPECT_EQ(Granted(pack->Apply()), "+5 Bob, +3 Ann, +8 Eve");
}

TEST_F(LootTest, PreviewsListTheResourcesAndTheCardsOfAPack) {
    // A preview must neither grant nor count anything, so the whole save is compared at the end.
    const std::string before = Save();
    // What a pack surely gives stands with its least ("+" where draws may add to it); what only its draws may give
    // stands with the most they can, as a pack may hold none of it. Cards are counted as the pack gives them, unless
    // its size is counted in cards.
    const struct {
        const char *fields, *shown;
    } cases[] = {
        {R"("packSize": 10, "extraRewardsLootTableName": "Range",
            "guaranteedRewardRolls": [{"rolls": 3, "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 2}}],
            "extraReward": {"$type": "WorkerCardReward", "workerName": "Bob", "count": 5})",
         "+6 Gems, up to 90 Gold, +5 Cards"},
        {R"("packSize": 3, "extraRewardsLootTableName": "Range",
            "guaranteedRewardRolls": [{"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 3}}])",
         "3+ Gold"},
        {R"("packSize": 1, "extraRewardsLootTableName": "Nobody", "guaranteedRewardRolls": [
            {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 3}},
            {"rolls": 1, "reward": {"$type": "WorkerRarityCardReward", "rarity": "Common", "count": 2}}])",
         "+3 Gems, 2+ Cards"},
        {R"("packSize": 2, "extraRewardsLootTableName": "Ann")", "up to 6 Cards"},
        {R"("packSize": 10, "resourceTracked": "WorkerCard", "extraRewardsLootTableName": "Ann")", "10+ Cards"},
    };
    // Three rolls of 2 give the sure 6 gems, and two draws of 3 give "up to 6 Cards". Where the
    // pack's size is counted in cards, 10 is the least, as the last draw may overshoot.
    for (const auto& c : cases)
        EXPECT_EQ(RewardHelper::LocalizeRewards(Load<PackRewards>("PackRewards", c.fields)->GetPackRewardDatas()),
                  c.shown)
            << c.fields;

    const auto lootPack = Load<LootPackRuleReward>("LootPackRuleReward", R"("packSize": 10, "maxRolls": 4,
        "ruleConfigs": [{"$type": "WorkerResourceRuleConfig", "minRewardAmount": 5}],
        "extraRuleConfigs": [{"$type": "WorkerResourceRuleConfig", "minRewardAmount": 20, "maxRewardAmount": 40}])");
    // 25 is the sum of the two rules' least amounts, 5 and 20.
    EXPECT_EQ(RewardHelper::LocalizeRewards(lootPack->GetPackDisplayRewards()), "25+ Bread, 4+ Cards");
    EXPECT_EQ(Save(), before);
}

TEST_F(LootTest, AHugePackIsFilledByATableThatGivesAndStopsWhenItCannotBe) {
    // The braces in this literal are places for the formatter; the object's own braces are not
    // part of the fields that `Load` takes.
    const auto fill = [](const char* tracked, const char* table) {
        Load("PackRewards", fmt::format(R"("packSize": {}, "resourceTracked": "{}", "extraRewardsLootTableName": "{}")",
                                        RewardAmounts::MOST_DRAWS, tracked, table))
            ->Apply();
    };
    fill("WorkerCard", "Gem");
    EXPECT_EQ(Amount("Premium"), RewardAmounts::MOST_DRAWS) << "each roll that tracks nothing counts 1";

    fill("Points", "Dust");
    EXPECT_NEAR(Amount("Premium"), RewardAmounts::MOST_DRAWS, 1e-6) << "an amount lost in rounding fills nothing";
    // Rolls of a billionth would fill this pack in 10^13 draws; it stops after as many as the largest pack has.
    fill("Points", "Mote");

    // The table without weight logs its failure once, not once per draw: the pack gives up at the
    // first roll that fails. The missing table adds no error.
    for (const char* table : {"Missing", "Weightless"})
        fill("WorkerCard", table);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to roll for loot from table Weightless with a roll of 0"));
    EXPECT_NEAR(Amount("Premium"), RewardAmounts::MOST_DRAWS, 1e-5);
}

} // namespace
