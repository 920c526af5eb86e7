/*
 * Samples a scroll view's position to raise begin and end events, optionally switching off the
 * animators below it in between, and separately clamps how far a view overshoots. A value change
 * wakes the watcher's updates, which compare positions at intervals and go back to sleep once
 * nothing changes.
 */
#include "ui/gestures/ScrollRectHandlers.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"

DESCRIBE(ScrollMovementWatcher, Component, onBeginMoveCallbacks, onEndMoveCallbacks, moveThreshold);
DESCRIBE(ScrollRectMoveHandler, ScrollMovementWatcher, disableAnimatorsDuringMove);
DESCRIBE(ScrollRectDragHandler, ScrollMovementWatcher, disableAnimatorsDuringDrag);
DESCRIBE(ScrollRectElasticityLimiter, Component, scrollRect, elasticLimit);

void ScrollMovementWatcher::OnStart() {
    m_scrollRect = node().GetComponent<ScrollView>();
    if (!m_scrollRect)
        return;
    m_lastPosition = m_scrollRect->normalizedPosition();
    m_looks.Restart();
    Listen(m_scrollRect->onValueChanged, [this] { SetUpdating(true); });
}

void ScrollMovementWatcher::OnUpdate() {
    if (!m_scrollRect)
        return SetUpdating(false);
    if (!m_looks.Every(UPDATE_INTERVAL))
        return;
    const Vec2 position = m_scrollRect->normalizedPosition();
    const Vec2 change = position - std::exchange(m_lastPosition, position);
    // The axis that moved further decides, so the two are not added up.
    const bool moved = std::max(std::abs(change.x), std::abs(change.y)) >= moveThreshold;
    if (moved != m_isMoving)
        SetMoving(moved);
    // A change below the threshold ends the movement but keeps the looks going: at 0.005, a change
    // of 0.002 does so. Only a look without any change stops them.
    SetUpdating(moved || change != Vec2());
}

void ScrollMovementWatcher::SetMoving(bool moving) {
    // Set before the callbacks, so that listeners already read the new state from isMoving().
    m_isMoving = moving;
    Trace(moving ? "Begin Move" : "End Move");
    if (HoldsAnimators())
        moving ? DisableAnimators() : ReenableAnimators();
    (moving ? onBeginMoveCallbacks : onEndMoveCallbacks).Raise();
}

void ScrollMovementWatcher::DisableAnimators() {
    Trace("DisableAnimators");
    if (std::exchange(m_areAnimatorsDisabled, true))
        return Log::Warning("Animators are already disabled.");
    // Only animators that are enabled now are remembered, so those that were off before the
    // movement stay off after it.
    for (Animator* animator : node().GetComponentsInChildren<Animator>())
        if (animator->enabled()) {
            animator->SetEnabled(false);
            m_disabledAnimators.emplace_back(animator);
        }
}

void ScrollMovementWatcher::ReenableAnimators() {
    Trace("ReenableAnimators");
    if (!std::exchange(m_areAnimatorsDisabled, false))
        return Log::Warning("Animators were not disabled.");
    // Taking the list out leaves it empty for the next movement. Entries that are null by now are
    // skipped.
    for (Animator* animator : std::exchange(m_disabledAnimators, {}))
        if (animator)
            animator->SetEnabled(true);
}

bool ScrollRectDragHandler::isDragging() const {
    const ScrollView* scrollView = node().GetComponent<ScrollView>();
    return scrollView && scrollView->isDragging();
}

void ScrollRectElasticityLimiter::OnStart() {
    if (scrollRect)
        Listen(scrollRect->onValueChanged, &ScrollRectElasticityLimiter::Limit);
}

void ScrollRectElasticityLimiter::Limit() {
    // With a limit of 0.05 the range is -0.05 to 1.05, so 1.2 becomes 1.05 and -0.01 stays.
    const auto limited = [this](float position) { return std::clamp(position, -elasticLimit, 1 + elasticLimit); };
    const auto [x, y] = scrollRect->normalizedPosition();
    if (limited(y) != y)
        scrollRect->SetVerticalNormalizedPosition(limited(y));
    if (limited(x) != x)
        scrollRect->SetHorizontalNormalizedPosition(limited(x));
}
