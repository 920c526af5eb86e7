#pragma once

#include "engine/layout/LayoutPart.h"

/// Gives its node the size that its label, layout group or layout element prefers.
class ContentFitter : public LayoutPart {
public:
    bool Fits(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool horizontal = false;
    bool vertical = false;
};
