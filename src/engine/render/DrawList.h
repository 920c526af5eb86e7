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
    /// Where this may draw, or move what lies below it, in its node's own space: none by default. A walk leaves out
    /// the branches whose reaches all lie outside their clip, so a visual whose reach changes otherwise than with its
    /// node's rectangle calls `node().BranchChanged()`.
    virtual Rect Reach() const { return {}; }
    Visual* AsVisual() final { return this; }

    /// The reach of a visual that cannot say where it draws, or that takes what lies below it out of its clip.
    static Rect Anywhere() { return {-1e9f, -1e9f, 2e9f, 2e9f}; }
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
/// Those of them that may paint inside their clip: a branch whose visuals' reaches lie wholly outside the clip,
/// `margin` away or more, is left out. Room is made for `expected` of them at the start.
std::vector<DrawItem> GraphicsInView(float margin, size_t expected = 0);
/// The enabled components that `isTarget` accepts, where no group lets the pointer through.
std::vector<DrawItem> Targets(bool (*isTarget)(const Component&));

/// The part of a node's rectangle that is on the screen and inside its masks; empty while it is inactive or faded out.
Rect VisibleBounds(const Node& node);
/// What the graphics of an active node and of the active nodes below it cover, in the node's own space, whatever its
/// masks above cut away; a masked node stands for all it holds. Empty when nothing is drawn there. The branches below
/// the node that `leaveOut` names do not count.
Rect Extent(const Node& node, bool (*leaveOut)(const Node&) = nullptr);

} // namespace DrawList
