/*
 * Compares dotted versions part by part from the left, and the first pair of numbers that differs
 * decides: 1.10 meets 1.9, since 10 is above 9.
 */
#include "framework/util/VersionUtil.h"

#include "framework/util/ConvertUtil.h"

#include <algorithm>

namespace Vazorodo::VersionUtil {
namespace {

int TakePart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    // The last part has no dot after it, so the min stops at the end of the text.
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    return ConvertUtil::ToInt32(part);
}

} // namespace

bool MeetsOrExceedsVersion(std::string_view requiredVersion, std::string_view actualVersion) {
    if (actualVersion.empty())
        return true;
    while (!requiredVersion.empty()) {
        const int required = TakePart(requiredVersion);
        const int actual = TakePart(actualVersion);
        if (required != actual)
            return required < actual;
    }
    return true;
}

} // namespace Vazorodo::VersionUtil
