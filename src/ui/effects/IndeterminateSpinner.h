#pragma once

#include "engine/scene/Component.h"

/// Turns its node on real time.
class IndeterminateSpinner : public Component {
public:
    bool clockwise = false;
    /// Degrees a second.
    float speed = 360;

private:
    void OnUpdate() override;
};
