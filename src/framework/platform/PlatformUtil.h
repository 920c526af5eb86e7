#pragma once

#include "engine/core/Log.h"
#include "engine/reflect/Enum.h"

enum class BuildPlatform { None, Standalones, IOS, Android, WP8, WebGL };
DESCRIBE_ENUM(BuildPlatform, None, Standalones, IOS, Android, WP8, WebGL);

/// Which platform the game plays as.
namespace Vazorodo::PlatformUtil {

bool isEditor();
bool isAndroid();
bool isIPhone();
bool isWeb();
bool isMobile();

/// The editor counts as a desktop build.
BuildPlatform GetBuildPlatform();

} // namespace Vazorodo::PlatformUtil

/// Writes an information line, except in the editor.
template <class... Args>
void LogOnDevice(fmt::format_string<const Args&...> format, const Args&... args) {
    if (!Vazorodo::PlatformUtil::isEditor())
        Log::Info(fmt::vformat(format, fmt::make_format_args(args...)));
}
