#pragma once

#include "progression/trophies/ITrophyConfig.h"

struct TrophiesConfig {
    static constexpr const char* TROPHY_CONFIGS_FILEPATH = "config/trophies";

    /// The trophies of every file that can be read, in order.
    TrophyConfigs GetTrophyConfigs() const;

    /// When daily trophies are offered, and when they can be achieved.
    Prerequisites dailyEnabledPrereqs;
    Prerequisites dailyUnlockPrereqs;
    std::vector<std::string> trophyConfigFilenames;
};
