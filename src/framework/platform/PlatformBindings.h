#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>

/// The game's one door to the phone's native services.
namespace Vazorodo::PlatformBindings {

std::string GetBundleIdentifier();
std::string GetBundleVersion();

/// Strictly less than the free storage.
bool HasStorageAvailableForBytes(std::int64_t bytes);

/// The whole seconds from now, by the device's clock; a half goes to the even neighbour.
int GetSecondsUntil(DateTime moment);
void ScheduleLocalNotification(const std::string& message, DateTime fireDate);
void CancelAllNotifications();

void AutoAuthenticateGameCenter();
void PresentGameCenterLogin();
void SignOutOfGameCenter();
bool IsUserGCConnected();
void ShowGameCenterAchievements();
void UnlockGameCenterAchievement(const std::string& achievementId);

/// On iPhone, shows the system's prompt for leave to track, and hands its answer on; nothing elsewhere.
void RequestAdTracking(std::function<void(const std::string& answer)> onAnswer);

// Android needs no permission for these, and shares no keys between applications.
inline bool AreLocalNotificationsEnabled() {
    return true;
}
inline void RegisterForLocalNotifications() {}
inline void RegisterForPushNotifications() {}
inline std::string GetSharedKeyValue(std::string_view key, std::string_view group) {
    return {};
}
inline void SetSharedKeyValue(std::string_view key, std::string_view value, std::string_view group) {}

} // namespace Vazorodo::PlatformBindings
