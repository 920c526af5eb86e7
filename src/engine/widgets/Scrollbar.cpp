/*
 * Shows a value as the place of a handle on its track, and turns presses and drags into new
 * values. `Show` only sets the state, while `OnDrag` also raises the event. `OnPointerDown` must
 * come first, as it notes where the handle is held.
 */
#include "engine/widgets/Scrollbar.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Scrollbar, Selectable, value, size, vertical, handle, onValueChanged);

void Scrollbar::OnCreate() {
    Selectable::OnCreate();
    Show(value, size);
}

void Scrollbar::Show(float newValue, float newSize) {
    value = newValue;
    size = std::clamp(newSize, 0.05f, 1.f);
    if (!handle)
        return;
    Vec2 low{0, 0}, high{1, 1};
    // `vertical` serves as the axis index. A value of 0.5 with a size of 0.2 spans 0.4 to 0.6; a
    // value beyond 1 squeezes the handle against the end.
    low[vertical] = std::clamp(value * (1 - size), 0.f, 1.f);
    high[vertical] = std::clamp(value * (1 - size) + size, 0.f, 1.f);
    handle->SetAnchors(low, high);
}

float Scrollbar::PartAt(Vec2 screenPoint) const {
    const Node& track = handle ? *handle->parent() : node();
    return (track.WorldToLocal(screenPoint) - track.rect().min())[vertical] / std::max(1.f, track.size()[vertical]);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    m_grip = PartAt(event.position) - value * (1 - size);
    // A press beside the handle takes it by its middle and brings it there at once.
    if (m_grip < 0 || m_grip > size) {
        m_grip = size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and would make the division below one by
    // zero.
    if (!IsInteractable() || size >= 1)
        return;
    Show(std::clamp((PartAt(event.position) - m_grip) / (1 - size), 0.f, 1.f), size);
    onValueChanged.Raise(value);
}
