#pragma once

// TODO(events): the leaderboard dialogs are declared but not yet built; these stand in for their openers until they
// are, and go then.

#include "events/UserEventScheduleConfig.h"

namespace EventViewSeams {

inline void DisplayTieredLeaderboardDialog(bool) {}
inline void DisplayLeaderboardDialog(const std::shared_ptr<UserEventScheduleConfig>&) {}

} // namespace EventViewSeams
