#pragma once

namespace Pellavance {

enum class TargetPlatforms { Mobile };

/// Run by the SDK before anything else, to learn its target.
struct InitializeTargetPlatform {
    static TargetPlatforms Initialize();
};

} // namespace Pellavance
