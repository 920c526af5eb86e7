#pragma once

#include "engine/json/Json.h"
#include "engine/reflect/Enum.h"
#include "platform/backend/BackendTypes.h"

#include <functional>

enum class LeaderboardAggregationMethod { None, Last, Maximum };
DESCRIBE_ENUM(LeaderboardAggregationMethod, None, Last, Maximum);

struct BaseStatisticUpdate {
    std::string StatisticName;
    /// What the service's own call takes.
    int Value = 0;
    /// What the cloud script takes.
    double DoubleValue = 0;
};

/// The rows of a leaderboard, from the service's own call or from a cloud script.
struct LeaderboardResult {
    /// Nothing when a script's answer had no usable rows.
    std::optional<std::vector<LeaderboardEntry>> Leaderboard;
    bool fromCloudScript = false;
};

struct CloudScriptPlayerLeaderboardTierData {
    int tier = 0;
    int rank = 0;
    int size = 0;

    bool operator==(const CloudScriptPlayerLeaderboardTierData&) const = default;
};

/// The leaderboard client's say in each attempt: short leaderboards are served by cloud scripts.
struct LeaderboardPolicy {
    std::function<bool(const std::string& statisticName)> useShortLeaderboardForStatistic = [](auto&) { return false; };
    std::function<bool()> useShortLeaderboard = [] { return false; };
    std::function<LeaderboardAggregationMethod()> aggregationMethod = [] { return LeaderboardAggregationMethod::None; };
};

/// Reads pairs of "id|name" and score; -1 stands for no rows.
std::optional<std::vector<LeaderboardEntry>> ParseCloudScriptLeaderboardData(const Json& value);
std::optional<CloudScriptPlayerLeaderboardTierData> ParseCloudScriptPlayerLeaderboardTier(const Json& value);
