#pragma once

#include "engine/scene/Component.h"

/// Tells code when an animation reaches the event "AnimationEventHandler.HandleAnimationEvent".
class AnimationEventHandler : public Component {
public:
    void SetCallback(Action callback) { m_callback = std::move(callback); }
    void HandleAnimationEvent();

private:
    Action m_callback;
};
