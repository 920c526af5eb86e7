// Leaderboards and statistics, each by cloud script or by the service's own call.
#include "framework/game/GameManager.h"
#include "services/backend/PlayFabManager.h"

namespace {

Json NameParameter(const std::string& statisticName) {
    return Json::MakeObject({{"leaderboardName", statisticName}});
}

/// Only a live event may enter the player into a leaderboard by reading it.
Json ReadParameters(const std::string& statisticName) {
    Json parameters = NameParameter(statisticName);
    parameters.Set("readOnly", GameManager::CurrentMode() != GameMode::UserEvent);
    return parameters;
}

// Passing no handler name turns the report off. The report does not stop the handling: the callers
// go on to parse the null result.
void ReportNullResult(const Json& result, const char* handlerName) {
    if (handlerName && result.isNull())
        Log::Error("Null PlayFab Result: {}", handlerName);
}

// Wraps the caller's callback for an answer from a cloud script, whose rows are under "value". The
// callback runs even when the rows cannot be parsed, with an empty Leaderboard, so it must check
// for that before it reads them.
BackendReply<Json> ScriptRows(BackendRequest& request, const std::string& statisticName,
                              const PlayFabManager::LeaderboardCallback& onSuccess,
                              const char* nullResultName = nullptr) {
    return request.Reply<Json>([=](const Json& result) {
        ReportNullResult(result, nullResultName);
        if (onSuccess)
            onSuccess(statisticName, {ParseCloudScriptLeaderboardData(result["value"]), true});
    });
}

// The counterpart of ScriptRows for the service's own call. The rows arrive typed, so they are
// passed on without parsing and Leaderboard is always set.
BackendReply<IBackend::Leaderboard> DirectRows(BackendRequest& request, const std::string& statisticName,
                                               const PlayFabManager::LeaderboardCallback& onSuccess) {
    return request.Reply<IBackend::Leaderboard>([=](const IBackend::Leaderboard& rows) {
        if (onSuccess)
            onSuccess(statisticName, {rows, false});
    });
}

// Does for tiers what ScriptRows does for rows: the callback also runs when the value is not an
// object, and then receives nullopt.
BackendReply<Json> ScriptTier(BackendRequest& request, const std::string& statisticName,
                              const PlayFabManager::TierCallback& onSuccess, const char* nullResultName = nullptr) {
    return request.Reply<Json>([=](const Json& result) {
        ReportNullResult(result, nullResultName);
        if (onSuccess)
            onSuccess(statisticName, ParseCloudScriptPlayerLeaderboardTier(result["value"]));
    });
}

// The aggregation method is repeated in each entry, though the whole batch shares one. Starting
// from an array makes an empty batch an empty list and not null.
Json ToScriptParameters(const std::vector<BaseStatisticUpdate>& updates, LeaderboardAggregationMethod method) {
    Json statistics = Json::MakeArray();
    for (const BaseStatisticUpdate& update : updates)
        statistics.Add(Json::MakeObject({{"StatisticName", update.StatisticName},
                                         {"Value", update.DoubleValue},
                                         {"AggregationMethod", EnumName(method)}}));
    return Json::MakeObject({{"statistics", statistics}});
}

// Copies the name and the whole number; an aggregation method has no place in these updates.
std::vector<StatisticUpdate> ToDirectUpdates(const std::vector<BaseStatisticUpdate>& updates) {
    std::vector<StatisticUpdate> direct;
    for (const BaseStatisticUpdate& update : updates)
        direct.push_back({update.StatisticName, update.Value});
    return direct;
}

} // namespace

// The shared path of the leaderboard reads and the tier update. The policy is asked inside send,
// so each attempt chooses its route anew and a retry may take the other one.
RoutineHandle PlayFabManager::SendForShortLeaderboard(BackendRequest& request, const std::string& statisticName,
                                                      Action sendScript, Action sendDirect) {
    // Without a direct route, a statistic that has no short leaderboard is answered on the spot
    // with an empty success. That marks the request as answered and lets it end without an error,
    // but the caller's callback is not run. Sending nothing at all would leave the routine
    // waiting.
    const auto send = [=, this, &request] {
        if (leaderboardPolicy.useShortLeaderboardForStatistic(statisticName))
            sendScript();
        else if (sendDirect)
            sendDirect();
        else
            request.Reply<Acknowledged>().onSuccess({});
    };
    return Send(request, {.send = send, .subject = statisticName});
}

