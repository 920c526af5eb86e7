#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "rewards/IReward.h"
#include "state/prerequisites/IPrerequisite.h"

/// A reward tier by position, 1-based with both ends included.
struct ProgressionLeaderboardTierConfig {
    static constexpr int OPEN_END = INT_MAX;

    bool Holds(int position) const { return minPosition <= position && position <= maxPosition; }

    int minPosition = 0;
    /// `OPEN_END` has no upper end.
    int maxPosition = OPEN_END;
    Rewards rewards;
};

using ProgressionLeaderboardTierConfigs = std::vector<std::shared_ptr<ProgressionLeaderboardTierConfig>>;

/// The reward tiers by position that apply inside one global tier.
struct TieredLeaderboardTierConfig {
    ProgressionLeaderboardTierConfigs subTierConfigs;
};

/// A leaderboard of "LeaderboardToken": the main game's, or an event template's.
struct ProgressionLeaderboardConfig {
    static constexpr int DEFAULT_GLOBAL_RESULTS_COUNT = 50;

    int GetMaxTier() const { return static_cast<int>(tiers.size()); }
    /// The 1-based number of the first tier that holds the position; -1 for none and for a position below 1.
    int GetTier(int position) const { return GetTier(tiers, position); }
    static int GetTier(const ProgressionLeaderboardTierConfigs& tierConfigs, int position);
    /// Tier 1 is the first; null outside the list.
    std::shared_ptr<ProgressionLeaderboardTierConfig> GetTierConfig(int tier) const {
        return GetTierConfig(tiers, tier);
    }
    static std::shared_ptr<ProgressionLeaderboardTierConfig>
    GetTierConfig(const ProgressionLeaderboardTierConfigs& tierConfigs, int tier);
    static std::shared_ptr<ProgressionLeaderboardTierConfig>
    GetTierConfigFromTiersConfigs(const ProgressionLeaderboardTierConfigs& tierConfigs, int tier) {
        return GetTierConfig(tierConfigs, tier);
    }
    /// 0-based, as the server counts global tiers; null outside the list.
    std::shared_ptr<TieredLeaderboardTierConfig> GetGlobalTierConfig(int globalTier) const;
    int GetGlobalResultsCount() const {
        return globalResultsCount > 0 ? globalResultsCount : DEFAULT_GLOBAL_RESULTS_COUNT;
    }

    // Empty for a tier below 1 or without a prefix.
    std::string LocalizeTierName(int tier) const;
    Sprite LoadTierIcon(int tier) const;
    Sprite LoadTierBackground(int tier) const;
    /// "LeaderboardDescription_" and the configured name.
    std::string LocalizeDescription() const;

    /// Enabled while they pass.
    Prerequisites prereqs;
    std::string leaderboardName;
    /// The class name of the score's codec.
    std::string scoreType;
    /// The prestige level from which it is unlocked.
    int unlockLevel = 0;
    /// 0 or less is `DEFAULT_GLOBAL_RESULTS_COUNT`.
    int globalResultsCount = 0;
    /// The player's position is asked for only when above 0.
    int aroundPlayerResultsCount = 0;
    int topTierLeaderboardResultsCount = 250;
    /// Tier 1 first.
    ProgressionLeaderboardTierConfigs tiers;
    /// By global tier, from 0.
    std::vector<std::shared_ptr<TieredLeaderboardTierConfig>> globalTiers;
    bool hasTierRewards = false;
    std::string tierNamePrefix;
    std::string tierIconPrefix;
    std::string tierBackgroundPrefix;
    std::string topTierBucketId = "1";
};
