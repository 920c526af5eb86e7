/*
 * Passes pointer events on as press and release events, and reports a release far enough from its
 * press as a swipe. A press arms the swipe and an exit disarms it; onRelease is raised before
 * onSwipe.
 */
#include "ui/gestures/PressEventTrigger.h"

#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(PressEventTrigger, Component, onPress, onRelease);
DESCRIBE(SwipeEventTrigger, PressEventTrigger, onSwipe, swipeTolerance);

void SwipeEventTrigger::OnPointerDown(const PointerEvent& event) {
    PressEventTrigger::OnPointerDown(event);
    m_swiping = true;
}

void SwipeEventTrigger::OnPointerUp(const PointerEvent& event) {
    PressEventTrigger::OnPointerUp(event);
    const Vec2 heading = event.position - event.pressPosition;
    const float distance = heading.length();
    if (m_swiping && distance >= Input::DRAG_THRESHOLD)
        onSwipe({event, heading, DirectionOf(heading / distance), distance});
}

void SwipeEventTrigger::OnPointerExit(const PointerEvent& event) {
    PressEventTrigger::OnPointerExit(event);
    m_swiping = false;
}

// With a tolerance of 0.85, a heading of (1, 4) has the unit (0.24, 0.97) and gives Up, while (3,
// 4) has (0.6, 0.8) and gives None.
SwipeDirection SwipeEventTrigger::DirectionOf(Vec2 unit) const {
    if (std::abs(unit.y) >= swipeTolerance)
        return unit.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    if (std::abs(unit.x) >= swipeTolerance)
        return unit.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return SwipeDirection::None;
}
