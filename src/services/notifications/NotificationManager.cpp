#include "services/notifications/NotificationManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformBindings.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "services/notifications/NotificationsConfig.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(NotificationsConfig, void, testMode, quietPeriod, queueInterval, automationLocalNotificationTime,
         cooldownNotificationShopCategoryNames, notificationPrereqsByName, minimumAdBonusNotificationTime,
         minimumShopCooldownNotificationTime, enabledInitially, canBeDisabled);
DESCRIBE_MANAGER(NotificationManager);

namespace Bindings = Vazorodo::PlatformBindings;

Routine NotificationManager::PreInitialize() {
    m_config = ConfigManager::instance().GetConfig<NotificationsConfig>();
    if (!m_config)
        co_return StopAllRoutines();
    m_allNotificationsDisabled = PlayerPrefsManager::instance().disableAllNotifications();
    co_await CancelScheduledLocalNotifications();
}

bool NotificationManager::AreLocalNotificationsEnabled() const {
    return Bindings::AreLocalNotificationsEnabled() && !m_allNotificationsDisabled;
}

void NotificationManager::RegisterForLocalNotifications() {
    if (!AreLocalNotificationsEnabled())
        Bindings::RegisterForLocalNotifications();
}

Routine NotificationManager::CancelScheduledLocalNotifications() {
    m_scheduled.clear();
    Bindings::CancelAllNotifications();
    co_await NextFrame();
}

void NotificationManager::ScheduleLocalNotifications(std::vector<LocalNotificationModel> notifications,
                                                     bool cancelScheduled) {
    if (!AreLocalNotificationsEnabled() || !m_config)
        return;
    m_scheduling.Stop();
    std::erase_if(notifications, [this](const LocalNotificationModel& notification) {
        return !PrerequisiteHelper::CheckPrerequisites(ValueOr(m_config->notificationPrereqsByName, notification.name));
    });
    m_scheduling = StartRoutine(Schedule(std::move(notifications), cancelScheduled));
}

Routine NotificationManager::Schedule(std::vector<LocalNotificationModel> notifications, bool cancelScheduled) {
    co_await NextFrame();
    if (cancelScheduled)
        co_await CancelScheduledLocalNotifications();

    InsertionSort(notifications, [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
    std::int64_t lastDelay = 0;
    for (LocalNotificationModel& notification : notifications) {
        if (m_config->testMode)
            notification.fireDate = {Service<Clock>().UnixTime()};
        const std::int64_t delay = Bindings::GetSecondsUntil(notification.fireDate);
        if (delay < 0)
            continue;

        const int gap = lastDelay == 0 ? m_config->quietPeriod : m_config->queueInterval;
        lastDelay = gap > 0 ? std::max(delay, lastDelay + gap) : delay;
        notification.fireDate.unixSeconds += static_cast<double>(lastDelay - delay);
        ScheduleLocalNotification(notification);
        co_await NextFrame();
    }
}

void NotificationManager::ScheduleLocalNotification(const LocalNotificationModel& notification) {
    m_scheduled.push_back(notification);
    Bindings::ScheduleLocalNotification(notification.message, notification.fireDate);
}

bool NotificationManager::IsTypeEnabledInitially(LocalNotificationType type) const {
    return !m_config || ValueOr(m_config->enabledInitially, type, true);
}

bool NotificationManager::CanDisableType(LocalNotificationType type) const {
    return !m_config || ValueOr(m_config->canBeDisabled, type, true);
}

bool NotificationManager::IsTypeEnabled(LocalNotificationType type) const {
    return !CanDisableType(type) || PlayerPrefsHelper::GetBool(GetPlayerPrefsKey(type), IsTypeEnabledInitially(type));
}

void NotificationManager::ToggleTypeEnabled(LocalNotificationType type) {
    if (CanDisableType(type))
        PlayerPrefsHelper::SetBool(GetPlayerPrefsKey(type), !IsTypeEnabled(type));
    else
        Log::Warning("Cannot disable local notif type {}", EnumName(type));
}
