#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One global tier of the server's tiered leaderboards: the best `players` ranks of a group, or else its best
/// `percent` (0.1 is the best tenth).
struct GlobalTierEntryServerDataConfig {
    bool RangeMaxIsPercentage() const { return players <= 0; }
    /// Whether the 0-based `rank` of a group of `size` players falls inside this tier.
    bool IsInTier(int rank, int size) const;

    int players = 0;
    float percent = 0;
};

/// The global tiers that the server keeps for tiered leaderboards, read from the title data "tieredLeaderboardData":
/// `{"tiers": [{"percent": 1.0}, {"percent": 0.5}, {"players": 10}]}`, lowest tier first, the top tier last.
struct GlobalTierServerDataConfig {
    static constexpr std::string_view TITLE_DATA_KEY = "tieredLeaderboardData";

    /// Null for an absent or empty text, and, after the reader's error, for one that cannot be read.
    static std::shared_ptr<GlobalTierServerDataConfig> Parse(const std::string* text);

    /// The highest tier that holds the rank; the lowest takes everybody else, and a negative rank or size.
    int GetTierIndex(int rank, int size) const;
    /// Null outside the list.
    std::shared_ptr<GlobalTierEntryServerDataConfig> GetTierConfig(int index) const;
    /// -1 without tiers.
    int GetTopTierIndex() const { return static_cast<int>(tiers.size()) - 1; }

    /// The statistic that a tiered leaderboard keeps for one tier: "weekly_Tier2", and for the top tier
    /// "_TopTierweekly_Tier4_1" with its bucket. Empty for the tier -1.
    static std::string GetTierStatisticName(const std::string& leaderboardName, int tier, int topTierIndex,
                                            const std::string& topTierBucketId);

    /// A missing entry is skipped.
    std::vector<std::shared_ptr<GlobalTierEntryServerDataConfig>> tiers;
};
