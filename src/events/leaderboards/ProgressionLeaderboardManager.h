#pragma once

#include "framework/managers/BaseManager.h"
#include "rewards/IReward.h"

// TODO(events): without a leaderboard there are no tiers.
class ProgressionLeaderboardManager : public BaseManager<ProgressionLeaderboardManager> {
public:
    bool IsEnabled() const { return false; }
    bool IsUnlocked() const { return false; }
    /// It has a configuration, and that has tier rewards.
    bool hasTierRewards() const { return false; }
    /// Asks for the player's position, once the last score has had the time to arrive.
    void RequestLatestPosition() {}
    bool waitingForPosition() const { return false; }
    /// Empty when the player's tier has no record.
    Rewards GetCurrentTierRewards() const { return {}; }
};
