/*
 * Forwards the game's requests for native services to the Android activity, which is looked up
 * anew for each call. Some calls add a step of their own: a notification's date is turned into a
 * delay, and the tracking prompt goes to a separate service.
 */
#include "framework/platform/PlatformBindings.h"

#include "engine/scene/Scene.h"
#include "framework/platform/PlatformUtil.h"
#include "platform/device/IAndroidActivity.h"
#include "platform/device/ITrackingPrompt.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vazorodo::PlatformBindings {

namespace {

IAndroidActivity& Activity() {
    return Service<IAndroidActivity>();
}

} // namespace

std::string GetBundleIdentifier() {
    return Activity().GetPackageName();
}

std::string GetBundleVersion() {
    return Activity().GetVersionName();
}

bool HasStorageAvailableForBytes(std::int64_t bytes) {
    return bytes < Activity().GetTotalBytesAvailable();
}

int GetSecondsUntil(DateTime moment) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A moment in the past gives a
    // negative number.
    const double seconds = std::nearbyint(moment.unixSeconds - Service<Clock>().UnixTime());
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined. A date a hundred years ahead, about 3.16 billion seconds, becomes `INT_MAX`.
    return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

void ScheduleLocalNotification(const std::string& message, DateTime fireDate) {
    // The activity takes a delay, so it is worked out at the time of this call.
    Activity().ScheduleLocalNotification(message, GetSecondsUntil(fireDate));
}

void CancelAllNotifications() {
    Activity().ClearAllLocalNotifications();
}

void AutoAuthenticateGameCenter() {
    Activity().AuthenticateGCUser();
}

void PresentGameCenterLogin() {
    Activity().PresentGameCenterLogin();
}

void SignOutOfGameCenter() {
    Activity().SignOutOfGameCenter();
}

bool IsUserGCConnected() {
    return Activity().IsUserGCConnected();
}

void ShowGameCenterAchievements() {
    Activity().ShowAchievements();
}

void UnlockGameCenterAchievement(const std::string& achievementId) {
    Activity().UnlockAchievement(achievementId);
}

void RequestAdTracking(std::function<void(const std::string& answer)> onAnswer) {
    // Elsewhere the callback is dropped without being called, so a caller must not wait for an
    // answer.
    if (PlatformUtil::isIPhone())
        Service<ITrackingPrompt>().Request(std::move(onAnswer));
}

} // namespace Vazorodo::PlatformBindings
