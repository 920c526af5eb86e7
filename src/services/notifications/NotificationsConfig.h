#pragma once

#include "engine/core/Collections.h"
#include "services/notifications/LocalNotificationModel.h"
#include "state/prerequisites/IPrerequisite.h"

/// Times are in seconds.
struct NotificationsConfig {
    /// Every notification is due now, before it is spaced.
    bool testMode = false;
    /// No first notification fires sooner than this.
    int quietPeriod = 0;
    /// The least gap between two notifications.
    int queueInterval = 0;
    int automationLocalNotificationTime = 60;
    std::vector<std::string> cooldownNotificationShopCategoryNames;
    StringMap<Prerequisites> notificationPrereqsByName;
    int minimumAdBonusNotificationTime = 0;
    int minimumShopCooldownNotificationTime = 0;
    // A type that is missing counts as true.
    OrderedMap<LocalNotificationType, bool> enabledInitially;
    OrderedMap<LocalNotificationType, bool> canBeDisabled;
};
