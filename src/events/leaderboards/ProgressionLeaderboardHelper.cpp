/*
 * Finds the event schedule whose leaderboard tier is of interest and, through it, the client's
 * model and the tier as text. Each method builds on the one before, so a missing schedule ends as
 * a missing model and a missing tier.
 */
#include "events/leaderboards/ProgressionLeaderboardHelper.h"

#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "framework/game/GameManager.h"

std::shared_ptr<UserEventScheduleConfig> ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest() {
    const UserEventManager& events = UserEventManager::instance();
    if (!events.IsEnabled())
        return nullptr;
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        return events.activatedSchedule();
    if (!events.config() || events.config()->schedules.empty())
        return nullptr;
    // The search runs from the back and stops at the first started schedule, so it relies on the
    // list being in order of start. Null elements are passed over.
    const auto& schedules = events.config()->schedules;
    // The latest that has started; before any has, the first of all.
    for (auto schedule = schedules.rbegin(); schedule != schedules.rend(); ++schedule)
        if (*schedule && (*schedule)->GetTimeLeftToStart() <= 0)
            return *schedule;
    return schedules.front();
}

std::shared_ptr<LeaderboardModel> ProgressionLeaderboardHelper::GetLeaderboardModelForTier() {
    const auto schedule = GetUserEventScheduleConfigForTierRequest();
    // Without a schedule the empty name makes the client answer null.
    return LeaderboardManager::instance().GetLeaderboardModel(schedule ? schedule->GetProgressionLeaderboardName(true)
                                                                       : std::string());
}

std::optional<std::string> ProgressionLeaderboardHelper::GetLeaderboardTier() {
    const auto model = GetLeaderboardModelForTier();
    return model ? std::optional(std::to_string(model->GetPlayerLeaderboardTier())) : std::nullopt;
}

bool ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(std::shared_ptr<LeaderboardModel>& model) {
    model = GetLeaderboardModelForTier();
    return model != nullptr;
}
