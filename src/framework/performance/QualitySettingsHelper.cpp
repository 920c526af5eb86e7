/*
 * Sorts the device into a quality tier and keeps the answer in a scene system for later calls. The
 * tier is the one configured for the device's model or, for a model that isn't listed, the one its
 * memory falls into. The configuration is kept in the same system once it has been found.
 */
#include "framework/performance/QualitySettingsHelper.h"

#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "platform/device/IDevice.h"

DESCRIBE(Vazorodo::QualitySettingsConfig, void, LowMemDeviceThreshold, MedMemDeviceThreshold, HighMemDeviceThreshold,
         Android, IPhonePlayer);

namespace Vazorodo {
namespace {

struct QualityMemory : SceneSystem {
    std::shared_ptr<const QualitySettingsConfig> config;
    std::optional<DeviceQuality> quality;
};

// The pointer to member picks the table, so that both platforms share one lookup. `*config.*tiers`
// reads as `(*config).*tiers`.
DeviceQuality QualityByModel(StringMap<DeviceQuality> QualitySettingsConfig::* tiers) {
    const auto config = QualitySettingsHelper::GetQualitySettingsConfig();
    if (!config)
        return DeviceQuality::Low;
    return ValueOr(*config.*tiers, Service<IDevice>().info().model,
                   QualitySettingsHelper::GetQualityBasedOnAvailableMemory());
}

} // namespace

DeviceQuality QualitySettingsHelper::DetectQualitySettings() {
    return GetCurrentDeviceQuality();
}

DeviceQuality QualitySettingsHelper::GetCurrentDeviceQuality() {
    auto& quality = Scene::Current().System<QualityMemory>().quality;
    // The first answer is kept, and without a configuration that answer is `Low`, so the
    // configuration has to be available before anything asks for the tier.
    if (!quality)
        quality = GetDeviceQualityForAndroid();
    return *quality;
}

bool QualitySettingsHelper::IsLowEndDevice() {
    return GetCurrentDeviceQuality() == DeviceQuality::Low;
}

std::shared_ptr<const QualitySettingsConfig> QualitySettingsHelper::GetQualitySettingsConfig() {
    auto& config = Scene::Current().System<QualityMemory>().config;
    // Only a configuration that was found is kept; after a null result the next call asks the
    // manager again.
    if (!config)
        config = ConfigManager::instance().GetConfig<QualitySettingsConfig>("quality", "quality_settings");
    return config;
}

DeviceQuality QualitySettingsHelper::GetDeviceQualityForAndroid() {
    return QualityByModel(&QualitySettingsConfig::Android);
}

DeviceQuality QualitySettingsHelper::GetDeviceQualityForIOS() {
    return QualityByModel(&QualitySettingsConfig::IPhonePlayer);
}

DeviceQuality QualitySettingsHelper::GetQualityBasedOnAvailableMemory() {
    const auto config = GetQualitySettingsConfig();
    const int memory = Service<IDevice>().info().systemMemoryMegabytes;
    // The thresholds are exclusive upper bounds and must rise for each tier to be reachable. With
    // 2000, 4000 and 8000, a device of 3000 megabytes is `Medium` and one of exactly 8000 is
    // `VeryHigh`.
    if (!config || memory < config->LowMemDeviceThreshold)
        return DeviceQuality::Low;
    if (memory < config->MedMemDeviceThreshold)
        return DeviceQuality::Medium;
    return memory < config->HighMemDeviceThreshold ? DeviceQuality::High : DeviceQuality::VeryHigh;
}

} // namespace Vazorodo
