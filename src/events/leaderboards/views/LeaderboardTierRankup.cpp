#include "events/leaderboards/views/LeaderboardTierRankup.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(LeaderboardTierAnimationController, BaseBehaviour, pfx);
DESCRIBE(LeaderboardTierRankupAnimationController, BaseBehaviour, tiersContainer, OnAnimationStart, OnAnimatonSwap,
         OnAnimationEnd, OnAnimationShowPreviousTierObject, OnAnimationShowCurrentTierObject);
DESCRIBE(LeaderboardTierRankup, BaseBehaviour, leaderboardTierRankupAnimationController);

void LeaderboardTierAnimationController::ShowPfx(bool) {}

void LeaderboardTierRankupAnimationController::Populate(int previousTier, int currentTier, Handler onAnimationStart,
                                                        Handler onAnimationSwap, Handler onAnimationEnd) {
    m_previousTier = previousTier;
    m_currentTier = currentTier;
    m_onAnimationStart = std::move(onAnimationStart);
    m_onAnimationSwap = std::move(onAnimationSwap);
    m_onAnimationEnd = std::move(onAnimationEnd);
}

void LeaderboardTierRankupAnimationController::OnStart() {}
void LeaderboardTierRankupAnimationController::OnAnimationStart() {}
void LeaderboardTierRankupAnimationController::OnAnimatonSwap() {}
void LeaderboardTierRankupAnimationController::OnAnimationEnd() {}
void LeaderboardTierRankupAnimationController::OnAnimationShowPreviousTierObject(bool) {}
void LeaderboardTierRankupAnimationController::OnAnimationShowCurrentTierObject(bool) {}
LeaderboardTierAnimationController* LeaderboardTierRankupAnimationController::GetTierRectTransformByIndex(int) const {
    return nullptr;
}

void LeaderboardTierRankup::Populate(int previousTier, int currentTier, Handler onAnimationStart,
                                     Handler onAnimationSwap, Handler onAnimationEnd) {
    if (leaderboardTierRankupAnimationController)
        leaderboardTierRankupAnimationController->Populate(previousTier, currentTier, std::move(onAnimationStart),
                                                           std::move(onAnimationSwap), std::move(onAnimationEnd));
}
