#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Scrollbar;

/// Shows the scrollbar on its node only while that moves.
class HideScrollbarWhenInactive : public Component {
public:
    // In real seconds.
    static constexpr float TWEEN_TIME = 0.5f;
    static constexpr float HIDE_SCROLLBAR_DELAY = 0.75f;
    /// The least change in one frame that counts as moving.
    static constexpr float EPSILON = 0.01f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Scrollbar> m_scrollbar;
    Ref<CanvasGroup> m_canvasGroup;
    float m_prevValue = 0;
};
