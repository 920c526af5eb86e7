#pragma once

#include "engine/motion/Tween.h"

class Image;

/// Sweeps a light across a button every few seconds of real time. On a low-end device it removes itself.
class ButtonShimmer : public Component {
public:
    void Shimmer();

    /// How far the light travels, in widths of the button's image.
    float shimmerLength = 4;
    float shimmerInterval = 8;
    /// Seconds for each of the two passes.
    float shimmerTweenTime = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Run();
    void Initialize();

    Ref<Image> m_buttonImage;
    Ref<Node> m_shimmer;
    Ref<Node> m_strip;
    RoutineHandle m_routine;
    Tween m_sweep;
};
