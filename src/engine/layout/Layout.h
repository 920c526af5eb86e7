#pragma once

#include "engine/scene/Node.h"

// Axis 0 is the width and axis 1 the height. All widths are settled before any height is asked for.

/// What a node asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// A component that knows how large its node would like to be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSize Measure(int axis) = 0;
};

/// Layouts are rebuilt once a frame, after the late updates, and only where something has changed.
namespace Layout {

/// Tells the layouts on and above a node that what it asks for has changed. The widgets call this themselves.
void MarkChanged(Node& node);
/// Rebuilds now what is due at the end of the frame.
void Flush();
/// Rebuilds every layout on and below a node now, whether it is active or not.
void Rebuild(Node& node);

/// What a node asks for: by its content where `byContent` is set and it has any that can be measured, else by its
/// present size. A `LayoutElement` overrides both.
LayoutSize Measure(const Node& node, int axis, bool byContent);
/// Sets a node's size along one axis.
void SetLength(Node& node, int axis, float length);

} // namespace Layout
