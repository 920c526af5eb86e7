/*
 * Checks the two key tables, for sprites and for prefabs, and the asset lookup below them on a
 * small set of files made for the purpose. The fixture fills both tables from their CSV files. The
 * tests then follow keys to names and names to assets, and compare the complete list of warnings,
 * so that an extra message fails them as surely as a lacking one.
 */
#include "content/assets/AssetManager.h"
#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class KeyTablesTest : public SceneTest {
protected:
    KeyTablesTest() {
        // Icon_Pay needs two references to reach its sprite: Icon_Buy, then ResourceIcon_Points,
        // which names Coin. Icon_Egg and Icon_Hen refer to each other and so never reach one.
        AddFiles(
            {{"sprites/index.json", R"({"Coin": {"width": 1, "height": 1}, "Missing": {"width": 1, "height": 1}})"},
             {"Sprites.csv", "ResourceIcon_Points,Coin\nIcon_Pay,[[Icon_Buy]]\nIcon_Buy,[[ResourceIcon_Points]]\n"
                             "Icon_Blank,\"\"\nIcon_Egg,[[Icon_Hen]]\nIcon_Hen,[[Icon_Egg]]"},
             {"views/Barn.json", "{}"},
             {"Prefabs.csv", "Building_Farm,Barn"}});
        Finish(sprites.Initialize());
        Finish(prefabs.Initialize());
    }

    SpriteManager& sprites = SpriteManager::instance();
    PrefabManager& prefabs = PrefabManager::instance();
};

} // namespace

TEST_F(KeyTablesTest, SpriteKeysLeadThroughReferencesButNotRoundACycle) {
    EXPECT_EQ(sprites.LoadPrefixedSprite("Icon_", "Pay")->name, "Coin");
    EXPECT_EQ(sprites.LoadSprite("Icon_Pay")->name, "Coin");
    EXPECT_EQ(sprites.LoadPrefixedSprite("Icon_", "Egg"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cycle")));
}

TEST_F(KeyTablesTest, AMissingKeyGivesNothingAndAMissingSpriteThePlaceholder) {
    // The silent pass comes first. The list below holds one warning for each of the four lookups,
    // so a silent miss neither logs nor uses up the warning of a later loud one.
    for (const bool silent : {true, false}) {
        EXPECT_EQ(sprites.LoadPrefixedSprite("Icon_", "Blank", silent), nullptr);
        EXPECT_EQ(sprites.LoadPrefixedSprite("Icon_", "Absent", silent), nullptr);
        EXPECT_EQ(sprites.LoadSprite("Absent", silent)->name, "Missing");
        EXPECT_FALSE(prefabs.GetPrefab("Absent", silent));
    }
    EXPECT_THAT(log.warnings, ElementsAre("Sprite value is empty for Icon_Blank", "Sprite key not found Icon_Absent",
                                          "Missing sprite Absent", "Prefab not found; pulling from disk: Absent"));
}

TEST_F(KeyTablesTest, ATableReplacesTheLastUnlessItsFirstRecordIsWrong) {
    // Three fields in the first record make the whole table unfit, so the row for Building_Farm
    // below it is not taken either.
    prefabs.LoadCSV("Key,Name,Note\nBuilding_Farm,Shed");
    EXPECT_EQ(prefabs.GetPrefixedPrefabName("Building_", "Farm"), "Barn");
    prefabs.LoadCSV("A,Barn\nB,\nA,Shed");
    // Both answers are checked at once: "Barn" from the first row for A, and nothing for the old
    // key. Had the second row won, this would be "Shed"; had the old table survived, "BarnBarn".
    EXPECT_EQ(prefabs.GetPrefabName("A") + prefabs.GetPrefabName("Building_Farm", true), "Barn");
    EXPECT_THAT(log.warnings, ElementsAre("reading prefab config, incorrect row size: 1",
                                          "Duplicate key in prefab file: A - ignoring"));
}

TEST_F(KeyTablesTest, NamesAreLookedUpAgainOnlyAfterAContentUpdate) {
    EXPECT_FALSE(prefabs.GetPrefab("Shed", true));
    AddFiles({{"views/Shed.json", "{}"}});
    // The miss is remembered, so the new file stays unseen until the event below.
    EXPECT_FALSE(prefabs.GetPrefab("Shed", true));
    AssetManager::assetsUpdatedEvent();
    EXPECT_TRUE(prefabs.GetPrefab("Shed"));
}

TEST_F(KeyTablesTest, TheIntroCopyOfABuiltInTextWins) {
    // The intro copy is found although its name differs in case and extension from the one asked
    // for.
    AddFiles({{"data/Names.txt", "plain"}, {"data/Tips.txt", "plain"}, {"intro/tips.csv", "intro"}});
    EXPECT_EQ(*AssetManager::instance().LoadAsset<TextAsset>("data/Names"), "plain");
    EXPECT_EQ(*AssetManager::instance().LoadAsset<TextAsset>("data/Tips"), "intro");
}
