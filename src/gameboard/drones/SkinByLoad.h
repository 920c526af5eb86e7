#pragma once

#include "engine/scene/Component.h"

/// Gives the animator on its node one skin while the drone above carries something, and another while it does not.
class SkinByLoad : public Component {
public:
    void Show(bool laden);

    std::string emptySkin;
    std::string ladenSkin;
    /// Shown only with a load.
    Ref<Node> ladenOnly;
};
