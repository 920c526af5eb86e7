/*
 * Checks how configuration records are found and kept, how models pass through JSON and back, and
 * how fields are reached by name. Files are added in memory by the tests, and reports are read
 * from the fixture's `log`, whose errors `TakeErrors` hands over for comparison.
 */
#include "framework/config/ConfigManager.h"

#include "engine/reflect/Describe.h"
#include "framework/BaseModel.h"
#include "framework/scene/WorldConfig.h"
#include "framework/util/Interpolation.h"
#include "framework/util/ReflectionUtil.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Pairs a plain string with a pointer to an interface, so that the JSON needs a `$type` to tell
// which curve to create.
struct SlopeModel : BaseModel {
    std::string note;
    std::shared_ptr<IInterpolation> curve;
};
DESCRIBE(SlopeModel, BaseModel, note, curve);

namespace {

using ConfigManagerTest = PlatformTest;
using JsonUtilTest = SceneTest;

TEST_F(ConfigManagerTest, TakesTheFirstSourceThatHasTheKeyAndKeepsTheRecord) {
    // Each file has its own zone, so the number read back tells which one was used. "A" is in two
    // places and `intro` wins with 1; `data/config` wins over `config` with 3.
    AddFiles({{"intro/A.json", R"({"zone": 1})"},
              {"data/config/A.json", R"({"zone": 2})"},
              {"data/config/WorldConfig.json", R"({"zone": 3})"},
              {"config/WorldConfig.json", R"({"zone": 4})"},
              {"maps/WorldConfig.json", R"({"zone": 5})"}});
    ConfigManager& configs = ConfigManager::instance();
    EXPECT_EQ(configs.GetConfig<WorldConfig>("config", "A")->zone, 1);
    EXPECT_EQ(configs.GetConfig<WorldConfig>()->zone, 3);
    EXPECT_EQ(configs.GetConfig<WorldConfig>("maps")->zone, 5);
    // Compares the returned pointers, not their contents: the call without arguments and the one
    // spelled out must give the same record.
    EXPECT_EQ(configs.GetConfig<WorldConfig>(), configs.GetConfig<WorldConfig>("config", "WorldConfig"));
}

TEST_F(ConfigManagerTest, AMissingOrBrokenFileIsReportedAndAskedForAgain) {
    ConfigManager& configs = ConfigManager::instance();
    // Two calls miss but one error is expected, because the `true` makes the first one silent.
    EXPECT_FALSE(configs.GetConfig<WorldConfig>("config", "Map", true));
    EXPECT_FALSE(configs.GetConfig<WorldConfig>("config", "Map"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load config Map"));

    // An array cannot be read as the zone, so the file is found but yields no record.
    AddFiles({{"data/config/Map.json", R"({"zone": []})"}});
    EXPECT_FALSE(configs.GetConfig<WorldConfig>("config", "Map"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Failed to deserialize WorldConfig!"), HasSubstr("zone"))));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("config/Map")));

    // The same key now succeeds, which it could not if the earlier failures had been kept as the
    // answer.
    AddFiles({{"data/config/Map.json", R"({"zone": 7})"}});
    EXPECT_EQ(configs.GetConfig<WorldConfig>("config", "Map")->zone, 7);
}

TEST_F(JsonUtilTest, ASaveQualifiesItsClassesAndAConfigurationFileDoesNot) {
    // The note holds a double space and ", Thornkeep" twice, so that packing is caught if it
    // squeezes or strips ordinary text along with the class names.
    const std::string file = "{\n"
                             "\t\"note\": \"Hello,  Thornkeep, Thornkeep\",\n"
                             "\t\"curve\": {\n"
                             "\t\t\"$type\": \"LinearInterpolation\",\n"
                             "\t\t\"points\": [\n"
                             "\t\t\t{ \"x\": 1.5, \"y\": 2.5 }\n"
                             "\t\t]\n"
                             "\t}\n"
                             "}";
    const auto model = JsonUtil::DeserializeObject<SlopeModel>(file);
    ASSERT_TRUE(model);
    const std::string save = JsonUtil::SerializeObject(*model);
    EXPECT_THAT(save, HasSubstr(R"({"$type":"LinearInterpolation, Thornkeep",)"));
    // Reads the qualified save back and expects the file's exact text, tabs and line breaks
    // included, without the suffix.
    EXPECT_EQ(JsonUtil::SerializeAndPackObject(*JsonUtil::DeserializeObject<SlopeModel>(save)), file);
    // Only the first name changes: "N.A" has a dot and "A, B" already has a suffix. The spaces
    // around the first colon are kept.
    EXPECT_EQ(JsonUtil::InjectAssemblySuffixes(R"("$type" : "A" "$type":"N.A" "$type":"A, B")"),
              R"("$type" : "A, Thornkeep" "$type":"N.A" "$type":"A, B")");
}

TEST_F(JsonUtilTest, FieldsAreReachedByTheirExactNames) {
    SlopeModel model;
    ReflectionUtil::SetFieldOrPropertyValue(model, "note", Json("steep"));
    // The name differs only in its capital, and the value must stay "steep". This call and the
    // later read of "Note" both miss, yet exactly one warning is expected from the two.
    ReflectionUtil::SetFieldOrPropertyValue(model, "Note", Json("flat"), true);
    EXPECT_EQ(model.note, "steep");
    EXPECT_EQ(ReflectionUtil::GetFieldOrPropertyValue(model, "note"), Json("steep"));
    EXPECT_EQ(*ReflectionUtil::GetFieldOrPropertyType(model, "note"), typeid(std::string));
    EXPECT_FALSE(ReflectionUtil::GetFieldOrPropertyValue(model, "Note"));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("SlopeModel does not have a field or property named \"Note\".")));
}

} // namespace
