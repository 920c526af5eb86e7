#include "platform/backend/Rivals.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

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

/// Names as players choose them: none, a first name, a first and a last, in Chinese, and a few with signs that a
/// text's markup reads, which are shown as typed. A leaderboard shortens a last name to its initial.
constexpr const char* FIRST_NAMES[] = {
    "Mara",  "Tobin",   "Elsie", "Rosa",   "Rafe",   "Ines",   "Gemma", "Wren",    "Pip",  "Hal",    "Odette", "Bea",
    "Alba",  "Cyril",   "Dora",  "Edmund", "Fern",   "Gideon", "Ivy",   "Jasper",  "Kit",  "Linnet", "Milo",   "Nell",
    "Oswin", "Quentin", "Rue",   "Silas",  "Tamsin", "Ulric",  "Vera",  "Wendell", "Yara", "Zeb",    "Agnes",  "Basil",
};
constexpr const char* LAST_NAMES[] = {
    "Quill",  "Ashdown", "Redfern", "Hollins", "Marlow",    "Stone",  "Vale",    "Brook",
    "Rane",   "Fenwick", "Kettle",  "Nettles", "Underhill", "Loxley", "Penrose", "Yarrow",
    "Elwood", "Dunmore", "Gale",    "Ives",    "Jolly",     "Oakes",  "Thorne",  "Wick",
};
constexpr const char* CHINESE_FAMILY_NAMES[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙"};
constexpr const char* CHINESE_GIVEN_NAMES[] = {"小明", "华明", "静", "伟", "洋", "小雨", "晓燕", "建国", "丽", "强"};
/// Two of each tier's group, one of them with a "<".
constexpr const char* TYPED_NAMES[][6] = {{"<3 Bea", "Lou <3", "<<Dax>>", "Jo <b>", "<Moss>", "Ida <3"},
                                          {"[TK] Rex", "Ann & Co", "Sir {Nibs}", "Tom & Kit", "[Owl] Fen", "{Ash}"}};
constexpr int TYPED_AT[] = {3, 17};

template <std::size_t N>
const char* Pick(const char* const (&names)[N], std::uint64_t roll) {
    return names[roll % N];
}

/// The name that a rival at `inTier` of its tier's group types with signs, if it is one of those.
std::optional<std::string> TypedName(int inTier, int tier) {
    for (std::size_t kind = 0; kind < std::size(TYPED_AT); ++kind)
        if (inTier == TYPED_AT[kind])
            return TYPED_NAMES[kind][static_cast<std::size_t>(tier) % std::size(TYPED_NAMES[kind])];
    return std::nullopt;
}

/// A name for the roll that no rival has yet, as a leaderboard shows it: two of the same first name share no initial.
/// Empty when the roll asks for none, or when every name of its kind is taken.
std::string NameFor(std::uint64_t roll, std::set<std::string>& taken) {
    const std::uint64_t kind = roll % 24;
    if (kind == 0)
        return {};
    for (std::uint64_t attempt = 0; attempt < 64; ++attempt) {
        const std::uint64_t pick = Mix(roll + attempt);
        std::string name, shown;
        if (kind <= 4) {
            // Family and given name written together, as Chinese names are.
            name = shown = std::string(Pick(CHINESE_FAMILY_NAMES, pick)) + Pick(CHINESE_GIVEN_NAMES, pick >> 8);
        } else if (kind <= 6) {
            name = shown = Pick(FIRST_NAMES, pick);
        } else {
            const std::string first = Pick(FIRST_NAMES, pick), last = Pick(LAST_NAMES, pick >> 8);
            name = first + " " + last;
            shown = first + " " + last.front();
        }
        if (taken.insert(shown).second)
            return name;
    }
    return {};
}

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
    std::set<std::string> taken;
    for (int index = 0; index < count; ++index) {
        const std::uint64_t roll = Mix(m_seed * 0x100000001B3ull + static_cast<std::uint64_t>(index));
        Player player;
        // Far above the ids of the accounts, which count from 1.
        player.playFabId = fmt::format("{:016X}", roll | 0x8000000000000000ull);
        const std::optional<std::string> typed = TypedName(index / m_tierCount, index % m_tierCount);
        player.displayName = typed && taken.insert(*typed).second ? *typed : NameFor(roll >> 8, taken);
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

std::string Rivals::LeaderboardOfStatistic(const std::string& statistic) {
    if (!TierOfStatistic(statistic))
        return statistic;
    constexpr std::string_view TOP_TIER = "_TopTier";
    std::string name = statistic.substr(0, statistic.rfind("_Tier"));
    if (name.starts_with(TOP_TIER))
        name.erase(0, TOP_TIER.size());
    return name;
}

double Rivals::ScoreOf(const Player& player, const std::string& statistic, std::int64_t startedAt,
                       std::int64_t now) const {
    const std::uint64_t roll = Mix(HashOf(statistic) ^ Mix(m_seed + static_cast<std::uint64_t>(player.twinOf)));
    // From a few an hour to some dozens, and a head start of up to a hundred, each tier in its own band of both, so
    // that a higher tier's players score higher than a lower one's however long the statistic runs.
    const auto tiers = static_cast<std::uint64_t>(m_tierCount);
    const auto tier = static_cast<std::uint64_t>(std::clamp(player.tier, 0, m_tierCount - 1));
    const std::uint64_t rateBand = std::max<std::uint64_t>(1, RATE_STEPS / tiers);
    const std::uint64_t headBand = std::max<std::uint64_t>(1, HEAD_STEPS / tiers);
    const double rate = 0.5 + static_cast<double>(tier * rateBand + roll % rateBand) / 100.0;
    const double head = 1 + static_cast<double>(tier * headBand + (roll >> 16) % headBand);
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
