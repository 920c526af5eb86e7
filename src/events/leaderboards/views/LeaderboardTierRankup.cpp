/*
 * Shows the old tier and then the new one at the key frames of a rank-up animation.
 * LeaderboardTierRankup::Populate sets the glow and hands both tiers and the callbacks to the
 * controller, which only stores them. The controller's OnStart collects the tier objects from the
 * container and hides them, and the key-frame methods then look them up by index. Before OnStart
 * has run the lookup gives null, so a key frame logs a warning but still runs its callback.
 */
#include "events/leaderboards/views/LeaderboardTierRankup.h"

#include "engine/core/Log.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(LeaderboardTierAnimationController, BaseBehaviour, pfx);
DESCRIBE(LeaderboardTierRankupAnimationController, BaseBehaviour, tiersContainer, OnAnimationStart, OnAnimatonSwap,
         OnAnimationEnd, OnAnimationShowPreviousTierObject, OnAnimationShowCurrentTierObject);
DESCRIBE(LeaderboardTierRankup, BaseBehaviour, leaderboardTierRankupAnimationController, promotionGlow);

namespace {

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

/// Shows or hides a tier and its burst; false without the tier.
bool ShowTier(LeaderboardTierAnimationController* tier, bool show, bool withPfx) {
    if (!tier)
        return false;
    tier->SetActive(show);
    // The burst is set on hiding too, with the same flag: it follows the direction of the change,
    // not whether the tier is shown.
    tier->ShowPfx(withPfx);
    return true;
}

} // namespace

void LeaderboardTierAnimationController::ShowPfx(bool show) {
    SetActive(pfx.get(), show, true);
}

void LeaderboardTierRankupAnimationController::Populate(int previousTier, int currentTier, Handler onAnimationStart,
                                                        Handler onAnimationSwap, Handler onAnimationEnd) {
    m_previousTier = previousTier;
    m_currentTier = currentTier;
    m_onAnimationStart = std::move(onAnimationStart);
    m_onAnimationSwap = std::move(onAnimationSwap);
    m_onAnimationEnd = std::move(onAnimationEnd);
}

void LeaderboardTierRankupAnimationController::OnStart() {
    if (!tiersContainer)
        return;
    const std::vector<Node*> children = tiersContainer->children();
    // One slot for each child, so that index i stays child i; a child without the component leaves
    // a null slot instead of shifting the later tiers.
    m_possibleTiers.assign(children.size(), nullptr);
    m_tiersRead = true;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* tier = children[i]->GetComponent<LeaderboardTierAnimationController>();
        if (!tier) {
            Log::Warning("Missing LeaderboardTierAnimationController for tier animation at index {}", i);
            continue;
        }
        m_possibleTiers[i] = tier;
        tier->SetActive(false);
    }
}

LeaderboardTierAnimationController*
LeaderboardTierRankupAnimationController::GetTierRectTransformByIndex(int index) const {
    // The empty test also protects the line below, where size() - 1 of an empty list would wrap to
    // a huge number.
    if (index < 0 || !m_tiersRead || m_possibleTiers.empty())
        return nullptr;
    // With 5 tiers, index 7 becomes 4, the last one. The result can still be null for a child
    // without the component.
    return m_possibleTiers[std::min(size_t(index), m_possibleTiers.size() - 1)].get();
}

void LeaderboardTierRankupAnimationController::OnAnimationShowPreviousTierObject(bool show) {
    // A higher index is a higher tier. From 3 to 2 this flag is true and the one for the current
    // tier false; from 2 to 3 it is the reverse, and equal tiers play no burst.
    if (!ShowTier(GetTierRectTransformByIndex(m_previousTier), show, m_currentTier < m_previousTier))
        Log::Warning("Failed to set show to {} for previousTier; missing data for index {}", Spelled(show),
                     m_previousTier);
}

void LeaderboardTierRankupAnimationController::OnAnimationShowCurrentTierObject(bool show) {
    if (!ShowTier(GetTierRectTransformByIndex(m_currentTier), show, m_previousTier < m_currentTier))
        Log::Warning("Failed to set showTier to {} for currentTier; missing data for index {}", Spelled(show),
                     m_currentTier);
}

void LeaderboardTierRankupAnimationController::OnAnimationStart() {
    // Hiding comes before showing, here and in the swap, because both indexes can lead to one
    // object: with 4 tiers, 3 and 5 both give the last. The later call wins, so that object stays
    // visible.
    OnAnimationShowCurrentTierObject(false);
    OnAnimationShowPreviousTierObject(true);
    if (m_onAnimationStart)
        m_onAnimationStart();
}

void LeaderboardTierRankupAnimationController::OnAnimatonSwap() {
    OnAnimationShowPreviousTierObject(false);
    OnAnimationShowCurrentTierObject(true);
    if (m_onAnimationSwap)
        m_onAnimationSwap();
}

void LeaderboardTierRankupAnimationController::OnAnimationEnd() {
    if (m_onAnimationEnd)
        m_onAnimationEnd();
}

void LeaderboardTierRankup::Populate(int previousTier, int currentTier, Handler onAnimationStart,
                                     Handler onAnimationSwap, Handler onAnimationEnd) {
    SetActive(promotionGlow.get(), currentTier > previousTier, true);
    // Without the controller the callbacks are dropped, so a caller must not rely on the end
    // callback to go on.
    if (leaderboardTierRankupAnimationController)
        leaderboardTierRankupAnimationController->Populate(previousTier, currentTier, std::move(onAnimationStart),
                                                           std::move(onAnimationSwap), std::move(onAnimationEnd));
}
