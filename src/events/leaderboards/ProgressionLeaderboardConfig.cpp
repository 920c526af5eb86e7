/*
 * Answers lookups on a configured leaderboard: which reward tier holds a position, which
 * configuration a tier number names, and which texts and sprites belong to it. Reward tiers are
 * numbered from 1 and global tiers from 0, so the two kinds of number must not be mixed.
 */
#include "events/leaderboards/ProgressionLeaderboardConfig.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ProgressionLeaderboardTierConfig, void, minPosition, maxPosition, rewards);
DESCRIBE(TieredLeaderboardTierConfig, void, subTierConfigs);
DESCRIBE(ProgressionLeaderboardConfig, void, prereqs, leaderboardName, scoreType, unlockLevel, globalResultsCount,
         aroundPlayerResultsCount, topTierLeaderboardResultsCount, tiers, globalTiers, hasTierRewards, tierNamePrefix,
         tierIconPrefix, tierBackgroundPrefix, topTierBucketId);

// The first match wins where ranges overlap, and a null element is skipped but still takes up its
// number. With the ranges 1 to 1, 2 to 10 and 11 to OPEN_END, position 10 matches index 1 and
// gives tier 2. A position in a gap between ranges gives -1.
int ProgressionLeaderboardConfig::GetTier(const ProgressionLeaderboardTierConfigs& tierConfigs, int position) {
    if (position <= 0)
        return -1;
    for (int index = 0; index < std::ssize(tierConfigs); ++index)
        if (tierConfigs[index] && tierConfigs[index]->Holds(position))
            return index + 1;
    return -1;
}

std::shared_ptr<ProgressionLeaderboardTierConfig>
ProgressionLeaderboardConfig::GetTierConfig(const ProgressionLeaderboardTierConfigs& tierConfigs, int tier) {
    // The range test lets the -1 of GetTier be passed straight in: it gives null instead of
    // reading before the list.
    return tier >= 1 && tier <= std::ssize(tierConfigs) ? tierConfigs[tier - 1] : nullptr;
}

std::shared_ptr<TieredLeaderboardTierConfig> ProgressionLeaderboardConfig::GetGlobalTierConfig(int globalTier) const {
    return globalTier >= 0 && globalTier < std::ssize(globalTiers) ? globalTiers[globalTier] : nullptr;
}

std::string ProgressionLeaderboardConfig::LocalizeTierName(int tier) const {
    if (tier <= 0 || tierNamePrefix.empty())
        return {};
    return LocalizationManager::instance().GetPrefixedText(tierNamePrefix, std::to_string(tier));
}

Sprite ProgressionLeaderboardConfig::LoadTierIcon(int tier) const {
    if (tier <= 0 || tierIconPrefix.empty())
        return {};
    return SpriteManager::instance().LoadPrefixedSprite(tierIconPrefix, std::to_string(tier));
}

Sprite ProgressionLeaderboardConfig::LoadTierBackground(int tier) const {
    if (tier <= 0 || tierBackgroundPrefix.empty())
        return {};
    return SpriteManager::instance().LoadPrefixedSprite(tierBackgroundPrefix, std::to_string(tier));
}

std::string ProgressionLeaderboardConfig::LocalizeDescription() const {
    return LocalizationManager::instance().GetPrefixedText("LeaderboardDescription_", leaderboardName);
}
