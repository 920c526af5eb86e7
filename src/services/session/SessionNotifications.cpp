// The local notifications planned after each save, from the state that was just saved.
#include "content/text/LocalizationManager.h"
#include "engine/scene/Services.h"
#include "framework/time/TimeManager.h"
#include "production/boosts/AbilityManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"

namespace {

// Prefix plus name gives the key of the text: a notification named X is looked up as
// LocalNotification_X, so names and text keys must change together.
constexpr const char* MESSAGE_PREFIX = "LocalNotification_";
constexpr const char* SHOP_ITEM_MESSAGE_PREFIX = "ShopItemNotification_";
constexpr const char* AD_BONUS_ABILITY = "AdInvestmentBonus";
/// Subscription notifications come a little after the moment they speak of, so that the store has caught up.
constexpr int SUBSCRIPTION_GRACE = 300;

// Null when there is no NotificationManager; the planners that ask for settings then add nothing.
const NotificationsConfig* NotificationSettings() {
    return NotificationManager::exists() ? NotificationManager::instance().config() : nullptr;
}

// The delay counts in seconds from now: 3600 gives a fire date one hour ahead. Callers that know a
// moment in server time subtract the present server time first and pass only the difference.
LocalNotificationModel Notification(LocalNotificationType type, std::string name, int64_t delay, std::string message) {
    return {.type = type,
            .name = std::move(name),
            .fireDate = DateTime{Service<Clock>().UnixTime() + static_cast<double>(delay)},
            .message = std::move(message)};
}

LocalNotificationModel Notification(LocalNotificationType type, const std::string& name, int64_t delay,
                                    const Replacements& replacements = {}) {
    return Notification(type, name, delay,
                        LocalizationManager::instance().GetText(MESSAGE_PREFIX + name, replacements));
}

} // namespace

// Builds the whole plan anew instead of amending it: each helper appends to the emptied list,
// which is handed over once. A save to the backend calls this after it has succeeded.
void SessionManager::ScheduleLocalNotifications() {
    // The plan describes a save; one made while a purchase is under way may not hold its outcome yet.
    if (IAPManager::exists() && IAPManager::instance().HasPendingPurchase())
        return;
    // Cleared only after the purchase check, so a call that returns early leaves the previous plan
    // as it was.
    m_scheduledLocalNotifications.clear();
    AddShopLocalNotifications(m_scheduledLocalNotifications);
    AddSubscriptionLocalNotifications(m_scheduledLocalNotifications);
    AddRetentionLocalNotifications(m_scheduledLocalNotifications);
    AddAutomationLocalNotification(m_scheduledLocalNotifications);
    AddQuestRewardNotification(m_scheduledLocalNotifications);
    AddAdBonusExpirationLocalNotifications(m_scheduledLocalNotifications);
    if (NotificationManager::exists())
        NotificationManager::instance().ScheduleLocalNotifications(m_scheduledLocalNotifications, true);
}

void SessionManager::AddShopLocalNotifications(std::vector<LocalNotificationModel>& notifications) const {
    const NotificationsConfig* settings = NotificationSettings();
    if (!settings || !ShopManager::exists() || !ShopManager::instance().initialized())
        return;
    LocalizationManager& texts = LocalizationManager::instance();
    for (const std::string& category : settings->cooldownNotificationShopCategoryNames) {
        const ShopItemConfigs* items = ShopManager::instance().GetShopItemConfigsInCategory(category);
        if (!items)
            continue;
        for (const auto& item : *items) {
            // The cast gives null for an item without a time period and for an empty entry alike,
            // so the dereference below meets only real items.
            const auto* timed = dynamic_cast<const ITimePeriodShopItemConfig*>(item.get());
            if (!timed || timed->GetCooldownPeriod() <= 0)
                continue;
            const int remaining = SmartShopSystemHelper::GetRemainingCooldownTimer(*item);
            // An item without a text of its own is not worth a notification.
            const std::string key = SHOP_ITEM_MESSAGE_PREFIX + item->GetName();
            const std::string message = texts.HasText(key) ? texts.GetText(key) : std::string();
            // A cooldown that ends sooner than the configured minimum is announced at the minimum:
            // with 600 seconds configured, 120 remaining gives 600 and 900 remaining gives 900.
            if (remaining > 0 && !message.empty())
                notifications.push_back(Notification(LocalNotificationType::Shop, item->GetName(),
                                                     std::max(remaining, settings->minimumShopCooldownNotificationTime),
                                                     message));
        }
    }
}

