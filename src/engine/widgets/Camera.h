#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// The view onto the scene; a point of the world is the same point of the screen. While the scene's camera is
/// disabled, only its background is drawn, and the canvases that are `overDisabledCamera`.
class Camera : public Component {
public:
    /// The screen's width divided by its height.
    float aspect() const;

    Color backgroundColor = Color::Black();
};
