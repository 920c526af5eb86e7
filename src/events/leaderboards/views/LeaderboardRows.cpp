/*
 * Turns cached leaderboard models into lists of rows and carries requests and answers between the
 * views and LeaderboardManager. Nothing is kept here: the row builders look the model up in the
 * manager's cache on every call, so a list that has not arrived yet gives no rows. A view can ask
 * WhatToFetch what is lacking, send those requests, and build its rows when a joined answer names
 * its leaderboard.
 */
#include "events/leaderboards/views/LeaderboardRows.h"

#include "engine/core/Tracked.h"
#include "engine/scene/Time.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "services/backend/PlayFabManager.h"

namespace LeaderboardRows {

namespace {

std::shared_ptr<LeaderboardEntryCellOptions> PlayerRow(const std::shared_ptr<LeaderboardEntryModel>& entry) {
    auto row = std::make_shared<LeaderboardEntryCellOptions>();
    row->leaderboardEntry = entry;
    row->playFabIdOverride = entry->playFabId;
    return row;
}

std::shared_ptr<LeaderboardModel> CachedModel(const std::string& name) {
    return LeaderboardManager::instance().GetLeaderboardModel(name, false);
}

} // namespace

Rows BuildGlobalRows(const LeaderboardModel& model, const std::string& playerId) {
    Rows rows;
    for (const auto& entry : model.globalEntries)
        if (entry)
            rows.push_back(PlayerRow(entry));
    // The rows so far are searched first, so a player already in the top list is not shown twice.
    // An empty player id is never found, so it does not hold back the rows around the player.
    if (!model.currentUserEntry || model.aroundPlayerEntries.empty() || PlayerRowIndex(rows, playerId) >= 0)
        return rows;

    // Without top rows this is 0, so a list that begins at position 1 leaves no gap (1 - 0 is not
    // above 1).
    const int lastPosition = rows.empty() ? 0 : rows.back()->leaderboardEntry->position;
    const auto& first = model.aroundPlayerEntries.front();
    // With top rows ending at 50, a first neighbour at 96 gives 46 and a spacer; one at 51 gives 1
    // and none. One at 48 gives -2, and the loop below drops 48 to 50.
    if (first && first->position - lastPosition > 1) {
        auto spacer = std::make_shared<LeaderboardEntryCellOptions>();
        // The spacer gets a blank entry instead of a null one, so a row's entry can be read
        // without a test.
        spacer->leaderboardEntry = std::make_shared<LeaderboardEntryModel>();
        rows.push_back(std::move(spacer));
    }
    for (const auto& entry : model.aroundPlayerEntries)
        if (entry && entry->position > lastPosition)
            rows.push_back(PlayerRow(entry));
    return rows;
}

Rows GlobalRows(const std::string& leaderboardName) {
    const auto model = CachedModel(leaderboardName);
    return model ? BuildGlobalRows(*model, PlayerId()) : Rows();
}

Rows TopTierRows(const std::string& leaderboardKey) {
    const auto model = CachedModel(leaderboardKey);
    Rows rows;
    if (!model)
        return rows;
    for (const auto& entry : model->topTierEntries) {
        auto row = std::make_shared<LeaderboardEntryCellOptions>();
        // A null entry becomes a blank row here, while BuildGlobalRows leaves it out; row i
        // therefore stays entry i of the model.
        row->leaderboardEntry = entry ? entry : std::make_shared<LeaderboardEntryModel>();
        row->playFabIdOverride = row->leaderboardEntry->playFabId;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PlayerId() {
    return PlayFabManager::instance().playFabId();
}

int PlayerRowIndex(const Rows& rows, const std::string& playerId) {
    // Tested before the search, because an empty id could match a spacer or blank row, which
    // carries no player.
    if (playerId.empty())
        return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->playFabIdOverride == playerId)
            return int(i);
    return -1;
}

Fetch WhatToFetch(const std::string& leaderboardName, bool useAroundPlayer) {
    const auto model = CachedModel(leaderboardName);
    // Here both lists are asked for even if the cache has rows, since those may predate the
    // player's new value.
    if (!model || HasBeenUpdatedAndWaitElapsed(leaderboardName))
        return {.global = true, .aroundPlayer = useAroundPlayer};
    // A cached list that is empty counts as lacking, so it is requested again each time.
    return {.global = model->globalEntries.empty(),
            .aroundPlayer = useAroundPlayer && model->aroundPlayerEntries.empty()};
}

void RequestGlobal(const std::string& leaderboardName, int maxResults) {
    LeaderboardManager::instance().QueueGetGlobalLeaderboard(leaderboardName, 0, maxResults);
}

void RequestAroundPlayer(const std::string& leaderboardName, int maxResults) {
    LeaderboardManager::instance().QueueGetAroundPlayerLeaderboard(leaderboardName, maxResults);
}

void RequestByName(const std::string& leaderboardName, int maxResults, bool useShortLeaderboardOverride) {
    LeaderboardManager& client = LeaderboardManager::instance();
    // Set before the request is queued. Passing false leaves an earlier override in place;
    // ClearShortLeaderboardOverride is the call that takes it off.
    if (useShortLeaderboardOverride)
        client.SetUseShortLeaderboardOverride(leaderboardName, true);
    client.QueueGetLeaderboardByName(leaderboardName, 0, maxResults);
}

void ClearShortLeaderboardOverride(const std::string& leaderboardName) {
    LeaderboardManager::instance().ClearUseShortLeaderboardOverride(leaderboardName);
}

bool HasBeenUpdatedAndWaitElapsed(const std::string& leaderboardName) {
    return !leaderboardName.empty() &&
           LeaderboardManager::instance().HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed(leaderboardName);
}

bool HasCooledDown(float lastRefreshTime, float cooldown) {
    // The limit itself counts as cooled down: refreshed at 100 with a cooldown of 60, it is false
    // at 159 and true at 160.
    return Now() - lastRefreshTime >= cooldown;
}

float Now() {
    return float(Time::realtime());
}

void JoinGlobalAnswers(Tracked& listener, NameHandler handler) {
    listener.Listen(LeaderboardManager::getGlobalLeaderboardSuccessEvent, std::move(handler));
}
void JoinAroundPlayerAnswers(Tracked& listener, NameHandler handler) {
    listener.Listen(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent, std::move(handler));
}
void JoinByNameAnswers(Tracked& listener, NameHandler handler) {
    listener.Listen(LeaderboardManager::getLeaderboardByNameSuccessEvent, std::move(handler));
}
void JoinTierAnswers(Tracked& listener, NameHandler handler) {
    listener.Listen(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent, std::move(handler));
}

// Drops all four subscriptions, whichever were joined; a listener that still wants one of them has
// to join again.
void LeaveAnswers(Tracked& listener) {
    listener.StopListening(LeaderboardManager::getGlobalLeaderboardSuccessEvent);
    listener.StopListening(LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent);
    listener.StopListening(LeaderboardManager::getLeaderboardByNameSuccessEvent);
    listener.StopListening(LeaderboardManager::getPlayerLeaderboardTierSuccessEvent);
}

} // namespace LeaderboardRows
