#pragma once

// TODO(events): each of these stands in for a call of a neighbouring feature that has not landed yet, and goes
// once it has.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "events/UserEventScheduleConfig.h"

namespace EventViewSeams {

// The leaderboard dialogs are declared but not yet built.
inline void DisplayTieredLeaderboardDialog(bool) {}
inline void DisplayLeaderboardDialog(const std::shared_ptr<UserEventScheduleConfig>&) {}

/// Plays the rank-up from one tier to the other in `container`; false when it cannot be made. Until the animation
/// lands its three moments follow each other at once.
inline bool StartLeaderboardTierRankup(const Template& prefab, Node& container, int previousTier, int currentTier,
                                       Action onStart, Action onSwap, Action onEnd) {
    if (!prefab.Instantiate(&container))
        return false;
    (void)previousTier;
    (void)currentTier;
    onStart();
    onSwap();
    onEnd();
    return true;
}

/// Stacks the crafting dialog over the current one, opened from `origin`.
inline void DisplayCraftingDialog(const std::string&) {}

} // namespace EventViewSeams
