/*
 * Turns the service's leaderboard rows into the rows the game shows, and holds what was last heard
 * of one leaderboard. Sanitize makes each row's shown position and name from the raw values, and
 * the setters of LeaderboardModel then replace whole lists of such rows. The tier, rank and size
 * share one optional record, which comes into being with the first of the three to be set; until
 * then their getters answer -1.
 */
#include "events/leaderboards/LeaderboardModel.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Describe.h"
#include "events/leaderboards/DisplayNameHelper.h"
#include "services/backend/PlayFabManager.h"

DESCRIBE(LeaderboardEntryModel, BaseModel, playFabId, displayName, position, score);
DESCRIBE(LeaderboardModel, BaseModel, name, globalEntries, aroundPlayerEntries, currentUserEntry, topTierEntries);

LeaderboardEntryModel::LeaderboardEntryModel(const LeaderboardEntry& row) {
    Sanitize(row.PlayFabId, row.DisplayName, row.Position, row.StatValue);
}

// The service counts from 0, so index 0 with a score of 120 becomes position 1, while index 7 with
// a score of 0 becomes -1.
void LeaderboardEntryModel::Sanitize(const std::string& id, const std::string& name, int leaderboardIndex,
                                     double statValue) {
    playFabId = id;
    score = statValue;
    position = statValue > 0 ? leaderboardIndex + 1 : -1;
    displayName = DisplayNameHelper::GetLeaderboardDisplayName(name, id);
}

// An empty list differs from a missing one: it clears the rows.
void LeaderboardModel::SetGlobalEntries(const std::optional<LeaderboardEntries>& entries) {
    if (!entries) {
        Log::Warning("Cannot set globalEntries; value is null.");
        return;
    }
    globalEntries = *entries;
}

// The old rows and the old own row go together, so currentUserEntry never outlives the list it
// came from. It shares the row object with aroundPlayerEntries and stays null when the player has
// no positive score in the answer.
void LeaderboardModel::SetAroundPlayerEntries(const std::optional<LeaderboardEntries>& entries) {
    if (!entries) {
        Log::Warning("Cannot set aroundPlayerEntries; value is null.");
        return;
    }
    aroundPlayerEntries.clear();
    currentUserEntry = nullptr;
    const std::string& playerId = PlayFabManager::exists() ? PlayFabManager::instance().playFabId() : std::string();
    for (const auto& entry : *entries) {
        // A score that is not a number fails this test too.
        if (!entry || !(entry->score > 0))
            continue;
        aroundPlayerEntries.push_back(entry);
        if (entry->playFabId == playerId)
            currentUserEntry = entry;
    }
    if (!currentUserEntry)
        Log::Warning("Failed to find currentUserEntry in leaderboard.");
}

void LeaderboardModel::SetTopTierEntries(LeaderboardEntries entries) {
    topTierEntries = std::move(entries);
}

CloudScriptPlayerLeaderboardTierData& LeaderboardModel::TierRecord() {
    if (!playerLeaderboardTier)
        playerLeaderboardTier.emplace();
    return *playerLeaderboardTier;
}

void LeaderboardModel::SetPlayerLeaderboardTier(int value) {
    TierRecord().tier = value;
}

void LeaderboardModel::SetPlayerLeaderboardRank(int value) {
    TierRecord().rank = value;
}

void LeaderboardModel::SetPlayerLeaderboardSize(int value) {
    TierRecord().size = value;
}

int LeaderboardModel::GetPlayerLeaderboardTier() const {
    return playerLeaderboardTier ? playerLeaderboardTier->tier : -1;
}

int LeaderboardModel::GetPlayerLeaderboardRank() const {
    return playerLeaderboardTier ? playerLeaderboardTier->rank : -1;
}

int LeaderboardModel::GetPlayerLeaderboardSize() const {
    return playerLeaderboardTier ? playerLeaderboardTier->size : -1;
}

// Rank counts from 0, hence the + 1: rank 4 of 50 gives 5 / 50 = 0.1. Rank 50 of 50 would give
// 1.02 and is held at 1. The size test also keeps the division from a zero size.
float LeaderboardModel::GetPlayerLeaderboardPercentile() const {
    if (!playerLeaderboardTier || playerLeaderboardTier->size <= 0)
        return 1;
    // A player who has no score yet stands past the group's last place: still within its whole.
    return std::min(1.0f, static_cast<float>(playerLeaderboardTier->rank + 1) /
                              static_cast<float>(playerLeaderboardTier->size));
}
