/*
 * Checks how resource amounts change, which career totals and events follow from a change, and how
 * amounts are put into words. The fixture gives each resource a different set of tags, a generator
 * or a boost, launches the game and records the deltas that the manager announces. Tests then
 * compare three views of the same change: the stored amount, the totals and the recorded deltas. A
 * second, parameterized suite launches once per language to compare the written lists.
 */
#include "state/resources/ResourceManager.h"

#include <cmath>

#include "production/boosts/TraitManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

class ResourceManagerTest : public GameTest, public Tracked {
protected:
    ResourceManagerTest() {
        // Only Points tracks spending and only Premium tracks purchases, so the totals of the two
        // can be told apart. Relics doubles the 1500 bonus of Workers, but only while at least 3
        // Relics are held.
        SetConfig("ResourcesConfig", R"({"resources": [
            {"name": "Points", "tags": ["IconizedName", "TrackSpend"]},
            {"name": "Premium", "gameMode": "Default", "tags": ["TrackBought"]},
            {"name": "Workers", "generator": {"bonus": 1500, "interval": 3660}},
            {"name": "Relics", "prereqs": [{"$type": "ResourceAmountPrerequisite", "resourceName": "Relics", "amount": 3}],
             "effects": [{"$type": "MultiplyTraitEffect", "trait": "ResourceGeneratorBonus_Workers", "multiple": 2}]}]})");
        PatchConfig("SessionConfig", R"({"defaultUser": {"resources": {"Points": 10.7, "Premium": 0}}})");
        Launch();
        Listen(ResourceManager::resourceAmountModifiedEvent,
               [this](const std::string&, double delta) { deltas.push_back(delta); });
        log.TakeWarnings();
    }

    static ResourceManager& resources() { return ResourceManager::instance(); }
    static double Stored(const std::string& name) { return UserManager::instance().GetUser()->resources.at(name); }

    std::vector<double> deltas;
};

TEST_F(ResourceManagerTest, AddsToTheFlooredAmountAndNeverGoesBelowZero) {
    // The stored 10.7 is floored to 10 before the change is added, which gives 10.5 and not 11.2.
    // Checks floor it as well, so 10 is covered and 10.2 is not.
    resources().ModifyResourceAmount("Points", 0.5);
    EXPECT_EQ(Stored("Points"), 10.5);
    EXPECT_TRUE(resources().HasResourceAmount("Points", 10));
    EXPECT_FALSE(resources().HasResourceAmounts({{"Premium", 0}, {"Points", 10.2}}));

    // The flag turns the amounts into costs. Taking 150 from 10.5 stops at zero, yet the event and
    // the career total report the full 150.
    resources().ModifyResourceAmounts({{"Points", 150}}, true);
    EXPECT_EQ(Stored("Points"), 0);
    EXPECT_THAT(deltas, ElementsAre(0.5, -150));
    EXPECT_EQ(resources().GetResourceCareerSpent("Points"), 150);
}

TEST_F(ResourceManagerTest, TagsDecideWhatIsCounted) {
    // Marked as bought, but Points has no TrackBought tag, so the 20 goes to the earned total.
    // Premium has the tag and keeps its bought 30 apart from its earned 40, while its spent 15
    // goes uncounted for want of TrackSpend.
    resources().ModifyResourceAmount("Points", 20, true);
    resources().ModifyResourceAmount("Premium", 30, true);
    resources().ModifyResourceAmount("Premium", 40);
    resources().ModifyResourceAmount("Premium", -15);
    EXPECT_EQ(resources().GetResourceCareerEarned("Points"), 20);
    EXPECT_EQ(resources().GetResourceCareerBought("Points"), 0);
    EXPECT_EQ(resources().GetResourceCareerBought("Premium"), 30);
    EXPECT_EQ(resources().GetResourceCareerEarned("Premium"), 40);
    EXPECT_EQ(resources().GetResourceCareerSpent("Premium"), 0);
    EXPECT_THAT(*UserManager::instance().GetGameLogsByType("premium"), SizeIs(3));
}

