#pragma once

#include <string_view>

/// The kind of build the game plays as. Chosen at start, so that every variant runs on a desktop.
enum class Platform { Android, IPhone, Web, Editor };

/// The platform's name in configuration, title data and reports.
constexpr std::string_view GetPlatformName(Platform platform) {
    switch (platform) {
    case Platform::Android:
        return "Android";
    case Platform::IPhone:
        return "IPhonePlayer";
    case Platform::Web:
        return "WebGLPlayer";
    case Platform::Editor:
        return "Editor";
    }
    return {};
}
