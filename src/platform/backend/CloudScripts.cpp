/*
 * Answers the embedded backend's server-side functions: a name is looked up in a table, and the
 * function found turns the call's store, account, time and parameters into a JSON object. The
 * leaderboard functions start from one merged ranking, the store's scores with the rivals' added,
 * and differ in what they cut out of it. A function reports bad JSON by letting the JsonError out,
 * which becomes the script's error text, while other exceptions pass on to the caller.
 */
#include "platform/backend/CloudScripts.h"

#include "platform/backend/Ranking.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

/// How many players of one tier meet on a short leaderboard.
constexpr int GROUP_SIZE = 100;

const std::string& LeaderboardName(const CloudScriptCall& call) {
    return call.parameters["leaderboardName"].AsString();
}

Ranking RankingOfOwnTier(const CloudScriptCall& call) {
    return GetRankingWithRivals(call.store, call.rivals, call.leaderboards, LeaderboardName(call),
                                call.store.GetTier(call.account), call.now);
}

// Flattens a ranking into one array with two strings for each entry: an entry with id A1, name Ann
// and score 250.5 adds "A1|Ann" and then "250.5". A reader must therefore step by two. An empty
// ranking answers with the number -1 in place of an array.
Json ToRows(const Ranking& ranking) {
    Json rows = -1;
    if (!ranking.empty())
        rows = Json::MakeArray();
    for (const LeaderboardEntry& entry : ranking) {
        rows.Add(entry.PlayFabId + "|" + entry.DisplayName);
        rows.Add(fmt::format("{}", entry.StatValue));
    }
    return Json::MakeObject({{"value", rows}});
}

Json GetServerTime(const CloudScriptCall& call) {
    return Json::MakeObject({{"serverTime", call.now}});
}

Json GetPlayerLeaderboard(const CloudScriptCall& call) {
    return ToRows(GetPageAround(RankingOfOwnTier(call), call.account, GROUP_SIZE));
}

Json GetLeaderboardByName(const CloudScriptCall& call) {
    // The empty tier takes the whole ranking, where the functions for the player's own tier pass
    // the tier that the store holds.
    return ToRows(
        GetPage(GetRankingWithRivals(call.store, call.rivals, call.leaderboards, LeaderboardName(call), {}, call.now),
                call.parameters["start"].AsInt(), call.parameters["limit"].AsInt()));
}

Json GetPlayerTierAndRank(const CloudScriptCall& call) {
    const Ranking ranking = RankingOfOwnTier(call);
    const Json standing = Json::MakeObject({{"tier", call.store.GetTier(call.account)},
                                            {"rank", FindPosition(ranking, call.account)},
                                            {"size", ranking.size()}});
    return Json::MakeObject({{"value", standing}});
}

/// The player moves to the tier that the rank in the group earns, up or down, once for each leaderboard.
Json UpdatePlayerLeaderboardTier(const CloudScriptCall& call) {
    // The rank must be taken before the move, while the player still stands among the group in
    // which it was earned.
    const Ranking ranking = RankingOfOwnTier(call);
    const int earned = call.rivals.TierForRank(FindPosition(ranking, call.account), static_cast<int>(ranking.size()));
    // Keeps the result a valid tier index at both ends: with 5 tiers, an earned 5 becomes 4 and an
    // earned -1 becomes 0.
    const int tier = std::clamp(earned, 0, call.rivals.tierCount() - 1);
    call.store.Transact([&] { call.store.MoveToTier(call.account, LeaderboardName(call), tier); });
    // Ranks the player again after the move, so the answer holds the new tier with the rank and
    // size found there.
    return GetPlayerTierAndRank(call);
}

Json UpdatePlayerStatistics(const CloudScriptCall& call) {
    const Json::Array& statistics = call.parameters["statistics"].items();
    // One transaction covers the whole list, so a statistic that cannot be read does not leave the
    // ones before it stored alone.
    call.store.Transact([&] {
        for (const Json& statistic : statistics) {
            // The returned start is dropped; the call is made for its effect on the store, ahead
            // of the score and in the same transaction.
            call.store.GetStatisticStart(statistic["StatisticName"].AsString(), call.now);
            call.store.SetStatistic(call.account, statistic["StatisticName"].AsString(), statistic["Value"].AsDouble(),
                                    statistic["AggregationMethod"].StringOr() == "Maximum");
        }
    });
    return Json::MakeObject({{"updated", statistics.size()}});
}

/// The products of the publisher's web store.
Json GetWebProducts(const CloudScriptCall& call) {
    return call.webProducts.isArray() ? Json::MakeObject({{"items", call.webProducts}}) : Json::MakeObject();
}

/// What the account bought at the web store and the game has not delivered yet.
Json GetUnusedWebProducts(const CloudScriptCall& call) {
    Json items = Json::MakeArray();
    for (const std::string& identifier : call.store.GetUnusedWebPurchases(call.account))
        items.Add(Json::MakeObject({{"identifier", identifier}}));
    return Json::MakeObject({{"items", items}});
}

// Names are compared exactly, case included, and a function can be reached only through its row
// here.
constexpr std::pair<std::string_view, Json (*)(const CloudScriptCall&)> SCRIPTS[] = {
    {"getServerTime", GetServerTime},
    {"getPlayerLeaderboard", GetPlayerLeaderboard},
    {"getLeaderboardByName", GetLeaderboardByName},
    {"getPlayerTierAndRank", GetPlayerTierAndRank},
    {"updatePlayerLeaderboardTier", UpdatePlayerLeaderboardTier},
    {"updatePlayerStatistics", UpdatePlayerStatistics},
    {"getWebProducts", GetWebProducts},
    {"getUnusedWebProducts", GetUnusedWebProducts},
};

} // namespace

// Two names are in play: the store ranks by the statistic, while the closing date and the start
// are kept under the leaderboard that the statistic belongs to. If that leaderboard closed at 1000
// and now is 1500, everything is read as at 1000, so the rivals are given no time after the close.
std::vector<LeaderboardEntry> GetRankingWithRivals(BackendStore& store, const Rivals& rivals,
                                                   const LeaderboardCalendar& leaderboards,
                                                   const std::string& statistic, std::optional<int> tier,
                                                   std::int64_t now) {
    const std::string leaderboard = Rivals::LeaderboardOfStatistic(statistic);
    const std::int64_t readAt = leaderboards.ReadAt(leaderboard, now);
    std::int64_t startedAt = readAt;
    // The store is given the reading moment and not the present one, so a board first read after
    // its close is not handed a start later than that close.
    store.Transact([&] { startedAt = store.GetStatisticStart(leaderboard, readAt); }, Database::Durability::Buffered);
    return rivals.AddTo(store.GetRanking(statistic, tier), statistic, tier, startedAt, readAt);
}

CloudScriptResult RunCloudScript(const std::string& functionName, const CloudScriptCall& call) {
    try {
        for (const auto& [name, script] : SCRIPTS)
            if (name == functionName)
                return {script(call), std::nullopt};
    } catch (const JsonError& error) {
        return {{}, fmt::format("{}: {}", functionName, error.what())};
    }
    return {{}, fmt::format("There is no function {}.", functionName)};
}
