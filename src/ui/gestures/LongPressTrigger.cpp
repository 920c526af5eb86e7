/*
 * Starts a delayed call on press, which release, exit or disabling cancels early.
 */
#include "ui/gestures/LongPressTrigger.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(LongPressTrigger, Component, onLongPress, seconds);

void LongPressTrigger::OnPointerDown(const PointerEvent&) {
    m_hold = Tween::Delay(*this, seconds, [this] { onLongPress(); }).Unscaled();
}
