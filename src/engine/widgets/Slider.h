#pragma once

#include "engine/scene/ViewEvent.h"
#include "engine/widgets/Selectable.h"

/// A value chosen along a line, from left to right. One that is not interactable serves as a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    /// Keeps to the range, and raises `onValueChanged` when that is a change.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    void SetRange(float min, float max);
    float normalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    /// Change these three through the methods above.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched over the filled part of its parent.
    Ref<Node> fill;
    /// Moved along its parent.
    Ref<Node> handle;
    ViewEvent<float> onValueChanged;

protected:
    void OnCreate() override;
};
