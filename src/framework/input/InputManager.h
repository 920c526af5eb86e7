#pragma once

#include "framework/managers/BaseManager.h"

/// Remembers where the pointer, which is the mouse or the finger, last went down and came up.
class InputManager : public BaseManager<InputManager> {
private:
    void OnUpdate() override;

    bool m_mouseDown = false;
    Vec2 m_mouseDownPosition;
    Vec2 m_mouseUpPosition;
};
