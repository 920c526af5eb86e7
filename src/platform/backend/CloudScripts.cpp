#include "platform/backend/CloudScripts.h"

#include "platform/backend/Ranking.h"

#include <fmt/core.h>

namespace {

/// How many players of one tier meet on a short leaderboard.
constexpr int GROUP_SIZE = 100;

const std::string& LeaderboardName(const CloudScriptCall& call) {
    return call.parameters["leaderboardName"].AsString();
}

Ranking RankingOfOwnTier(const CloudScriptCall& call) {
    return call.store.GetRanking(LeaderboardName(call), call.store.GetTier(call.account));
}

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
    return ToRows(GetPage(call.store.GetRanking(LeaderboardName(call)), call.parameters["start"].AsInt(),
                          call.parameters["limit"].AsInt()));
}

Json GetPlayerTierAndRank(const CloudScriptCall& call) {
    const Ranking ranking = RankingOfOwnTier(call);
    const Json standing = Json::MakeObject({{"tier", call.store.GetTier(call.account)},
                                            {"rank", FindPosition(ranking, call.account)},
                                            {"size", ranking.size()}});
    return Json::MakeObject({{"value", standing}});
}

/// The better half of a tier moves up.
Json UpdatePlayerLeaderboardTier(const CloudScriptCall& call) {
    const Ranking ranking = RankingOfOwnTier(call);
    if (2 * FindPosition(ranking, call.account) < std::ssize(ranking))
        call.store.Transact([&] { call.store.Promote(call.account, LeaderboardName(call)); });
    return GetPlayerTierAndRank(call);
}

Json UpdatePlayerStatistics(const CloudScriptCall& call) {
    const Json::Array& statistics = call.parameters["statistics"].items();
    call.store.Transact([&] {
        for (const Json& statistic : statistics)
            call.store.SetStatistic(call.account, statistic["StatisticName"].AsString(), statistic["Value"].AsDouble(),
                                    statistic["AggregationMethod"].StringOr() == "Maximum");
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
