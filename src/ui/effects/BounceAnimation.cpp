/*
 * Pulses a node's scale with one tween, which is left alone if it is already running.
 */
#include "ui/effects/BounceAnimation.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BounceAnimation, Component, startScale, endScale, time, intervals);

void BounceAnimation::StartBounceAnimation() {
    if (m_bounceTween.running())
        return;
    m_bounceTween = Tween::Value(*this, startScale, endScale, time, [this](float scale) { node().SetScale(scale); });
    // Started on a disabled component, the tween waits until `OnEnable` resumes it.
    m_bounceTween.SetEase(Ease::OutBack).PingPong(intervals).Unscaled().SetPaused(!activeAndEnabled());
}