TEST_F(ResourceManagerTest, NoChangeCanSpoilTheSave) {
    // A zero, an empty name and a NaN must each leave the amount alone. It even keeps its fraction
    // of 10.7, so no flooring takes place either.
    resources().ModifyResourceAmount("Points", 0);
    resources().ModifyResourceAmount("", 1);
    resources().ModifyResourceAmount("Points", NAN);
    EXPECT_THAT(log.TakeWarnings(), SizeIs(2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not a number")));
    EXPECT_EQ(Stored("Points"), 10.7);
    EXPECT_THAT(deltas, IsEmpty());

    resources().ModifyResourceAmount("Points", DBL_MAX);
    // Adding infinity must stay at the largest double. JSON has no way to write infinity, and the
    // second launch shows that the capped number survives being saved and loaded.
    resources().ModifyResourceAmount("Points", INFINITY);
    EXPECT_EQ(Stored("Points"), DBL_MAX);
    Launch();
    EXPECT_EQ(Stored("Points"), DBL_MAX);
}

TEST_F(ResourceManagerTest, ABoostFollowsTheResourcesOwnAmount) {
    // The running amounts are 2, 3, 8, 2 and 3, so the boost switches on at 3, stays on, goes off
    // and returns.
    for (const auto& [delta, bonus] : {std::pair{2, 1500}, {1, 3000}, {5, 3000}, {-6, 1500}, {1, 3000}}) {
        resources().ModifyResourceAmount("Relics", delta);
        EXPECT_EQ(resources().GetResourceGeneratorBonus("Workers"), bonus) << delta;
    }
    Launch();
    EXPECT_EQ(resources().GetResourceGeneratorBonus("Workers"), 3000);
}

TEST_F(ResourceManagerTest, AResetGivesWhatANewPlayerHasAndTellsNobody) {
    // Relics is absent from the default player and so returns to 0, while Points returns to 10.7.
    // Premium is not in the reset list and keeps its 5.
    resources().ModifyResourceAmounts({{"Points", 100}, {"Premium", 5}, {"Relics", 1}});
    deltas.clear();
    resources().ResetResourceCounts({"Points", "Relics"});
    EXPECT_EQ(Stored("Points"), 10.7);
    EXPECT_EQ(Stored("Relics"), 0);
    EXPECT_EQ(Stored("Premium"), 5);
    EXPECT_THAT(deltas, IsEmpty());
}

TEST_F(ResourceManagerTest, Texts) {
    // The IconizedName tag makes Points appear as a sprite where Premium gets its name. Below, the
    // generator's interval of 3660 seconds reads as 1h 1m.
    EXPECT_EQ(resources().LocalizeResources({{"Points", 1.5e6}, {"Premium", 3}}),
              "<sprite name=\"ResourceIcon_Points\">1.5M, 3 Gems");
    EXPECT_THAT(resources().LocalizeResourceGeneration("Workers"), HasSubstr("1,500 Bread every 1h 1m"));
    EXPECT_EQ(resources().LocalizeResourceGeneration("Points"), "");

    EXPECT_EQ(resources().LocalizeAppliedResourceEffects("Relics"), "") << "the boost is not in force";
    resources().ModifyResourceAmount("Relics", 3);
    EXPECT_EQ(resources().LocalizeAppliedResourceEffects("Relics"),
              "<EffectDescription_multiply_trait_ResourceGeneratorBonus_Workers>");
    EXPECT_EQ(resources().LocalizeAppliedResourceEffects("Points"), "");
}

// Amounts with their names, and lists of them, as each language writes them: Chinese sets a number against its word
// and parts the items by 、.
class ResourceListTextTest : public GameTest,
                             public WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

// The language has to be chosen before Launch. Both lists must keep the order in which they are
// passed, and rewards carry a plus sign.
TEST_P(ResourceListTextTest, WritesAmountsAndListsAsTheLanguageDoes) {
    const auto& [language, resources, rewards] = GetParam();
    options.language = language;
    SetConfig("ResourcesConfig", R"({"resources": [{"name": "Premium"}, {"name": "Workers"}]})");
    Launch();
    EXPECT_EQ(ResourceManager::instance().LocalizeResources({{"Workers", 1500}, {"Premium", 3}}), resources);
    EXPECT_EQ(RewardHelper::LocalizeRewards(
                  {std::make_shared<ResourceReward>("Premium", 3), std::make_shared<ResourceReward>("Workers", 1500)}),
              rewards);
}

// The generator names each test after its language, which works because GoogleTest accepts
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, ResourceListTextTest,
                         Values(std::tuple{"English", "1,500 Bread, 3 Gems", "+3 Gems, +1,500 Bread"},
                                std::tuple{"German", "1.500 Brot, 3 Juwelen", "+3 Juwelen, +1.500 Brot"},
                                std::tuple{"ChineseSimplified", "1,500面包、3宝石", "+3宝石、+1,500面包"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

} // namespace
