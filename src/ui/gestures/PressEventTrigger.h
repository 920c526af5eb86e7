#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/ViewEvent.h"

/// Turns presses on its node into events. Sliding off counts as a release.
class PressEventTrigger : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { onPress(event); }
    void OnPointerUp(const PointerEvent& event) override { onRelease(event); }
    void OnPointerExit(const PointerEvent& event) override { onRelease(event); }

    ViewEvent<const PointerEvent&> onPress;
    ViewEvent<const PointerEvent&> onRelease;
};

enum class SwipeDirection { None, Down, Left, Right, Up };

struct SwipeEventData {
    /// Of the release.
    PointerEvent pointerEventData;
    Vec2 heading;
    SwipeDirection direction = SwipeDirection::None;
    float distance = 0;
};

/// Also tells of a press that is released some way off without having left the node.
class SwipeEventTrigger : public PressEventTrigger {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    ViewEvent<const SwipeEventData&> onSwipe;
    /// The cosine of the widest angle to an axis at which a swipe still has its direction.
    float swipeTolerance = 0.85f;

private:
    SwipeDirection DirectionOf(Vec2 unit) const;

    bool m_swiping = false;
};
