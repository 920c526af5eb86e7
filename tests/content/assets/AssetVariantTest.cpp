/*
 * Checks that an asset's or a prefab's name can be changed on its way to the loader: by the
 * replacement table of an experiment, or by a row made for a running live event. Each test puts
 * its config in place before it launches the game, and then asks the managers as the game would.
 */
#include "content/assets/AssetManager.h"
#include "content/assets/PrefabManager.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using AssetVariantTest = GameTest;

TEST_F(AssetVariantTest, AnExperimentReplacesAssetsAsFarAsItsReplacementsLead) {
    // Replacements are chained: "first" goes by way of "second" to "third". The other entries are
    // dead ends, "lost" towards a file that does not exist and "egg" and "hen" towards each other.
    SetConfig("ExperimentsConfig", R"({"experiments": [{"name": "Signs", "variants": [
        {"name": "New", "percent": 100, "isDefault": true, "replacementAssetPaths": {
            "first.txt": "second.txt", "second.txt": "third.txt", "lost.txt": "absent.txt",
            "egg.txt": "hen.txt", "hen.txt": "egg.txt"}}]}]})");
    for (const std::string name : {"first", "second", "third", "lost", "egg", "hen"})
        files[name + ".txt"] = name;
    Launch();

    const auto load = [](const char* path) { return *AssetManager::instance().LoadAsset<TextAsset>(path); };
    EXPECT_EQ(load("first.txt"), "third");
    EXPECT_EQ(load("lost.txt"), "lost");
    EXPECT_THAT(log.warnings, Contains("Experiment asset not found absent."));
    // The way from "egg" to "hen" is taken, and the step from there back to "egg" is refused with
    // one error.
    EXPECT_EQ(load("egg.txt"), "hen");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("leads back")));
}

TEST_F(AssetVariantTest, ALiveEventRestylesTheKeysThatItHasRowsFor) {
    PatchConfig("UserEventsConfig", R"({"templates": [{"name": "Harvest"}],
        "schedules": [{"name": "Harvest1", "templateName": "Harvest"}], "prereqs": []})");
    Launch();
    PrefabManager& prefabs = PrefabManager::instance();
    // The suffix of the restyled key is the template's name, "Harvest", and not "Harvest1", the
    // name of the schedule.
    prefabs.LoadCSV("Cart,Plain\nCart_Harvest,Festive\nBarn,Plain");
    EXPECT_EQ(prefabs.GetPrefabName("Cart", false, KeyVariant::EventFirst), "Festive");
    EXPECT_EQ(prefabs.GetPrefabName("Barn", false, KeyVariant::EventFirst), "Plain");
    EXPECT_EQ(prefabs.GetPrefabNameForCurrentGameMode("Cart"), "Plain");
}
