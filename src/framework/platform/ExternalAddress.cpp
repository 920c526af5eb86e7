/*
 * Passes an address on to the device only when it begins with one of a fixed set of schemes, and
 * otherwise logs a warning.
 */
#include "framework/platform/ExternalAddress.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "platform/device/IDevice.h"

bool ExternalAddress::HasWebOrStoreScheme(std::string_view address) {
    constexpr std::array<std::string_view, 4> SCHEMES = {"https://", "http://", "market://", "itms-apps://"};
    const std::string lower = AsciiLower(address.substr(0, 16));
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

bool ExternalAddress::Open(const std::string& address) {
    if (!HasWebOrStoreScheme(address)) {
        Log::Warning("Cannot open \"{}\"; it is not a web or store address.", address);
        return false;
    }
    Service<IDevice>().OpenUrl(address);
    return true;
}