// The start position and the row limit go to the direct call alone. The script receives the
// statistic's name and the readOnly flag, so what it returns does not depend on them.
RoutineHandle PlayFabManager::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                             LeaderboardCallback onSuccess) {
    BackendRequest& request = m_requests.getLeaderboard;
    const auto script = [=, this, &request] {
        ExecuteCloudScript("getPlayerLeaderboard", ReadParameters(statisticName),
                           ScriptRows(request, statisticName, onSuccess));
    };
    const auto direct = [=, &request] {
        Service<IBackend>().GetLeaderboard(statisticName, startPosition, maxResults,
                                           DirectRows(request, statisticName, onSuccess));
    };
    return SendForShortLeaderboard(request, statisticName, script, direct);
}

// Runs the same script as GetLeaderboard but through a request of its own, so the two can be
// pending side by side. Here a null script result is also logged.
RoutineHandle PlayFabManager::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResults,
                                                         LeaderboardCallback onSuccess) {
    BackendRequest& request = m_requests.getLeaderboardAroundPlayer;
    const auto script = [=, this, &request] {
        ExecuteCloudScript(
            "getPlayerLeaderboard", ReadParameters(statisticName),
            ScriptRows(request, statisticName, onSuccess, "OnCloudScriptGetLeaderboardAroundPlayerResult"));
    };
    const auto direct = [=, &request] {
        Service<IBackend>().GetLeaderboardAroundPlayer(statisticName, maxResults,
                                                       DirectRows(request, statisticName, onSuccess));
    };
    return SendForShortLeaderboard(request, statisticName, script, direct);
}

// Has a script and no direct route, so for a statistic without a short leaderboard the request
// ends well and onSuccess is not called. Code that needs the rows must not rely on the end of the
// routine alone.
RoutineHandle PlayFabManager::GetLeaderboardByName(const std::string& statisticName, int startPosition, int maxResults,
                                                   LeaderboardCallback onSuccess) {
    BackendRequest& request = m_requests.getLeaderboardByName;
    return SendForShortLeaderboard(request, statisticName, [=, this, &request] {
        Json parameters = ReadParameters(statisticName);
        // Unlike the script behind GetLeaderboard, this one is told the range: a start of 20 and a
        // limit of 10 are sent as they are.
        parameters.Set("start", startPosition);
        parameters.Set("limit", maxResults);
        ExecuteCloudScript("getLeaderboardByName", parameters, ScriptRows(request, statisticName, onSuccess));
    });
}

// Script only, as GetLeaderboardByName is. The parameters hold just the statistic's name, without
// the readOnly flag that the row requests send.
RoutineHandle PlayFabManager::GetPlayerLeaderboardTier(const std::string& statisticName, TierCallback onSuccess) {
    BackendRequest& request = m_requests.getPlayerLeaderboardTier;
    return SendForShortLeaderboard(request, statisticName, [=, this, &request] {
        ExecuteCloudScript(
            "getPlayerTierAndRank", NameParameter(statisticName),
            ScriptTier(request, statisticName, onSuccess, "OnCloudScriptGetPlayerLeaderboardTierResult"));
    });
}

// Hands back tier data in the same form as GetPlayerLeaderboardTier, but calls another script on a
// request of its own. A null result is not logged here; the callback receives nullopt.
RoutineHandle PlayFabManager::UpdatePlayerLeaderboardTier(const std::string& statisticName, TierCallback onSuccess) {
    BackendRequest& request = m_requests.updatePlayerLeaderboardTier;
    return SendForShortLeaderboard(request, statisticName, [=, this, &request] {
        ExecuteCloudScript("updatePlayerLeaderboardTier", NameParameter(statisticName),
                           ScriptTier(request, statisticName, onSuccess));
    });
}

// The route is chosen for the batch as a whole by useShortLeaderboard, not by statistic, so one
// call never splits its updates between the script and the service.
RoutineHandle PlayFabManager::UpdatePlayerStatistics(std::vector<BaseStatisticUpdate> updates,
                                                     std::function<void(const Json&)> onSuccess) {
    BackendRequest& request = m_requests.updatePlayerStatistics;
    // The direct call has no content to return, so the callback gets an empty Json, while the
    // script route passes on the script's result. The null check is needed because this wrapper is
    // itself always set, which hides a missing onSuccess from Reply.
    const auto acknowledged = [onSuccess](Acknowledged) {
        if (onSuccess)
            onSuccess({});
    };
    // Keeps its own copy of the updates, so a retry sends the full batch again. The policy and the
    // aggregation method are read at each attempt, and a change between attempts takes effect.
    const auto send = [=, this, &request] {
        if (leaderboardPolicy.useShortLeaderboard())
            ExecuteCloudScript("updatePlayerStatistics",
                               ToScriptParameters(updates, leaderboardPolicy.aggregationMethod()),
                               request.Reply<Json>(onSuccess));
        else
            Service<IBackend>().UpdatePlayerStatistics(ToDirectUpdates(updates),
                                                       request.Reply<Acknowledged>(acknowledged));
    };
    return Send(request, {send});
}