void SessionManager::AddSubscriptionLocalNotifications(std::vector<LocalNotificationModel>& notifications) const {
    if (!SubscriptionManager::exists() || !SubscriptionManager::instance().initialized())
        return;
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    // Period starts and ends are turned into delays against server time, not against the clock
    // that dates the notification.
    const int64_t serverNow = TimeManager::instance().GetServerTime();
    using enum LocalNotificationType;
    for (const auto& config : subscriptions.GetActiveSubscriptionConfigs()) {
        if (!config)
            continue;
        const Replacements replacements{{"subscriptionName", config->LocalizeName()}};
        if (config->HasPeriodicRewards()) {
            const int period = subscriptions.GetCurrentCollectionPeriod(*config);
            // A reward that can be collected now has a delay of 0. Otherwise the next period
            // counts, if there is one: periods are numbered from 0, so with 30 of them period 28
            // is followed by 29, while after period 29 the delay stays empty.
            std::optional<int64_t> delay;
            if (subscriptions.CanCollectPeriodicReward(*config, period))
                delay = 0;
            else if (period + 1 < config->GetNumCollectionPeriods())
                delay = subscriptions.GetCollectionPeriodStartTime(*config, period + 1) - serverNow;
            // A next period that has already begun by server time gives a negative delay and is
            // dropped. One that begins in 1000 seconds is announced after 1300.
            if (delay && *delay >= 0)
                notifications.push_back(Notification(Subscription, LocalNotificationName::SUBSCRIPTION_PERIODIC_REWARDS,
                                                     *delay + SUBSCRIPTION_GRACE, replacements));
        }
        if (config->HasItems()) {
            const auto model = subscriptions.GetSubscription(*config);
            const int64_t end = (model ? int64_t{model->startTime} : 0) + config->duration;
            notifications.push_back(Notification(Subscription, LocalNotificationName::SUBSCRIPTION_EXPIRED,
                                                 end - serverNow + SUBSCRIPTION_GRACE, replacements));
        }
    }
}

// Added without any condition. The day counts from the moment of planning, so each new plan moves
// the date further on.
void SessionManager::AddRetentionLocalNotifications(std::vector<LocalNotificationModel>& notifications) const {
    notifications.push_back(
        Notification(LocalNotificationType::Retention, LocalNotificationName::RETENTION_1_DAY, ONE_DAY));
}

void SessionManager::AddAutomationLocalNotification(std::vector<LocalNotificationModel>& notifications) const {
    const NotificationsConfig* settings = NotificationSettings();
    // Planned only while the minimum of automation is missing; once it is reached, the next plan
    // leaves this out.
    if (!settings || InvestmentManager::instance().HasMinimumAutomation())
        return;
    notifications.push_back(Notification(LocalNotificationType::Retention, LocalNotificationName::RETENTION_AUTOMATION,
                                         settings->automationLocalNotificationTime));
}

void SessionManager::AddQuestRewardNotification(std::vector<LocalNotificationModel>& notifications) const {
    const TrophyManager& trophies = TrophyManager::instance();
    const auto quests = PrestigeManager::instance().GetCurrentlyDisplayedQuests();
    // The search stops at the first displayed quest with an unclaimed reward, so several waiting
    // rewards still give one notification. A quest without a trophy configuration counts as having
    // none.
    const auto waiting = std::ranges::find_if(quests, [&](const std::string& quest) {
        const auto trophy = trophies.GetTrophyConfig(quest);
        return trophy && trophies.HasUnclaimedRewards(quest, trophy->GetTrophyType());
    });
    if (waiting != quests.end() && NotificationSettings())
        notifications.push_back(
            Notification(LocalNotificationType::Retention, LocalNotificationName::RETENTION_QUEST_REWARD_AVAILABLE, 0));
}

void SessionManager::AddAdBonusExpirationLocalNotifications(std::vector<LocalNotificationModel>& notifications) const {
    const NotificationsConfig* settings = NotificationSettings();
    if (!settings)
        return;
    const int remaining = AbilityManager::instance().GetDurationRemaining(AD_BONUS_ABILITY);
    // Nothing is planned unless the ability has time left; a short rest is raised to the
    // configured minimum, as for shop cooldowns.
    if (remaining > 0)
        notifications.push_back(Notification(LocalNotificationType::Ad, LocalNotificationName::AD_BONUS_EXPIRATION,
                                             std::max(remaining, settings->minimumAdBonusNotificationTime)));
}

// Serves one update only, since the listener is dropped before planning. Messages are localized
// while the plan is built, so the plan has to be made again to take up the updated texts.
void SessionManager::OnLocalizationUpdated() {
    StopListening(LocalizationManager::OnLocalizationUpdated);
    ScheduleLocalNotifications();
}
