#pragma once

#include "engine/core/Geometry.h"

class Node;

/// Positions are in canvas units, from the bottom left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; ///< Since the last event.
    bool dragging = false;
};

// A component that implements one of these interfaces makes its node's rectangle a target for the pointer. An event
// goes to the topmost target under the pointer or, if that has no handler for it, to the nearest ancestor that has.

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows each `OnPointerDown`, wherever the pointer is by then; early, when an ancestor takes over with a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pressed pointer has left the node, or has come back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// The pointer was pressed and released on the node, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A drag or a turn of the wheel in a direction that is refused goes on to the ancestors.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The pointer went down on the node or inside it, so that a drag may follow.
    virtual void OnTouch() {}
    /// In notches; y is positive away from the player.
    virtual void OnWheel(Vec2 /*notches*/) {}
};

/// Lets the pointer pass over its node and the nodes inside it, at some points, to reach what lies beneath.
class IPointerFilter {
public:
    virtual ~IPointerFilter() = default;

    /// Whether `target`, at or inside the node, is passed over by the pointer at `point`.
    virtual bool LetsThrough(const Node& target, Vec2 point) const = 0;
    /// A press has been let through, and is about to reach what lies beneath.
    virtual void OnPressedThrough() {}
};
