#include "events/leaderboards/views/LeaderboardRows.h"

#include "engine/core/Tracked.h"
#include "engine/scene/Time.h"

namespace LeaderboardRows {

Rows BuildGlobalRows(const LeaderboardModel&, const std::string&) {
    return {};
}
Rows GlobalRows(const std::string&) {
    return {};
}
Rows TopTierRows(const std::string&) {
    return {};
}
std::string PlayerId() {
    return {};
}
int PlayerRowIndex(const Rows& rows, const std::string& playerId) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && !playerId.empty() && rows[i]->playFabIdOverride == playerId)
            return int(i);
    return -1;
}
Fetch WhatToFetch(const std::string&, bool) {
    return {};
}
void RequestGlobal(const std::string&, int) {}
void RequestAroundPlayer(const std::string&, int) {}
void RequestByName(const std::string&, int, bool) {}
void ClearShortLeaderboardOverride(const std::string&) {}
bool HasBeenUpdatedAndWaitElapsed(const std::string&) {
    return false;
}
bool HasCooledDown(float lastRefreshTime, float cooldown) {
    return Now() - lastRefreshTime >= cooldown;
}
float Now() {
    return float(Time::realtime());
}
void JoinGlobalAnswers(Tracked&, NameHandler) {}
void JoinAroundPlayerAnswers(Tracked&, NameHandler) {}
void JoinByNameAnswers(Tracked&, NameHandler) {}
void JoinTierAnswers(Tracked&, NameHandler) {}
void LeaveAnswers(Tracked&) {}

} // namespace LeaderboardRows
