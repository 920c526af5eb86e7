#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/BaseModel.h"
#include "framework/ICellData.h"
#include "services/backend/LeaderboardRecords.h"

/// One row of a leaderboard as the game shows it.
class LeaderboardEntryModel : public BaseModel, public ICellData {
public:
    LeaderboardEntryModel() = default;
    /// A row of the service's own answer, whose position counts from 0.
    explicit LeaderboardEntryModel(const LeaderboardEntry& row);

    /// Copies the id and the score; a row without a positive score has no position; the name is the one rows show.
    void Sanitize(const std::string& playFabId, const std::string& displayName, int leaderboardIndex, double statValue);

    std::string GetId() const override { return playFabId; }

    std::string playFabId;
    std::string displayName;
    /// From 1; -1 for a row without a positive score.
    int position = -1;
    double score = 0;
};

using LeaderboardEntries = std::vector<std::shared_ptr<LeaderboardEntryModel>>;

/// What the client last heard of one leaderboard.
class LeaderboardModel : public BaseModel {
public:
    std::string name;
    LeaderboardEntries globalEntries;
    /// Positive scores only.
    LeaderboardEntries aroundPlayerEntries;
    std::shared_ptr<LeaderboardEntryModel> currentUserEntry;
    LeaderboardEntries topTierEntries;
    std::optional<CloudScriptPlayerLeaderboardTierData> playerLeaderboardTier;

    /// Nothing leaves the rows as they are.
    void SetGlobalEntries(const std::optional<LeaderboardEntries>& entries);
    /// Keeps the positive rows and finds the player's own among them.
    void SetAroundPlayerEntries(const std::optional<LeaderboardEntries>& entries);
    void SetTopTierEntries(LeaderboardEntries entries);

    void SetPlayerLeaderboardTier(int value);
    void SetPlayerLeaderboardRank(int value);
    void SetPlayerLeaderboardSize(int value);
    // -1 until a tier answer arrived.
    int GetPlayerLeaderboardTier() const;
    /// From 0.
    int GetPlayerLeaderboardRank() const;
    int GetPlayerLeaderboardSize() const;
    /// (rank + 1) / size; 1 without a tier answer or with an empty group.
    float GetPlayerLeaderboardPercentile() const;

private:
    CloudScriptPlayerLeaderboardTierData& TierRecord();
};
