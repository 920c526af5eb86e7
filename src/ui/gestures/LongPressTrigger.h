#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ViewEvent.h"

/// Tells of a press that stays on its node for a while.
class LongPressTrigger : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { m_hold.Cancel(); }
    void OnPointerExit(const PointerEvent&) override { m_hold.Cancel(); }

    ViewEvent<> onLongPress;
    /// Of real time.
    float seconds = 0.5f;

private:
    void OnDisable() override { m_hold.Cancel(); }

    Tween m_hold;
};
