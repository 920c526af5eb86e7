/*
 * Checks how a player is put into experiment variants: by a weighted roll that is stored in the
 * save, or by the publisher when remote testing is on. The tests launch with a chosen save and
 * title data and then ask for the active variants. The last one tries the roll itself on a bare
 * config, without a game.
 */
#include "services/experiments/ExperimentManager.h"

#include "services/experiments/ExperimentsConfig.h"
#include "support/GameTest.h"

namespace {

struct ExperimentManagerTest : GameTest {
    ExperimentManagerTest() {
        // In No_Ads just B is given a percent, so the roll is sure to give B although A is the
        // default. Closed can't be joined because of its prerequisite.
        SetConfig("ExperimentsConfig", R"({"experiments": [
            {"name": "No_Ads", "variants": [{"name": "A", "isDefault": true},
                                            {"name": "B", "percent": 5, "replacementAssetPaths": {"Hat": "art/Cap"}}]},
            {"name": "Closed", "variants": [{"name": "C", "percent": 1, "isDefault": true}],
             "prereqs": [{"$type": "DisabledPrerequisite"}]}]})");
    }

    static ExperimentManager& experiments() { return ExperimentManager::instance(); }
};

TEST_F(ExperimentManagerTest, TheRollIsMadeOnceAndStoredAtOnce) {
    Launch();
    EXPECT_EQ(experiments().GetActiveExperimentsTag(), "NoAds:B");
    EXPECT_EQ(experiments().GetActiveAssetPath("Hat"), "art/Cap");
    EXPECT_FALSE(experiments().IsExperimentActiveForUser("Closed"));
    // An experiment that the player is not in still answers with its default variant, but no
    // membership is stored for it.
    EXPECT_EQ(experiments().GetActiveVariantName("Closed"), "C");
    EXPECT_EQ(Json::Parse(StoredSave::Read())["experiments"], Json::MakeObject({{"No_Ads", "B"}}));

    // A is what no roll would give, so finding it after the launch proves that the stored choice
    // was kept.
    experiments().SetExperiment("No_Ads", "A", false);
    Launch();
    EXPECT_EQ(experiments().GetActiveVariantName("No_Ads"), "A");
}

TEST_F(ExperimentManagerTest, StaleMembershipsGoAndRemoteTestingLeavesTheChoiceToThePublisher) {
    // Three reasons to lose a membership: an experiment that is not configured, a variant that is
    // not, and a prerequisite that fails. With remote testing on, No_Ads is not rolled anew.
    Launch([&] {
        StoredSave::Write(R"({"experiments": {"Gone": "X", "No_Ads": "Z", "Closed": "C"}})");
        local().backend.titleData["EnableRemoteABTesting"] = "true";
    });
    for (const char* name : {"Gone", "No_Ads", "Closed"})
        EXPECT_FALSE(experiments().IsExperimentActiveForUser(name)) << name;

    Launch([&] {
        local().backend.titleData["EnableRemoteABTesting"] = "true";
        local().publisher.library().resources[{"No_Ads", "variant"}] = std::string("B");
    });
    EXPECT_FALSE(experiments().IsExperimentActiveForUser("No_Ads"));
    // The publisher withdraws its choice in mid-game. The change is noted, but the variant stays B
    // for the running session.
    local().publisher.library().resources.clear();
    local().publisher.Raise(DezoruzazuZED::EVENT_RESOURCES_UPDATED);
    game().Step();
    EXPECT_TRUE(experiments().pellavanceResourcesChanged());
    EXPECT_EQ(experiments().GetActiveVariantName("No_Ads"), "B");
}

TEST(ExperimentConfigTest, TheRollFollowsThePositiveWeights) {
    // Just the positive weights count, 10 + 30 = 40, so A takes the rolls below 10 / 40 = 0.25 and
    // D those from 0.25 up to 1. A roll of exactly 1 falls outside and gives null.
    const ExperimentConfig experiment{"Test", {{"A", 10}, {"B", 0}, {"C", -20}, {"D", 30}}};
    for (const auto& [roll, expected] :
         {std::pair{0.f, "A"}, {0.24f, "A"}, {0.25f, "D"}, {0.99f, "D"}, {1.f, "none"}}) {
        const ExperimentVariantConfig* variant = experiment.RollForVariantBucketing(roll);
        EXPECT_EQ(variant ? variant->name : "none", expected) << roll;
    }
}

} // namespace
