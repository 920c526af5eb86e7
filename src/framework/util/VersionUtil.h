#pragma once

#include <string_view>

namespace Vazorodo::VersionUtil {

/// Compares dotted numbers as far as the required version goes. An empty version meets and is met by any; a part
/// that is missing or not a number counts as 0.
bool MeetsOrExceedsVersion(std::string_view requiredVersion, std::string_view actualVersion);

} // namespace Vazorodo::VersionUtil

namespace VersionUtil = Vazorodo::VersionUtil;
