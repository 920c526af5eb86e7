#pragma once

#include "engine/scene/Node.h"

class Label;

/// Shows the frame rate in a corner of the screen for as long as it exists.
class FPSCounter : public Component {
public:
    static constexpr const char* PREFERENCE_KEY = "FPSCounter";

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Label> m_label;
    int m_frames = 0;
    float m_seconds = 0;
};
