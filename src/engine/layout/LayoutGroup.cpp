/*
 * Works out where the members of a layout group go and writes that into their placements. Starts
 * are counted from the left or top edge on both axes; Place and PlaceExtent turn them into
 * positions, which on axis 1 grow upward, so that going down the group makes them negative. One
 * call changes one axis and keeps the other.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(LayoutGroup, Component, padding, alignment);

bool LayoutGroup::TakesPart(const Node& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return child.activeSelf() && !(element && element->enabled() && element->ignoreLayout);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = node().children();
    std::erase_if(members, [](const Node* child) { return !TakesPart(*child); });
    return members;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const Vec2 factors = AlignmentFactors(alignment);
    // A length of 40 in an inner 100 leaves 60 spare, and a factor of 0.5 puts it 30 behind the
    // padding. The vertical factor counts from the bottom, hence 1 - y below.
    const float spare = InnerLength(axis) - length;
    return axis == 0 ? padding.left + spare * factors.x : padding.top + spare * (1 - factors.y);
}

void LayoutGroup::Place(Node& child, int axis, float start, float length) {
    Node::Placement placement = child.placement();
    placement.anchorMin[axis] = placement.anchorMax[axis] = float(axis);
    placement.sizeDelta[axis] = length;
    placement.position[axis] =
        axis == 0 ? start + length * placement.pivot.x : -start - length * (1 - placement.pivot.y);
    child.SetPlacement(placement);
}

void LayoutGroup::PlaceExtent(Node& child, int axis, float start, float extent) {
    // The pivot is where the scale is applied, so it stands as far into the extent as into the child, from the
    // other edge where the child is mirrored.
    const float scale = ScaleAlong(child, axis);
    Node::Placement placement = child.placement();
    placement.anchorMin[axis] = placement.anchorMax[axis] = float(axis);
    // A child scaled to almost nothing keeps its size, as the division would blow it up.
    if (scale > 1e-4f)
        placement.sizeDelta[axis] = extent / scale;
    const float pivot = child.scale()[axis] < 0 ? 1 - placement.pivot[axis] : placement.pivot[axis];
    placement.position[axis] = axis == 0 ? start + extent * pivot : -start - extent * (1 - pivot);
    child.SetPlacement(placement);
}
