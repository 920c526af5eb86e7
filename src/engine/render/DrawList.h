#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// How a node is drawn, as its ancestors and its own components have decided.
struct DrawState {
    Rect clip;      ///< On the screen.
    Affine nudge{}; ///< A change on the screen that is only for show, such as a pressed button's.
    float alpha = 1;
    bool grayscale = false;
    bool blocksRaycasts = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string_view captureLayer{};
    bool overDisabledCamera = false;
};

/// A component that has a say in drawing.
class Visual : public Component {
public:
    /// Changes how this node and all below it are drawn.
    virtual void Affect(DrawState&) {}
    /// Changes how those below it are drawn.
    virtual void AffectChildren(DrawState&) {}
    virtual bool isGraphic() const { return false; }
    Visual* AsVisual() final { return this; }
};

struct DrawItem {
    Component* component;
    DrawState state;
    size_t treeOrder;
};

/// The current scene in the order in which it is drawn: by sorting layer, then sorting order, then the tree, a parent
/// before its children. The lists are good until the scene changes.
namespace DrawList {

/// The graphics that are not faded out.
std::vector<DrawItem> Graphics();
/// The enabled components that `isTarget` accepts, where no group lets the pointer through.
std::vector<DrawItem> Targets(bool (*isTarget)(const Component&));

/// The part of a node's rectangle that is on the screen and inside its masks; empty while it is inactive or faded out.
Rect VisibleBounds(const Node& node);
/// What the graphics of an active node and of the active nodes below it cover, in the node's own space, whatever its
/// masks above cut away; a masked node stands for all it holds. Empty when nothing is drawn there. The branches below
/// the node that `leaveOut` names do not count.
Rect Extent(const Node& node, bool (*leaveOut)(const Node&) = nullptr);

} // namespace DrawList
