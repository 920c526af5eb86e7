#pragma once

#include <memory>

#include "engine/core/Collections.h"
#include "engine/reflect/Enum.h"

enum class DeviceQuality { Low, Medium, High, VeryHigh };
DESCRIBE_ENUM(DeviceQuality, Low, Medium, High, VeryHigh);

namespace Vazorodo {

struct QualitySettingsConfig {
    // Megabytes of memory below which a device is of that tier.
    int LowMemDeviceThreshold = 0;
    int MedMemDeviceThreshold = 0;
    int HighMemDeviceThreshold = 0;
    // Fixed tiers by device model.
    StringMap<DeviceQuality> Android;
    StringMap<DeviceQuality> IPhonePlayer;
};

/// The device's quality tier. It is worked out once and lasts through hard restarts.
namespace QualitySettingsHelper {

/// Works the tier out now rather than on first need. The renderer is the same on every tier.
DeviceQuality DetectQualitySettings();
DeviceQuality GetCurrentDeviceQuality();
/// Where true, the game leaves out effects and animations.
bool IsLowEndDevice();

std::shared_ptr<const QualitySettingsConfig> GetQualitySettingsConfig();
// Each is `Low` without a configuration.
DeviceQuality GetDeviceQualityForAndroid();
DeviceQuality GetDeviceQualityForIOS();
DeviceQuality GetQualityBasedOnAvailableMemory();

} // namespace QualitySettingsHelper
} // namespace Vazorodo
