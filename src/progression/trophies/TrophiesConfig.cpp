/*
 * Joins the trophies of the listed files into one list, skipping empty names and files that give
 * no configuration. Entries are not checked here: `TrophyManager::AddTrophyConfig` drops those
 * that are null or fail their sanity check.
 */
#include "progression/trophies/TrophiesConfig.h"

#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"

DESCRIBE(TrophiesConfig, void, dailyEnabledPrereqs, dailyUnlockPrereqs, trophyConfigFilenames);

TrophyConfigs TrophiesConfig::GetTrophyConfigs() const {
    TrophyConfigs trophies;
    for (const std::string& fileName : trophyConfigFilenames) {
        if (fileName.empty())
            continue;
        if (const auto file = ConfigManager::instance().GetConfig<TrophyConfigs>(TROPHY_CONFIGS_FILEPATH, fileName))
            trophies.insert(trophies.end(), file->begin(), file->end());
    }
    return trophies;
}
