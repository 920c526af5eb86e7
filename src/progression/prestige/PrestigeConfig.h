#pragma once

#include "progression/prestige/PrestigeLevelConfig.h"
#include "state/prerequisites/IPrerequisite.h"

struct PrestigeConfig {
    static constexpr const char* LEVEL_CONFIGS_FILEPATH = "config/prestige";

    /// Level n is entry n - 1. Empty when the file is not named or cannot be read.
    const PrestigeLevelConfigs& GetPrestigeLevelConfigs() const;

    /// While these fail, the feature is off and the player has no level.
    Prerequisites prereqs;
    /// The resource that the top bar shows, and the shop category that its counter opens.
    std::string resourceTarget;
    std::string resourceTargetShopCategory;
    /// Set back to a new player's amounts by each prestige and each cycle change.
    std::vector<std::string> resourcesToReset;
    std::string prestigeLevelConfigsFilename;
    int maxSeasons = 4;
    int maxActiveQuests = 3;
    std::vector<std::shared_ptr<MapConfig>> mapConfigs;
    Prerequisites mapPrereqs;

private:
    mutable std::shared_ptr<PrestigeLevelConfigs> m_levels;
};
