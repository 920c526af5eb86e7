#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class Button;

/// Repeats the click of the button on its node, faster and faster, while that is held down.
class ButtonPressAndHoldHandler : public Component, public IPointerHandler {
public:
    static constexpr float START_INTERVAL = 0.4f;
    static constexpr float INTERVAL_DECREASE_PER_UPDATE_PERCENT = 0.2f;
    static constexpr float MIN_INTERVAL = 0.001f;
    static constexpr int MAX_PURCHASES_PER_UPDATE = 10;

    Button* button() const { return m_button; }
    bool isPressed() const { return m_isPressed; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { m_isPressed = false; }

private:
    void OnCreate() override;
    void OnDisable() override { Release(); }
    void OnUpdate() override;
    void Release();
    bool CanClick() const;

    Ref<Button> m_button;
    bool m_isPressed = false;
    /// Seconds gathered towards the next click.
    float m_pressedFillTank = 0;
    float m_pressInterval = START_INTERVAL;
};
