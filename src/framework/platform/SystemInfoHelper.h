#pragma once

#include "engine/core/Collections.h"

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

} // namespace Vazorodo::SystemInfoHelper
