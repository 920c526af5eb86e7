/*
 * Declares events as plain public fields with defaults. The code that tracks one fills the fields
 * in first, and PackData then writes them out under the event name that the constructor hands to
 * AnalyticsEvent.
 */
#pragma once

#include "services/analytics/AnalyticsEvent.h"

#include <memory>
#include <optional>

// Declared at global scope, because a declaration inside Vazorodo would name a different type.
class IReward;

struct PlayerLevelUpEvent : Vazorodo::AnalyticsEvent {
    explicit PlayerLevelUpEvent(int level = 0) : AnalyticsEvent("player_level_ups"), newLevel(level) {}
    void PackData() override;

    int newLevel;
};

namespace Vazorodo {

struct DailyRewardsAnalyticsEvent : AnalyticsEvent {
    using Rewards = std::optional<std::vector<std::shared_ptr<IReward>>>;

    DailyRewardsAnalyticsEvent() : AnalyticsEvent("course_actions") {}
    void PackData() override;

    // Left unset, either list is omitted from the event.
    Rewards dailyRewards;
    Rewards milestoneRewards;
    std::string courseAction;
    bool boostActive = false;
    int courseRestartedCount = 0;
};

struct TownHappeningsAnalyticsEvent : AnalyticsEvent {
    TownHappeningsAnalyticsEvent() : AnalyticsEvent("town_happenings") {}
    void PackData() override;

    std::string happeningId;
    std::string artAsset;
    float timeToInteract = 0;
    int interacted = 0;
    bool soundOn = false;
};

struct PlayPrestigeAnalyticsEvent : AnalyticsEvent {
    PlayPrestigeAnalyticsEvent() : AnalyticsEvent("play_prestige") {}
    void PackData() override;

    std::string type;
    std::string prestigeDelta;
};

struct ResourceAnalyticsEntry {
    Json ToDictionary() const;

    std::string type;
    std::string subtype;
    // Held as Json, so the entry takes whatever kind of value its creator has and passes it on
    // unchanged.
    Json quantity;
    Json balance;
};

} // namespace Vazorodo
