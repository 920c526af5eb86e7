#pragma once

// TODO(events): each of these stands in for a call of a neighbouring feature that has not landed yet, and goes
// once it has.

#include <optional>
#include <string>

#include "progression/trophies/ITrophyConfig.h"
#include "rewards/IReward.h"

namespace EventViewSeams {

inline bool IsEventScheduleLeaderboardTiered(const std::string&) {
    return false;
}
inline void DisplayTieredLeaderboardDialog(bool) {}
inline void DisplayLeaderboardDialog(const std::string&) {}
inline Rewards GetEligibleEventRewards() {
    return {};
}
inline Rewards GetUpcomingEventRewards() {
    return {};
}
inline TrophyConfigs GetEventTrophyConfigs(const std::string&) {
    return {};
}
inline bool IsLeaderboardTiered(const std::string&) {
    return false;
}
/// The player's tier in the model of that leaderboard that the client holds, if it holds one.
inline std::optional<int> GetHeldPlayerTier(const std::string&) {
    return std::nullopt;
}

} // namespace EventViewSeams
