#pragma once

#include "engine/motion/Tween.h"

class Label;

/// While enabled, pulses the colour of the label on its node on real time.
class BounceTextColor : public Component {
public:
    void StartBounceAnimation();
    /// Gives the label back the colour that it had in its first frame.
    void StopBounceAnimation();

    Color fromColor;
    Color toColor;
    /// Seconds each way.
    float time = 0.5f;

private:
    void OnStart() override;
    void OnEnable() override { StartBounceAnimation(); }
    void OnDisable() override { StopBounceAnimation(); }

    Ref<Label> m_text;
    Color m_originalColor;
    Tween m_bounceTween;
};
