#pragma once

// TODO(events): each of these stands in for a call of a neighbouring feature that has not landed yet, and goes
// once it has.

#include <string>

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

} // namespace EventViewSeams
