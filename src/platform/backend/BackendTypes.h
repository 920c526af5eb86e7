#pragma once

#include "engine/core/Collections.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UserDataRecord {
    std::string value;
    std::int64_t lastUpdated = 0;
};

using UserData = StringMap<UserDataRecord>;

struct UserDataResult {
    UserData data;
    std::uint32_t dataVersion = 0;
};

struct AccountInfo {
    std::string displayName;
    /// Empty unless a publisher account is linked.
    std::string pellavanceName;
};

struct LoginResult {
    std::string playFabId;
    bool newlyCreated = false;
    AccountInfo accountInfo;
    StringMap<std::string> titleData;
    UserDataResult userData;
    UserData userReadOnlyData;
    /// The country codes of the profile's locations. Only a custom-id login asks for them.
    std::vector<std::string> countries;
};

struct LeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    /// From 0.
    int Position = 0;
    double StatValue = 0;
};

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
};
