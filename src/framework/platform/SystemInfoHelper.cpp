#include "framework/platform/SystemInfoHelper.h"

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "framework/platform/PlatformBindings.h"
#include "platform/device/IDevice.h"

namespace Vazorodo::SystemInfoHelper {

namespace {

const DeviceInfo& Device() {
    return Service<IDevice>().info();
}

} // namespace

std::string bundleIdentifier() {
    return PlatformBindings::GetBundleIdentifier();
}

std::string bundleVersion() {
    return PlatformBindings::GetBundleVersion();
}

std::string deviceUniqueIdentifier() {
    return AsciiLower(platform().substr(0, 3)) + ":" + Device().uniqueIdentifier;
}

std::string deviceModel() {
    return Device().model;
}

std::string platform() {
    return std::string(GetPlatformName(Device().platform));
}

StringMap<std::string> systemInfo() {
    return {
        {"deviceModel", Device().model}, {"deviceType", Device().type}, {"operatingSystem", Device().operatingSystem}};
}

StringMap<std::string> versionInfo() {
    return {{"bundleVersion", bundleVersion()}, {"platform", platform()}};
}

} // namespace Vazorodo::SystemInfoHelper
