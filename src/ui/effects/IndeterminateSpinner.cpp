/*
 * Turns a node at a steady speed, whatever the frame rate.
 */
#include "ui/effects/IndeterminateSpinner.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(IndeterminateSpinner, Component, clockwise, speed);

void IndeterminateSpinner::OnUpdate() {
    const float turn = (clockwise ? -speed : speed) * Time::unscaledDeltaTime();
    // Wrapping keeps the angle small however long it spins; clockwise angles stay negative.
    node().SetRotation(std::fmod(node().rotation() + turn, 360.f));
}
