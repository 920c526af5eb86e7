#pragma once

#include "engine/motion/Tween.h"

/// Pulses its node's size on real time, from its first frame on.
class BounceAnimation : public Component {
public:
    /// Does nothing while it pulses.
    void StartBounceAnimation();
    /// The scale stays where it is.
    void StopBounceAnimation() { m_bounceTween.Cancel(); }

    float startScale = 1;
    float endScale = 1.2f;
    /// Seconds each way.
    float time = 0.5f;
    /// The number of pulses; endless when negative.
    int intervals = -1;

private:
    void OnStart() override { StartBounceAnimation(); }
    void OnEnable() override { m_bounceTween.SetPaused(false); }
    void OnDisable() override { m_bounceTween.SetPaused(true); }

    Tween m_bounceTween;
};
