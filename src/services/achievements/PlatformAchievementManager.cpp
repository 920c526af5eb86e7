/*
 * Maps the game's achievement names to platform ids from the config and remembers unlocks in the
 * player preferences. Both the completion check and the unlock go through GetAchievementId, so an
 * achievement without an id here is never completed and never unlocked.
 */
#include "services/achievements/PlatformAchievementManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformBindings.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/preferences/PlayerPrefsHelper.h"

DESCRIBE(PlatformAchievementConfig, void, name, achievementIds);
DESCRIBE(PlatformAchievementsConfig, void, achievements);
DESCRIBE_MANAGER(PlatformAchievementManager);

std::shared_ptr<PlatformAchievementsConfig> PlatformAchievementManager::GetConfig() const {
    return ConfigManager::instance().GetConfig<PlatformAchievementsConfig>();
}

std::string PlatformAchievementManager::GetAchievementId(const std::string& achievementName) const {
    const std::shared_ptr<PlatformAchievementsConfig> config = GetConfig();
    if (!config)
        return {};
    const std::string platform = Vazorodo::SystemInfoHelper::platform();
    for (const PlatformAchievementConfig& achievement : config->achievements) {
        if (achievement.name != achievementName)
            continue;
        // An entry without an id for this platform does not end the search; a later entry of the
        // same name may still supply one.
        if (const auto found = achievement.achievementIds.find(platform); found != achievement.achievementIds.end())
            return found->second;
    }
    return {};
}

bool PlatformAchievementManager::IsAchievementCompleted(const std::string& achievementName) const {
    const std::string id = GetAchievementId(achievementName);
    // The flag is stored under the platform's id, not the game's name, so two names that share an
    // id also share their completion.
    return !id.empty() && PlayerPrefsHelper::GetBool(id);
}

void PlatformAchievementManager::UnlockPlatformAchievement(const std::string& achievementName) {
    const std::string id = GetAchievementId(achievementName);
    if (id.empty() || PlayerPrefsHelper::GetBool(id))
        return;
    Vazorodo::PlatformBindings::UnlockGameCenterAchievement(id);
    // Written after the request, this flag makes later calls for the same id return early.
    PlayerPrefsHelper::SetBool(id, true);
}

Routine PlatformAchievementManager::UpdatePlatformAchievementStatus() {
    co_await NextFrame();
}
