#pragma once

#include "engine/render/DrawList.h"

/// Cuts what lies below its node to the node's rectangle, for drawing and for the pointer.
class Mask : public Visual {
public:
    void AffectChildren(DrawState& state) override;
};
