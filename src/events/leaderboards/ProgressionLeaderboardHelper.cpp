#include "events/leaderboards/ProgressionLeaderboardHelper.h"

#include "events/UserEventScheduleConfig.h"

std::shared_ptr<UserEventScheduleConfig> ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest() {
    return nullptr;
}

std::shared_ptr<LeaderboardModel> ProgressionLeaderboardHelper::GetLeaderboardModelForTier() {
    return nullptr;
}

std::optional<std::string> ProgressionLeaderboardHelper::GetLeaderboardTier() {
    return std::nullopt;
}

bool ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(std::shared_ptr<LeaderboardModel>& model) {
    model = GetLeaderboardModelForTier();
    return model != nullptr;
}
