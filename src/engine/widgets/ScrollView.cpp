/*
 * Scrolls content by setting its anchored position, one axis at a time, within the limits from
 * `RangeOf`. Drags place it directly and the wheel moves it in steps, while `OnLateUpdate`
 * measures the drag's speed and, once it is released, lets `Coast` carry it on or spring it back.
 * The same update then sets the scrollbars and raises the event if the normalized position has
 * changed. Layout is flushed before ranges are used there and in `SetNormalized`, because they
 * depend on the content's size.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(ScrollView, Component, content, horizontal, vertical, elastic, inertia, wheelStep, horizontalScrollbar,
         verticalScrollbar, onValueChanged);

namespace {

// The share of its speed that coasting content keeps over each second.
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.1f;
// In units a second; slower content is stopped.
constexpr float RESTING_SPEED = 20;
constexpr float SPRING_RATE = 16;
constexpr float SPEED_SMOOTHING = 20;
constexpr float PULL_STIFFNESS = 0.55f;

/// How far the content follows a pull over its end: ever less, and never by the viewport's whole length.
float Stretched(float pull, float viewLength) {
    // A pull of 100 over a view of 100 moves the content by about 35: 100 - 100 / 1.55.
    const float length = std::max(viewLength, 1.f);
    return std::copysign(length - length / (std::abs(pull) * PULL_STIFFNESS / length + 1), pull);
}

} // namespace

void ScrollView::OnCreate() {
    if (horizontalScrollbar)
        Listen(horizontalScrollbar->onValueChanged, &ScrollView::SetHorizontalNormalizedPosition);
    if (verticalScrollbar)
        Listen(verticalScrollbar->onValueChanged, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnEnable() {
    // An empty value differs from any position, so the first update after enabling raises the
    // event.
    m_lastNormalized.reset();
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::RangeOf(int axis) const {
    const float length = content->size()[axis] * std::abs(content->scale()[axis]);
    const float pivot = content->pivot()[axis];
    const float spare = viewport().size()[axis] - length;
    // What the anchors add to the anchored position; it turns limits in the viewport's space into
    // anchored ones.
    const float anchor = content->localPosition()[axis] - content->position()[axis];
    const float flush = viewport().rect().min()[axis] + length * pivot - anchor;
    // Content of 300 in a view of 100 that starts at -50, with a pivot of 0.5 and no anchor
    // offset, ranges from -100 to 100. Smaller content has a single place, with the spare room
    // shared out by its pivot.
    return spare < 0 ? Range{flush + spare, flush} : Range{flush + spare * pivot, flush + spare * pivot};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    for (int axis = 0; content && axis < 2; ++axis)
        if (Scrolls(axis)) {
            const auto [low, high] = RangeOf(axis);
            position[axis] = std::clamp(position[axis], low, high);
        }
    return position;
}

void ScrollView::Place(int axis, float position) {
    Vec2 moved = content->position();
    moved[axis] = position;
    content->SetPosition(moved);
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 normalized;
    for (int axis = 0; content && axis < 2; ++axis) {
        const auto [low, high] = RangeOf(axis);
        // Runs against the position: in a range from -100 to 100, position 50 gives 0.25. With no
        // room to scroll, the pivot stands in and avoids a division by zero.
        normalized[axis] = high > low ? (high - content->position()[axis]) / (high - low) : content->pivot()[axis];
    }
    return normalized;
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!content)
        return;
    Layout::Flush();
    const auto [low, high] = RangeOf(axis);
    const float wanted = Lerp(high, low, position);
    // A position that is already reached does not stop the content's movement.
    if (std::abs(wanted - content->position()[axis]) > 0.01f) {
        Place(axis, wanted);
        m_velocity[axis] = 0;
    }
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    // Taken from before the first movement, so that it counts too, and in the viewport's space,
    // which does not move with the content.
    m_dragStart = viewport().WorldToLocal(event.position - event.delta);
    m_contentStart = m_lastPosition = content->position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    for (int axis = 0; m_dragging && axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        const auto [low, high] = RangeOf(axis);
        // Worked out from the start of the drag and not from the current place, which may be held
        // back at an end; so the content meets the pointer again on the way back.
        const float wanted = (m_contentStart + viewport().WorldToLocal(event.position) - m_dragStart)[axis];
        const float within = std::clamp(wanted, low, high);
        Place(axis, within + (elastic ? Stretched(wanted - within, viewport().size()[axis]) : 0));
    }
}

void ScrollView::OnWheel(Vec2 notches) {
    StopMovement();
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis)) {
            const auto [low, high] = RangeOf(axis);
            // The wheel stops at the ends even where the content is elastic.
            Place(axis, std::clamp(content->position()[axis] - notches[axis] * wheelStep, low, high));
        }
}

void ScrollView::OnLateUpdate() {
    if (!content)
        return;
    Layout::Flush();
    // A long frame counts as a tenth of a second at most, so a stall does not throw the content
    // far.
    const float seconds = std::min(Time::unscaledDeltaTime(), 0.1f);
    // Blends in the latest speed to even out jerky input: a frame of 0.02 seconds goes 0.4 of the
    // way. The cap at 1 keeps it from overshooting.
    if (m_dragging && inertia && seconds > 0)
        m_velocity = Lerp(m_velocity, (content->position() - m_lastPosition) / seconds,
                          std::min(1.f, seconds * SPEED_SMOOTHING));
    for (int axis = 0; !m_dragging && axis < 2; ++axis)
        if (Scrolls(axis))
            Coast(axis, seconds);
    m_lastPosition = content->position();

    ShowScrollbars();
    const Vec2 normalized = normalizedPosition();
    // The new position is stored before handlers run, and the scrollbars already show it.
    if (std::exchange(m_lastNormalized, normalized) != normalized)
        onValueChanged.Raise(normalized);
}

void ScrollView::Coast(int axis, float seconds) {
    const auto [low, high] = RangeOf(axis);
    float& speed = m_velocity[axis];
    const float position = content->position()[axis];
    const float end = std::clamp(position, low, high);
    if (position == end) {
        // The power makes the slowing independent of the frame rate: after half a second about
        // 0.32 of the speed is left.
        speed = std::abs(speed) < RESTING_SPEED ? 0 : speed * std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
        const float next = position + speed * seconds;
        // Elastic content may run past its end here; the spring below takes over in the next
        // frame.
        return Place(axis, elastic ? next : std::clamp(next, low, high));
    }

    // A critically damped spring, solved exactly so that it is the same at any frame rate.
    const float decay = std::exp(-SPRING_RATE * seconds);
    // From rest at 100 units past the end, a frame of 0.02 seconds gives a push of 32. That leaves
    // an overshoot of about 96 and a speed of about -372.
    const float push = (speed + SPRING_RATE * (position - end)) * seconds;
    const float overshoot = (position - end + push) * decay;
    // Both must be small, since content may cross its end at speed. Without elasticity it returns
    // to the end at once.
    const bool arrived = !elastic || (std::abs(overshoot) < 0.5f && std::abs(speed) < RESTING_SPEED);
    speed = arrived ? 0 : (speed - SPRING_RATE * push) * decay;
    Place(axis, arrived ? end : end + overshoot);
}

void ScrollView::ShowScrollbars() {
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* bar = axis == 0 ? horizontalScrollbar : verticalScrollbar) {
            const float shown = viewport().size()[axis] / std::max(1.f, content->size()[axis]);
            // `Show` raises no event, so this does not come back through `SetNormalized`.
            bar->Show(normalizedPosition()[axis], shown);
            bar->node().SetActive(shown < 1);
        }
}
