#pragma once

#include "engine/core/DateTime.h"
#include "engine/reflect/Enum.h"

enum class LocalNotificationType { Ad, DailyReward, Retention, Shop, Subscription };
DESCRIBE_ENUM(LocalNotificationType, Ad, DailyReward, Retention, Shop, Subscription);

/// The keys of a notification's conditions.
namespace LocalNotificationName {

inline constexpr const char* AD_BONUS_EXPIRATION = "Ad_BonusExpiration";
inline constexpr const char* AD_BONUS_NOT_ACTIVE = "Ad_BonusNotActive";
inline constexpr const char* AD_BONUS_NOT_ACTIVE_6_HOURS = "Ad_BonusNotActive_6Hours";
inline constexpr const char* AD_ENGAGEMENT_INCENTIVE_AVAILABLE = "Ad_Engagement_Incentive_Available";
inline constexpr const char* DAILY_REWARD_AVAILABLE = "DailyReward_Available";
inline constexpr const char* RETENTION_1_DAY = "Retention_1Day";
inline constexpr const char* RETENTION_2_HOURS = "Retention_2Hours";
inline constexpr const char* RETENTION_AUTOMATION = "Retention_Automation";
inline constexpr const char* RETENTION_QUEST_REWARD_AVAILABLE = "Retention_Quest_Reward_Available";
inline constexpr const char* SUBSCRIPTION_EXPIRED = "Subscription_Expired";
inline constexpr const char* SUBSCRIPTION_PERIODIC_REWARDS = "Subscription_PeriodicRewards";

} // namespace LocalNotificationName

struct LocalNotificationModel {
    LocalNotificationType type = LocalNotificationType::Ad;
    std::string name;
    /// By the device's clock: `DateTime{Service<Clock>().UnixTime() + delay}`.
    DateTime fireDate;
    std::string message;
};
