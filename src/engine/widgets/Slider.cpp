/*
 * Keeps a number within its range and lays out the fill and the handle to match. Presses and drags
 * go through `OnDrag` to `SetValue`, and every change ends in `SetValueWithoutNotify`, which alone
 * writes the value and moves the nodes.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Slider, Selectable, value, minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);

void Slider::OnCreate() {
    Selectable::OnCreate();
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounding comes before the limits, so with whole numbers and a maximum of 2.5 the value can
    // still rest at 2.5. A NaN ends at `minValue`, as `fmax` passes over it.
    value = std::fmin(std::fmax(wholeNumbers ? std::round(wanted) : wanted, minValue), maxValue);
    const float part = normalizedValue();
    if (fill)
        fill->SetAnchors({0, fill->anchorMin().y}, {part, fill->anchorMax().y});
    if (handle)
        handle->SetAnchors({part, handle->anchorMin().y}, {part, handle->anchorMax().y});
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Sets the old value again to bring it into the new range; the nodes are laid out anew even
    // when it stays the same.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = handle ? *handle->parent() : node();
    // A quarter along the track in a range of 0 to 10 gives 2.5. The width test keeps the division
    // from zero.
    if (IsInteractable() && track.size().x > 0)
        SetValue(Lerp(minValue, maxValue, (track.WorldToLocal(event.position).x - track.rect().x) / track.size().x));
}
