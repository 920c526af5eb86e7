#pragma once

#include "engine/layout/Alignment.h"
#include "engine/layout/LayoutPart.h"

/// Places the active children of its node, whose anchors it sets to the top left corner.
class LayoutGroup : public LayoutPart, public ILayoutSource {
public:
    /// Whether a group would place this node.
    static bool TakesPart(const Node& child);
    virtual void Arrange(int axis) = 0;

    Insets padding;
    Alignment alignment = Alignment::Center;

protected:
    void OnChildrenChanged() override { Layout::MarkChanged(node()); }

    std::vector<Node*> Members() const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float InnerLength(int axis) const { return node().size()[axis] - PaddingAlong(axis); }
    /// How far from the left or top edge something of this length begins.
    float AlignedStart(int axis, float length) const;
    /// `start` counts from the left or top edge, and `length` is the child's own, before its scale.
    static void Place(Node& child, int axis, float start, float length);
    /// How much of the group's room a child of its own `length` takes: its scaled size. A child scaled to nothing
    /// takes none.
    static float Extent(const Node& child, int axis, float length) { return length * ScaleAlong(child, axis); }
    /// Places a child so that its scaled rectangle takes `extent` of the group from `start`.
    static void PlaceExtent(Node& child, int axis, float start, float extent);

private:
    static float ScaleAlong(const Node& child, int axis) { return std::fabs(child.scale()[axis]); }
};
