/*
 * Loads the level list on the first request and keeps it for later ones.
 */
#include "progression/prestige/PrestigeConfig.h"

#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"

DESCRIBE(PrestigeConfig, void, prereqs, resourceTarget, resourceTargetShopCategory, resourcesToReset,
         prestigeLevelConfigsFilename, maxSeasons, maxActiveQuests, mapConfigs, mapPrereqs);

const PrestigeLevelConfigs& PrestigeConfig::GetPrestigeLevelConfigs() const {
    if (!m_levels && !prestigeLevelConfigsFilename.empty())
        m_levels = ConfigManager::instance().GetConfig<PrestigeLevelConfigs>(LEVEL_CONFIGS_FILEPATH,
                                                                             prestigeLevelConfigsFilename);
    // The empty list is kept as well, so a failed load is not tried again and the dereference
    // below never meets null.
    if (!m_levels)
        m_levels = std::make_shared<PrestigeLevelConfigs>();
    return *m_levels;
}
