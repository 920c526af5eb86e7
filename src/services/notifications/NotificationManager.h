#pragma once

#include "framework/managers/BaseManager.h"
#include "services/notifications/LocalNotificationModel.h"

struct NotificationsConfig;

/// Filters, spaces and schedules the device's local notifications.
class NotificationManager : public BaseManager<NotificationManager> {
public:
    /// Also cancels what an earlier launch scheduled.
    Routine PreInitialize();
    const NotificationsConfig* config() const { return m_config.get(); }

    bool AreLocalNotificationsEnabled() const;
    void RegisterForLocalNotifications();
    void DisableAllNotifications(bool disabled) { m_allNotificationsDisabled = disabled; }

    /// Hands over one record a frame. A list that is still being handed over is dropped where it stands.
    void ScheduleLocalNotifications(std::vector<LocalNotificationModel> notifications, bool cancelScheduled);
    /// At once, without conditions or spacing.
    void ScheduleLocalNotification(const LocalNotificationModel& notification);
    Routine CancelScheduledLocalNotifications();
    const std::vector<LocalNotificationModel>& scheduledNotifications() const { return m_scheduled; }

    // The switch of each type is kept for the settings; scheduling does not consult it.
    static std::string GetPlayerPrefsKey(LocalNotificationType type) { return "LocalNotifEnabled__" + EnumName(type); }
    bool IsTypeEnabledInitially(LocalNotificationType type) const;
    bool CanDisableType(LocalNotificationType type) const;
    bool IsTypeEnabled(LocalNotificationType type) const;
    void ToggleTypeEnabled(LocalNotificationType type);

private:
    Routine Schedule(std::vector<LocalNotificationModel> notifications, bool cancelScheduled);

    std::shared_ptr<NotificationsConfig> m_config;
    std::vector<LocalNotificationModel> m_scheduled;
    RoutineHandle m_scheduling;
    bool m_allNotificationsDisabled = false;
};
