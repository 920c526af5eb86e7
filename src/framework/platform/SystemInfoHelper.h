#pragma once

#include "engine/core/Collections.h"

/// The device models whose screens have a notch or a home bar.
struct DeviceScreenConfig {
    bool SupportTopBuffer(const std::string& deviceModel) const { return topBuffer.contains(deviceModel); }
    bool SupportFooterBuffer(const std::string& deviceModel) const { return bottomBuffer.contains(deviceModel); }

    OrderedSet<std::string> topBuffer;
    OrderedSet<std::string> bottomBuffer;
};

/// Facts about the application and the device.
namespace Vazorodo::SystemInfoHelper {

std::string bundleIdentifier();
std::string bundleVersion();
/// Begins with three letters of the platform's name and a colon.
std::string deviceUniqueIdentifier();
std::string deviceModel();
/// The running platform's name.
std::string platform();
StringMap<std::string> systemInfo();
StringMap<std::string> versionInfo();

// Whether this device model's screen needs extra space; true without a `DeviceScreenConfig`.
bool CanShowScreenTopBuffer();
bool CanShowScreenFooterBuffer();

} // namespace Vazorodo::SystemInfoHelper
