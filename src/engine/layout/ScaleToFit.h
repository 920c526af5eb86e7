#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// Scales its node evenly, never above its own size, so that a picture laid out at `size` fits its parent's
/// rectangle: a composition for a tall screen shown whole on a low one.
class ScaleToFit : public Component {
public:
    Vec2 size;

private:
    void OnLateUpdate() override;
};
