#pragma once

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"

struct PlatformAchievementConfig {
    /// The game's name of the achievement.
    std::string name;
    /// By the name of a platform, as `GetPlatformName` gives it.
    StringMap<std::string> achievementIds;
};

struct PlatformAchievementsConfig {
    std::vector<PlatformAchievementConfig> achievements;
};

/// Mirrors the game's achievements to the platform's game centre, each unlocked once a device. The game ships with
/// the mirror switched off: no feature asks for an unlock, and the status update at the end of start-up ends at once.
class PlatformAchievementManager : public BaseManager<PlatformAchievementManager> {
public:
    std::shared_ptr<PlatformAchievementsConfig> GetConfig() const;
    bool IsEnabled() const { return false; }
    /// The id on this platform of the first achievement of that name that has one; empty otherwise.
    std::string GetAchievementId(const std::string& achievementName) const;
    bool IsAchievementCompleted(const std::string& achievementName) const;
    void UnlockPlatformAchievement(const std::string& achievementName);
    /// Started at the end of start-up. While the feature is off, it waits a frame and ends.
    Routine UpdatePlatformAchievementStatus();
};
