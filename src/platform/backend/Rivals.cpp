#include "platform/backend/Rivals.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include <fmt/core.h>

namespace {

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

/// Names as players choose them: none, plain, in Chinese, and a few with signs that a text's markup reads, which are
/// shown as typed.
constexpr const char* NAMES[] = {
    "",          "Mara Quill",  "<3 Bea",       "王小明", "",          "Tobin Ashdown", "Ann & Co",
    "李 华明",   "Elsie",       "Rosa Redfern", "",       "陈静",      "Rafe Hollins",  "[TK] Rex",
    "张 伟",     "Ines Marlow", "Gemma Stone",  "",       "Wren Vale", "刘洋",          "Pip",
    "Hal Brook", "Odette Rane", "周 小雨",
};

} // namespace

Rivals::Rivals(std::optional<std::uint64_t> seed, const Json& tierData) : m_seed(seed.value_or(0)) {
    // A count of players that is no whole number of 32 bits does not read, for the game either: then there is one
    // group.
    try {
        if (const Json* tiers = tierData.isObject() ? tierData.Find("tiers") : nullptr; tiers && tiers->isArray())
            for (const Json& tier : tiers->items()) {
                const Json* players = tier.isObject() ? tier.Find("players") : nullptr;
                const Json* percent = tier.isObject() ? tier.Find("percent") : nullptr;
                m_tiers.emplace_back(players && players->isNumber() ? players->AsInt() : 0,
                                     percent && percent->isNumber() ? static_cast<float>(std::clamp<double>(
                                                                          percent->AsDouble(), -FLT_MAX, FLT_MAX))
                                                                    : 0.0f);
            }
    } catch (const JsonError&) {
        m_tiers.clear();
    }
    m_tierCount = std::max<int>(1, static_cast<int>(m_tiers.size()));

    const int count = seed ? PER_TIER * m_tierCount : 0;
    for (int index = 0; index < count; ++index) {
        const std::uint64_t roll = Mix(m_seed * 0x100000001B3ull + static_cast<std::uint64_t>(index));
        Player player;
        // Far above the ids of the accounts, which count from 1.
        player.playFabId = fmt::format("{:016X}", roll | 0x8000000000000000ull);
        player.displayName = NAMES[(roll >> 8) % std::size(NAMES)];
        player.tier = index % m_tierCount;
        // Every seventh rival ties with the one of its tier before it.
        player.twinOf = index >= m_tierCount && (index / m_tierCount) % 7 == 3 ? index - m_tierCount : index;
        m_players.push_back(std::move(player));
    }
}

int Rivals::TierForRank(int rank, int size) const {
    if (rank < 0 || size < 0)
        return 0;
    for (int index = static_cast<int>(m_tiers.size()) - 1; index >= 0; --index) {
        const auto [players, percent] = m_tiers[index];
        if (players > 0 ? rank < players
                        : size > 0 && percent > 0 && static_cast<float>(rank) / static_cast<float>(size) < percent)
            return index;
    }
    return 0;
}

std::optional<int> Rivals::TierOfStatistic(const std::string& statistic) {
    const std::size_t found = statistic.rfind("_Tier");
    if (found == std::string::npos)
        return std::nullopt;
    std::size_t end = found + 5;
    int tier = 0;
    while (end < statistic.size() && std::isdigit(static_cast<unsigned char>(statistic[end]))) {
        // A number past the largest int names no tier.
        if (tier > (INT_MAX - 9) / 10)
            return std::nullopt;
        tier = tier * 10 + (statistic[end++] - '0');
    }
    if (end == found + 5 || (end < statistic.size() && statistic[end] != '_'))
        return std::nullopt;
    return tier;
}

double Rivals::ScoreOf(const Player& player, const std::string& statistic, std::int64_t startedAt,
                       std::int64_t now) const {
    const std::uint64_t roll = Mix(HashOf(statistic) ^ Mix(m_seed + static_cast<std::uint64_t>(player.twinOf)));
    // From a few an hour to some dozens, and a head start of up to twenty.
    const double rate = 0.5 + static_cast<double>(roll % 4000) / 100.0;
    const double head = 1 + static_cast<double>((roll >> 16) % 20);
    const double hours = static_cast<double>(std::max<std::int64_t>(0, now - startedAt)) / 3600.0;
    const double gained = std::floor(rate * hours);
    // The moment the last point came, as the player's own score keeps it.
    const double reachedAfter = gained > 0 ? std::ceil(gained / rate * 3600.0) : 0;
    const double tieBreak = std::clamp(TIE_BREAK_SECONDS - reachedAfter, 0.0, PACK - 1);
    return (head + gained) * PACK + tieBreak;
}

std::vector<LeaderboardEntry> Rivals::AddTo(std::vector<LeaderboardEntry> ranking, const std::string& statistic,
                                            std::optional<int> tier, std::int64_t startedAt, std::int64_t now) const {
    const std::optional<int> own = TierOfStatistic(statistic);
    for (const Player& player : m_players)
        if ((!tier || player.tier == *tier) && (!own || player.tier == *own))
            ranking.push_back({player.playFabId, player.displayName, 0, ScoreOf(player, statistic, startedAt, now)});
    std::ranges::sort(ranking, [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        return a.StatValue != b.StatValue ? a.StatValue > b.StatValue : a.PlayFabId < b.PlayFabId;
    });
    for (std::size_t position = 0; position < ranking.size(); ++position)
        ranking[position].Position = static_cast<int>(position);
    return ranking;
}
