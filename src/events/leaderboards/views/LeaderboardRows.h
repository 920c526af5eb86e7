#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/leaderboards/views/BaseLeaderboardEntryCell.h"

class LeaderboardModel;
class Tracked;

/// What the leaderboard lists share, whatever dialog or page shows them: the rows built from the client's cached
/// model, the requests and their answers, and the cooldown of the refresh button.
namespace LeaderboardRows {

using Rows = std::vector<std::shared_ptr<LeaderboardEntryCellOptions>>;
using NameHandler = std::function<void(const std::string& leaderboardName)>;

/// The top rows of the model in their order; then, when the player has a row of their own and is not among them, a
/// spacer row where positions are skipped and the rows around the player that come after the top rows.
Rows BuildGlobalRows(const LeaderboardModel& model, const std::string& playerId);
/// The rows of the cached model of that name; none without a model.
Rows GlobalRows(const std::string& leaderboardName);
/// The top tier's rows of the cached model of that key, one each, in order.
Rows TopTierRows(const std::string& leaderboardKey);

/// The player's own backend id.
std::string PlayerId();
/// The index of the player's row, -1 when the player has none.
int PlayerRowIndex(const Rows& rows, const std::string& playerId);

struct Fetch {
    bool global = false;
    bool aroundPlayer = false;

    bool any() const { return global || aroundPlayer; }
};
/// What must be asked for before the rows can be shown: everything after the player's value was handed in and has
/// had the time to arrive, or when nothing is cached; otherwise only the lists that the cache lacks.
Fetch WhatToFetch(const std::string& leaderboardName, bool useAroundPlayer);

void RequestGlobal(const std::string& leaderboardName, int maxResults);
void RequestAroundPlayer(const std::string& leaderboardName, int maxResults);
void RequestByName(const std::string& leaderboardName, int maxResults, bool useShortLeaderboardOverride);
void ClearShortLeaderboardOverride(const std::string& leaderboardName);

/// The player's value was handed in, and the wait after it has passed.
bool HasBeenUpdatedAndWaitElapsed(const std::string& leaderboardName);
/// A list was refreshed at `lastRefreshTime` (real seconds since the start); it may be again after `cooldown`.
bool HasCooledDown(float lastRefreshTime, float cooldown);
/// Real seconds since the start.
float Now();

// The answers of the client, joined for as long as `listener` lives.

void JoinGlobalAnswers(Tracked& listener, NameHandler handler);
void JoinAroundPlayerAnswers(Tracked& listener, NameHandler handler);
void JoinByNameAnswers(Tracked& listener, NameHandler handler);
void JoinTierAnswers(Tracked& listener, NameHandler handler);
void LeaveAnswers(Tracked& listener);

} // namespace LeaderboardRows
