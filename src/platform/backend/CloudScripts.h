#pragma once

#include "platform/backend/BackendStore.h"
#include "platform/backend/IBackend.h"
#include "platform/backend/LeaderboardCalendar.h"
#include "platform/backend/Rivals.h"

struct CloudScriptCall {
    BackendStore& store;
    BackendStore::AccountId account;
    std::int64_t now;
    const Json& parameters;
    /// The records of the publisher's web store.
    const Json& webProducts;
    /// The other players, who stand on every leaderboard.
    const Rivals& rivals;
    /// When the festivals' leaderboards close.
    const LeaderboardCalendar& leaderboards;
};

/// A statistic's ranking with the rivals who belong on it; with a tier, only that tier's players. The rivals score
/// until the statistic's leaderboard closes, and a tier's own statistic closes with its leaderboard.
std::vector<LeaderboardEntry> GetRankingWithRivals(BackendStore& store, const Rivals& rivals,
                                                   const LeaderboardCalendar& leaderboards,
                                                   const std::string& statistic, std::optional<int> tier,
                                                   std::int64_t now);

/// Runs one of the embedded backend's server-side functions. An unknown name is the script's error.
CloudScriptResult RunCloudScript(const std::string& functionName, const CloudScriptCall& call);
