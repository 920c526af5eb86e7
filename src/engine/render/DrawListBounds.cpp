// What drawing makes of a node alone: where it is seen, and what its branch covers.
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/widgets/Mask.h"

namespace {

// Recurses up to the root first, so ancestors act before the node itself. Ancestors pass
// `forChildren` as true, and their `AffectChildren` reaches this node while its own does so only
// on request.
DrawState StateOf(const Node& node, bool forChildren) {
    DrawState state = node.parent() ? StateOf(*node.parent(), true) : DrawState{.clip = Scene::Current().root().rect()};
    std::vector<Visual*> visuals = node.GetComponents<Visual>();
    std::erase_if(visuals, [](const Visual* visual) { return !visual->activeAndEnabled(); });
    for (Visual* visual : visuals)
        visual->Affect(state);
    if (forChildren)
        for (Visual* visual : visuals)
            visual->AffectChildren(state);
    return state;
}

// `fromWorld` stays the inverse of the starting node's transform all the way down, so every
// rectangle lands in that node's space.
void Extend(const Node& node, const Affine& fromWorld, bool (*leaveOut)(const Node&), Rect& extent) {
    if (!node.activeSelf())
        return;
    bool masks = false;
    bool draws = false;
    for (Visual* visual : node.visuals()) {
        masks = masks || visual->As<Mask>();
        draws = draws || (visual->enabled() && visual->isGraphic());
    }
    // A masked node counts by its rectangle even if it draws nothing, and its children are not
    // visited.
    if (draws || masks) {
        const Rect bounds = (fromWorld * node.worldTransform()).Bounds(node.rect());
        // `Hull` takes in even an empty rectangle, so the first bounds replace the extent rather
        // than join it.
        extent = extent.empty() ? bounds : extent.Hull(bounds);
    }
    if (!masks)
        for (const Node* child : node.children())
            if (!leaveOut || !leaveOut(*child))
                Extend(*child, fromWorld, leaveOut, extent);
}

} // namespace

Rect DrawList::Extent(const Node& node, bool (*leaveOut)(const Node&)) {
    Rect extent;
    // Ancestors are checked once here; below, `Extend` needs only each node's own switch.
    if (node.activeInHierarchy())
        Extend(node, node.worldTransform().Inverse(), leaveOut, extent);
    return extent;
}

Rect DrawList::VisibleBounds(const Node& node) {
    const DrawState state = StateOf(node, false);
    return node.activeInHierarchy() && state.alpha > 0 ? node.worldBounds().Intersection(state.clip) : Rect{};
}
