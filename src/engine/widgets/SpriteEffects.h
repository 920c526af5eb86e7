#pragma once

#include "engine/render/DrawList.h"

/// While enabled, sweeps a band of light over the image on its node, again and again. It is a visual, so that an image
/// need look for it only on a node with another visual than itself.
class ShineEffect : public Visual {
public:
    /// From 0 to 1 during a sweep, and above 1 between two.
    float position() const;

    float intensity = 1;
    float sweepSeconds = 0.8f;
    float pauseSeconds = 1.2f;
};

/// While enabled, drains the colour from the sprites on its node and below it.
class GrayscaleEffect : public Visual {
public:
    void Affect(DrawState& state) override { state.grayscale = true; }
};
