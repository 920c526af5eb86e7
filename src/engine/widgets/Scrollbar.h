#pragma once

#include "engine/scene/ViewEvent.h"
#include "engine/widgets/Selectable.h"

class Scrollbar : public Selectable, public IDragHandler {
public:
    /// Moves the handle without raising the event. A value beyond an end squeezes the handle against it.
    void Show(float newValue, float newSize);

    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// 0 at the bottom or left, 1 at the top or right.
    float value = 0;
    /// The handle's part of the length.
    float size = 0.2f;
    bool vertical = true;
    /// Stretched over its part of its parent.
    Ref<Node> handle;
    /// Raised when the player moves the handle.
    ViewEvent<float> onValueChanged;

protected:
    void OnCreate() override;

private:
    float PartAt(Vec2 screenPoint) const;

    /// From the handle's lower end to where it is held, as a part of the length.
    float m_grip = 0;
};
