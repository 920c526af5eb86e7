#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/Json.h"
#include "platform/backend/BackendTypes.h"

/// The other players of the embedded backend, made up from a seed: the same seed gives the same players, names and
/// scores. No two go by the same name as a leaderboard shows it. Each has a score on every statistic, which grows with
/// the backend's clock from the moment the statistic was first seen, packed as the game packs its progression scores:
/// the amount above the low seven digits, and below them the seconds left of thirty days at the moment it was reached,
/// so that a rival who got there sooner ranks higher. Some rivals are twins, with the same score on every statistic. A
/// higher tier's rivals always score above a lower one's.
class Rivals {
public:
    struct Player {
        std::string playFabId;
        std::string displayName;
        int tier = 0;
        /// The rival whose scores these are: itself, or the one of its tier that it ties with.
        int twinOf = 0;
    };

    /// Players in each tier's group: enough for the tiers that hold a share of it and those that hold its best few.
    static constexpr int PER_TIER = 49;
    static constexpr double PACK = 10000000;
    static constexpr int TIE_BREAK_SECONDS = 2592000;
    /// The rates, in hundredths of a point an hour, and the head starts, in points, that the tiers share out.
    static constexpr std::uint64_t RATE_STEPS = 4000;
    static constexpr std::uint64_t HEAD_STEPS = 100;

    /// `tierData` is the title data's "tieredLeaderboardData", whose "tiers" give the number of tiers. Without a seed
    /// there are no rivals, but the tiers still hold.
    Rivals(std::optional<std::uint64_t> seed, const Json& tierData);

    const std::vector<Player>& players() const { return m_players; }
    int tierCount() const { return m_tierCount; }
    /// The tier that the 0-based rank of a group earns: the highest whose best `players`, or else best `percent`,
    /// holds it, and the lowest for everybody else.
    int TierForRank(int rank, int size) const;

    /// The tier whose own statistic this is ("weekly_Tier2", "_TopTierweekly_Tier4_1"); nothing for another name.
    static std::optional<int> TierOfStatistic(const std::string& statistic);
    /// The leaderboard that a tier's own statistic is drawn from ("weekly" for both above); any other name itself.
    /// Its rivals' scores grow from that leaderboard's start, as the players of every tier played it from then on.
    static std::string LeaderboardOfStatistic(const std::string& statistic);
    /// The score at `now` of a statistic first seen at `startedAt`.
    double ScoreOf(const Player& player, const std::string& statistic, std::int64_t startedAt, std::int64_t now) const;
    /// The ranking with the rivals who belong on it: those of the tier given, and on a tier's own statistic only
    /// that tier's. Best first, ties in the order of the ids; positions from 0.
    std::vector<LeaderboardEntry> AddTo(std::vector<LeaderboardEntry> ranking, const std::string& statistic,
                                        std::optional<int> tier, std::int64_t startedAt, std::int64_t now) const;

private:
    std::uint64_t m_seed = 0;
    int m_tierCount = 1;
    /// Per tier, lowest first: the best `players` of a group, or else the best `percent` of it.
    std::vector<std::pair<int, float>> m_tiers;
    std::vector<Player> m_players;
};
