/*
 * Answers questions about the application and the device from three sources: the platform bindings
 * give the bundle's identifier and version, the device service gives the model, type, system and
 * platform, and a config decides whether a screen needs extra space. Nothing is cached here, so
 * each call asks its source again. The two buffer checks share one helper and differ only in the
 * label they log and the set they look in.
 */
#include "framework/platform/SystemInfoHelper.h"

#include "engine/core/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigManager.h"
#include "framework/platform/PlatformBindings.h"
#include "platform/device/IDevice.h"

DESCRIBE(DeviceScreenConfig, void, topBuffer, bottomBuffer);

namespace Vazorodo::SystemInfoHelper {

namespace {

const DeviceInfo& Device() {
    return Service<IDevice>().info();
}

// `supports` is a pointer to the member function that picks the set to search. The model has to
// match an entry exactly.
bool NeedsBuffer(const char* side, bool (DeviceScreenConfig::*supports)(const std::string&) const) {
    const auto config =
        ConfigManager::instance().GetConfig<DeviceScreenConfig>(ConfigManager::DEFAULT_DIRECTORY, {}, true);
    // Without the config the answer is yes, and no line is logged.
    if (!config)
        return true;
    const bool needed = (*config.*supports)(Device().model);
    Log::Info("{} has {} buffer : {}", Device().model, side, needed ? "True" : "False");
    return needed;
}

} // namespace

std::string bundleIdentifier() {
    return PlatformBindings::GetBundleIdentifier();
}

std::string bundleVersion() {
    return PlatformBindings::GetBundleVersion();
}

std::string deviceUniqueIdentifier() {
    // The prefix is cut from the platform's name and put in lower case, so a platform named
    // "Android" would give "and:" followed by the device's identifier.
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

bool CanShowScreenTopBuffer() {
    return NeedsBuffer("top", &DeviceScreenConfig::SupportTopBuffer);
}

bool CanShowScreenFooterBuffer() {
    return NeedsBuffer("bottom", &DeviceScreenConfig::SupportFooterBuffer);
}

} // namespace Vazorodo::SystemInfoHelper
