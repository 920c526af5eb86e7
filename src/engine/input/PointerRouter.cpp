/*
 * Turns presses, moves, releases and wheel turns into handler calls on nodes. A press finds the
 * hit node and walks up from it to pick the targets for pointer and click events; a later move may
 * hand the gesture to a drag target instead. `Release` first runs a last `Move`, so both share one
 * path for starting and feeding a drag.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

namespace {

template <class Handler>
Handler* AsLive(Component* component) {
    return component && component->activeAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node, const std::function<bool(const Handler&)>& accepts = {}) {
    for (; node; node = node->parent())
        for (Component* component : node->components())
            if (const Handler* handler = AsLive<Handler>(component); handler && (!accepts || accepts(*handler)))
                return node;
    return nullptr;
}

Node* NearestAccepting(Node* node, Vec2 direction) {
    return NearestWith<IDragHandler>(node, [&](const IDragHandler& handler) { return handler.AcceptsDrag(direction); });
}

template <class Handler, class... Parameters, class... Arguments>
void Send(Node* node, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!node)
        return;
    // Walks a copy of the list, since a handler may add or remove components of this node.
    for (Component* component : std::vector(node->components()))
        if (Handler* handler = AsLive<Handler>(component))
            RunLogged([&] { (handler->*method)(arguments...); });
}

} // namespace

void PointerRouter::Press(Vec2 position) {
    // A second press first ends the one still held; with `m_clicked` cleared, that release cannot
    // count as a click.
    if (m_held) {
        m_clicked = nullptr;
        Release(m_event.position);
    }
    m_event = {.position = position, .pressPosition = position, .delta = {}};
    m_held = m_inside = true;
    std::vector<Ref<IPointerFilter>> filters;
    m_hit = HitTest().At(position, &filters);
    for (const Ref<IPointerFilter>& filter : filters)
        if (filter)
            RunLogged([&] { filter->OnPressedThrough(); });
    m_pressed = NearestWith<IPointerHandler>(m_hit);
    m_clicked = NearestWith<IClickHandler>(m_hit);
    for (Node* node = m_hit; node; node = node->parent())
        Send(node, &IDragHandler::OnTouch);
    Send(m_pressed, &IPointerHandler::OnPointerDown, m_event);
}

void PointerRouter::Move(Vec2 position) {
    if (!m_held || position == m_event.position)
        return;
    m_event.delta = position - m_event.position;
    m_event.position = position;
    if (!m_event.dragging)
        TryBeginDrag();
    Send(m_dragged, &IDragHandler::OnDrag, m_event);
    TrackHover();
}

void PointerRouter::TryBeginDrag() {
    const Vec2 travel = m_event.position - m_event.pressPosition;
    // The direction is the whole travel since the press, not the last step. If no ancestor accepts
    // it, `m_dragged` stays null and the next move tries again.
    if (travel.length() < Input::DRAG_THRESHOLD || !(m_dragged = NearestAccepting(m_hit, travel)))
        return;
    m_event.dragging = true;
    m_clicked = nullptr;
    // A pressed node that is not the drag target gets its `OnPointerUp` here, and clearing
    // `m_pressed` keeps `Release` from sending a second one.
    if (m_pressed != m_dragged)
        Send(std::exchange(m_pressed, nullptr), &IPointerHandler::OnPointerUp, m_event);
    Send(m_dragged, &IDragHandler::OnBeginDrag, m_event);
}

void PointerRouter::TrackHover() {
    if (!m_pressed)
        return;
    const Node* hit = HitTest().At(m_event.position);
    const bool inside = hit && hit->IsWithin(*m_pressed);
    if (std::exchange(m_inside, inside) != inside)
        Send(m_pressed, inside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, m_event);
}

void PointerRouter::Release(Vec2 position) {
    // Must run while `m_held` is still true, or `Move` would return at once. The last stretch can
    // still start a drag, which rules out the click.
    Move(position);
    if (!std::exchange(m_held, false))
        return;
    // Decided before `OnPointerUp`, whose handler may change what lies under the pointer.
    const bool isClick = m_clicked && NearestWith<IClickHandler>(HitTest().At(position)) == m_clicked;
    Send(std::exchange(m_pressed, nullptr), &IPointerHandler::OnPointerUp, m_event);
    if (isClick)
        Send(m_clicked, &IClickHandler::OnPointerClick, m_event);
    Send(std::exchange(m_dragged, nullptr), &IDragHandler::OnEndDrag, m_event);
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    Node* hit = HitTest().At(position);
    Node* target = NearestAccepting(hit, notches);
    // Most wheels turn one way only, which then serves a view that scrolls the other way.
    if (!target) {
        // Swaps the axes: {0, 1} becomes {-1, 0}.
        notches = {-notches.y, -notches.x};
        target = NearestAccepting(hit, notches);
    }
    Send(target, &IDragHandler::OnWheel, notches);
}
