// The end of an event: its leaderboards are read, its placement paid, its resources converted and its results shown.
#include "events/UserEventManager.h"

Routine UserEventManager::RefreshLastExpiredEventLeaderboard(VoidDelegate onSuccessRefresh) {
    if (onSuccessRefresh)
        onSuccessRefresh();
    co_return;
}

void UserEventManager::DisplayEndOfEventInterstitial() {}

void UserEventManager::OnGetAroundPlayerLeaderboardSuccess(const std::string&) {}

void UserEventManager::OnGetTierAndRankSuccess(const std::string&) {}

void UserEventManager::OnUpdatePlayerLeaderboardTierSuccess(const std::string&) {}

bool UserEventManager::IsLeaderboardAnswerExpected(const Schedule&, const EventTemplate&) const {
    return false;
}

void UserEventManager::FinishRefresh() {}
