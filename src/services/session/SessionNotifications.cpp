// The local notifications planned after each save.
#include "services/session/SessionManager.h"

void SessionManager::ScheduleLocalNotifications() {}
void SessionManager::AddShopLocalNotifications(std::vector<LocalNotificationModel>&) const {}
void SessionManager::AddSubscriptionLocalNotifications(std::vector<LocalNotificationModel>&) const {}
void SessionManager::AddRetentionLocalNotifications(std::vector<LocalNotificationModel>&) const {}
void SessionManager::AddAutomationLocalNotification(std::vector<LocalNotificationModel>&) const {}
void SessionManager::AddQuestRewardNotification(std::vector<LocalNotificationModel>&) const {}
void SessionManager::AddAdBonusExpirationLocalNotifications(std::vector<LocalNotificationModel>&) const {}
void SessionManager::OnLocalizationUpdated() {}
