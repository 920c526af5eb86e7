#pragma once

#include <functional>
#include <vector>

#include "ui/core/BaseViewBehaviour.h"

/// One tier of the rank-up view, with the burst it plays when it is reached or left.
class LeaderboardTierAnimationController : public BaseViewBehaviour {
public:
    void ShowPfx(bool show);

    Ref<Node> pfx;
};

/// Swaps the previous tier for the new one, as its animation reaches the key frames: the start shows the previous
/// tier, the swap the new one. The tier that the player reached plays its burst; going down, the tier left does.
class LeaderboardTierRankupAnimationController : public BaseViewBehaviour {
public:
    using Handler = std::function<void()>;

    void Populate(int previousTier, int currentTier, Handler onAnimationStart, Handler onAnimationSwap,
                  Handler onAnimationEnd);

    // The animation's key frames.

    void OnAnimationStart();
    void OnAnimatonSwap();
    void OnAnimationEnd();
    void OnAnimationShowPreviousTierObject(bool show);
    void OnAnimationShowCurrentTierObject(bool show);

    /// The tier's object; past the last tier, the last one's. Null for a negative index.
    LeaderboardTierAnimationController* GetTierRectTransformByIndex(int index) const;

    /// One child for each tier, in tier order.
    Ref<Node> tiersContainer;

protected:
    void OnStart() override;

private:
    std::vector<Ref<LeaderboardTierAnimationController>> m_possibleTiers;
    bool m_tiersRead = false;
    Handler m_onAnimationStart;
    Handler m_onAnimationSwap;
    Handler m_onAnimationEnd;
    int m_previousTier = 0;
    int m_currentTier = 0;
};

/// The view that the end of an event shows when the player's tier has changed.
class LeaderboardTierRankup : public BaseViewBehaviour {
public:
    using Handler = LeaderboardTierRankupAnimationController::Handler;

    void Populate(int previousTier, int currentTier, Handler onAnimationStart = nullptr,
                  Handler onAnimationSwap = nullptr, Handler onAnimationEnd = nullptr);

    Ref<LeaderboardTierRankupAnimationController> leaderboardTierRankupAnimationController;
    /// The rays behind the tier reached, shown on a promotion only.
    Ref<Node> promotionGlow;
};
