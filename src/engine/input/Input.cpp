/*
 * Queues pointer actions and keys as they are fed, and hands them on when a frame begins.
 * OnFrameBegin takes both queues, and Apply sets the position and flags before it routes each
 * action, in the order of feeding.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

void Input::MovePointer(Vec2 position) {
    // A mouse reports far more often than frames run, and each report costs a hit test.
    if (!m_fedActions.empty() && m_fedActions.back().kind == Kind::Move)
        m_fedActions.pop_back();
    Feed({Kind::Move, position});
}

void Input::PressPointer(Vec2 position) {
    Feed({Kind::Press, position});
}

void Input::ReleasePointer(Vec2 position) {
    Feed({Kind::Release, position});
}

void Input::TurnWheel(Vec2 notches) {
    // A wheel turn brings no position, so it takes the last one fed, which may itself still be
    // queued.
    Feed({Kind::Wheel, m_fedPosition, notches});
}

void Input::PressKey(Key key) {
    m_fedKeys.push_back(key);
}

void Input::Feed(PointerAction action) {
    m_fedPosition = action.position;
    m_fedActions.push_back(action);
}

void Input::OnFrameBegin() {
    m_keys = std::exchange(m_fedKeys, {});
    m_pressedThisFrame = m_releasedThisFrame = false;
    // The queue is emptied before the loop, so an action fed by a handler waits for the next
    // frame.
    for (const PointerAction& action : std::exchange(m_fedActions, {}))
        Apply(action);
}

void Input::Apply(const PointerAction& action) {
    m_position = action.position;
    switch (action.kind) {
    case Kind::Move:
        return m_router.Move(m_position);
    case Kind::Press:
        m_pressedThisFrame = true;
        return m_router.Press(m_position);
    case Kind::Release:
        m_releasedThisFrame = true;
        return m_router.Release(m_position);
    case Kind::Wheel:
        return m_router.Wheel(m_position, action.notches);
    }
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(m_keys, key) != m_keys.end();
}
