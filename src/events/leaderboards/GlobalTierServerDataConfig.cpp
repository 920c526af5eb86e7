/*
 * Places a rank in one of the server's tiers and names the statistic kept for a tier. Parse turns
 * the title data into the tier list, GetTierIndex walks it asking the entries' IsInTier, and the
 * resulting index suits GetTierConfig and GetTierStatisticName.
 */
#include "events/leaderboards/GlobalTierServerDataConfig.h"

#include "engine/reflect/Describe.h"
#include "framework/config/JsonUtil.h"

DESCRIBE(GlobalTierEntryServerDataConfig, void, players, percent);
DESCRIBE(GlobalTierServerDataConfig, void, tiers);

namespace {

constexpr std::string_view TIER_SUFFIX = "_Tier";
constexpr std::string_view TOP_TIER_PREFIX = "_TopTier";

} // namespace

bool GlobalTierEntryServerDataConfig::IsInTier(int rank, int size) const {
    // A player count goes before a percentage and ignores the size: 10 holds ranks 0 to 9.
    if (players > 0)
        return rank < players;
    if (size <= 0)
        return false;
    // With percent 0.5 and size 10, ranks 0 to 4 are in; rank 5 gives exactly 0.5 and is out.
    return percent > 0 && static_cast<float>(rank) / static_cast<float>(size) < percent;
}

std::shared_ptr<GlobalTierServerDataConfig> GlobalTierServerDataConfig::Parse(const std::string* text) {
    return text ? JsonUtil::DeserializeObject<GlobalTierServerDataConfig>(*text, TITLE_DATA_KEY) : nullptr;
}

int GlobalTierServerDataConfig::GetTierIndex(int rank, int size) const {
    if (rank < 0 || size < 0)
        return 0;
    // From the top down, because tiers overlap: with percents 1.0 and 0.5, rank 2 of 10 fits both
    // and gets index 1.
    for (int index = GetTopTierIndex(); index >= 0; --index)
        if (const auto& tier = tiers[index]; tier && tier->IsInTier(rank, size))
            return index;
    return 0;
}

std::shared_ptr<GlobalTierEntryServerDataConfig> GlobalTierServerDataConfig::GetTierConfig(int index) const {
    return index >= 0 && index < std::ssize(tiers) ? tiers[index] : nullptr;
}

std::string GlobalTierServerDataConfig::GetTierStatisticName(const std::string& leaderboardName, int tier,
                                                             int topTierIndex, const std::string& topTierBucketId) {
    if (tier == -1)
        return {};
    if (tier == topTierIndex)
        return fmt::format("{}{}{}{}_{}", TOP_TIER_PREFIX, leaderboardName, TIER_SUFFIX, tier, topTierBucketId);
    return fmt::format("{}{}{}", leaderboardName, TIER_SUFFIX, tier);
}
