#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

/// Turns the pointer's presses and moves into the events of `PointerHandlers.h`.
class PointerRouter {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, Vec2 notches);

private:
    void TryBeginDrag();
    void TrackHover();

    PointerEvent m_event;
    bool m_held = false;
    bool m_inside = false;
    Ref<Node> m_hit;
    Ref<Node> m_pressed;
    Ref<Node> m_clicked;
    Ref<Node> m_dragged;
};
