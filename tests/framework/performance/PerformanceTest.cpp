/*
 * Checks how the device's data and frame times become a quality tier, a frame rate, screen buffers
 * and analytics reports. The tier and buffer tests run on the bare platform with configuration
 * files that they add themselves, while the report test launches the game and advances its clock
 * by hand.
 */
#include "framework/performance/PerformanceManager.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "support/GameTest.h"
#include "support/PlatformTest.h"

using namespace Vazorodo;

namespace {

// One case: the text of the settings file, the tier it must give, and the frame rates without and
// with low power mode. An empty text means that no file is added.
struct Tier {
    const char* settings;
    DeviceQuality quality;
    int frameRate;
    int lowPowerFrameRate;
};

/// The test device has 8192 megabytes.
const Tier TIERS[] = {
    {"", DeviceQuality::Low, 15, 15},
    {R"({"LowMemDeviceThreshold": 8193})", DeviceQuality::Low, 15, 15},
    {R"({"LowMemDeviceThreshold": 8192, "MedMemDeviceThreshold": 8193})", DeviceQuality::Medium, 45, 30},
    {R"({"MedMemDeviceThreshold": 8192, "HighMemDeviceThreshold": 8193})", DeviceQuality::High, 45, 30},
    {R"({"HighMemDeviceThreshold": 8192, "IPhonePlayer": {"Test Model": "Low"}})", DeviceQuality::VeryHigh, 45, 30},
    {R"({"Android": {"Test Model": "Low"}})", DeviceQuality::Low, 15, 15}};

struct QualityTest : PlatformTest, testing::WithParamInterface<Tier> {};

TEST_P(QualityTest, TheTierAndTheLowPowerSettingChooseTheFrameRate) {
    const bool hasSettings = !std::string_view(GetParam().settings).empty();
    if (hasSettings)
        AddFiles({{"data/quality/quality_settings.json", GetParam().settings}});
    // A threshold is exclusive: 8192 is below 8193 but not below 8192, so the device passes on to
    // the next tier. The model's own entry counts under Android and is passed over under
    // IPhonePlayer.
    EXPECT_EQ(QualitySettingsHelper::DetectQualitySettings(), GetParam().quality);
    if (!hasSettings)
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Failed to load config quality_settings"));
    PerformanceManager::UpdateFPS();
    EXPECT_EQ(scene.targetFrameRate, GetParam().frameRate);
    // Applies the new rate by itself, with no further call of UpdateFPS. It lowers 45 to 30 and
    // leaves 15 alone.
    PlayerPrefsManager::instance().SetLowPowerMode(true);
    EXPECT_EQ(scene.targetFrameRate, GetParam().lowPowerFrameRate);
}
INSTANTIATE_TEST_SUITE_P(, QualityTest, testing::ValuesIn(TIERS));

using DeviceScreenTest = PlatformTest;

TEST_F(DeviceScreenTest, OnlyListedModelsGetBuffersOnceThereIsAList) {
    EXPECT_TRUE(SystemInfoHelper::CanShowScreenTopBuffer());
    // Once the file exists, its missing top list admits no model.
    AddFiles({{"data/config/DeviceScreenConfig.json", R"({"bottomBuffer": ["Test Model"]})"}});
    EXPECT_FALSE(SystemInfoHelper::CanShowScreenTopBuffer());
    EXPECT_TRUE(SystemInfoHelper::CanShowScreenFooterBuffer());
}

using PerformanceTest = GameTest;

TEST_F(PerformanceTest, TheFirstMinuteIsReportedWithItsSlowestSecond) {
    Launch();
    const auto runSlowly = [&](int seconds) {
        for (int frame = 0; frame < 8 * seconds; ++frame) {
            // Eight frames of an eighth of a second make one second, hence the minimum of 8 in the
            // last report.
            game().clock().Advance(1.0 / 8);
            game().scene().Step();
        }
    };
    // Eleven seconds at full speed pass the ten-second report before the slow frames begin; fifty
    // more carry the total to 61, just past the minute.
    game().Wait(11);
    runSlowly(50);
    const auto reports = AnalyticsEvents("fps");
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0]["startups"], Json("start_up_10s"));
    EXPECT_NEAR(std::stod(reports[0]["min_fps"].AsString()), 60, 1);
    EXPECT_NEAR(std::stod(reports[0]["avg_fps"].AsString()), 60, 1);
    EXPECT_EQ(reports[2]["min_fps"], Json("8"));
}

} // namespace
