#pragma once

#include "services/backend/LeaderboardRecords.h"

/// How the leaderboard client paces its requests, and how the backend serves them. The main game's is
/// "LeaderboardConfig"; an event's is the file its template names for "leaderboard".
struct LeaderboardConfig {
    // Seconds after the last successful request of a kind before the next one of that kind goes out.
    int getGlobalLeaderboardWaitPeriod = 0;
    int getAroundPlayerLeaderboardWaitPeriod = 0;
    int getPlayerLeaderboardTierWaitPeriod = 5;
    /// The stored key has always been spelt this way.
    int getleaderboardByNameWaitPeriod = 5;
    int updatePlayerLeaderboardTierWaitPeriod = 5;
    int updateLeaderboardsWaitPeriod = 0;
    /// Seconds a reader waits after handing in a value before reading that leaderboard.
    float getAfterUpdateWaitPeriod = 0;
    /// Leaderboards are served by cloud scripts, which keep packed scores whole.
    bool useShortLeaderboard = false;
    LeaderboardAggregationMethod aggregationMethod = LeaderboardAggregationMethod::None;
};
