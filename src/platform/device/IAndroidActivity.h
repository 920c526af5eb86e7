#pragma once

#include <cstdint>
#include <string>

/// The native side of the application: its package, local notifications, the game centre and free storage.
class IAndroidActivity {
public:
    virtual ~IAndroidActivity() = default;

    virtual std::string GetPackageName() const = 0;
    virtual std::string GetVersionName() const = 0;
    virtual std::int64_t GetTotalBytesAvailable() const = 0;

    virtual void ScheduleLocalNotification(const std::string& message, int delaySeconds) = 0;
    virtual void ClearAllLocalNotifications() = 0;

    virtual void AuthenticateGCUser() = 0;
    virtual void PresentGameCenterLogin() = 0;
    virtual void SignOutOfGameCenter() = 0;
    virtual bool IsUserGCConnected() const = 0;
    virtual void ShowAchievements() = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
};
