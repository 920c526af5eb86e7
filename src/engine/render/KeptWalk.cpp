// The walk of the draw list kept from one frame to the next, and what it reads again of the nodes that went stale.
#include "engine/render/KeptWalk.h"

#include <algorithm>
#include <functional>

namespace kept_walk {

// The result is kept on each node on the way back up, so a later call descends only into branches
// whose extent was dropped.
const Rect& BranchExtent(const Node& node) {
    if (node.branchExtentKept())
        return node.branchExtent();
    Rect extent;
    for (const Visual* visual : node.visuals())
        extent = extent.Union(visual->Reach());
    for (const Node* child : node.children())
        if (child->activeSelf())
            if (const Rect& below = BranchExtent(*child); !below.empty())
                extent = extent.Union(child->localTransform().Bounds(below));
    node.KeepBranchExtent(extent);
    return node.branchExtent();
}

Kept& Kept::Current() {
    static Kept kept;
    return kept;
}

void Kept::Refresh() {
    places.clear();
    // A node counts only if the slot it names still holds it; others are passed over.
    for (const Node* node : stale)
        if (const uint32_t slot = node->drawSlot(); slot < nodes.size() && nodes[slot].node == node)
            places.push_back(slot);
    // Children sit at higher slots than their parent, so descending order reads them first.
    // Sorting also brings duplicates together for `unique`: 3, 7, 3 becomes 7, 3.
    std::ranges::sort(places, std::greater{});
    const auto [first, last] = std::ranges::unique(places);
    places.erase(first, last);
    for (const uint32_t slot : places) {
        KeptNode& kept = nodes[slot];
        // `ExtentOfHeld` follows these links, so they must be renewed before it; `Note` then finds
        // the extent kept and need not walk the branch.
        Link(slot);
        if (!kept.node->branchExtentKept())
            kept.node->KeepBranchExtent(ExtentOfHeld(slot));
        Note(kept);
    }
    // A child switched on or off has its parent read again, but for the top, which is never listed.
    if (!places.empty())
        Link(0);
}

// `link` points at the field to fill next. With children at 4, 6 and 9 and 6 off, `firstActive`
// becomes 4, 4's `nextActive` 9, and 9's `NONE`.
void Kept::Link(uint32_t slot) {
    uint32_t* link = &nodes[slot].firstActive;
    for (uint32_t child = nodes[slot].children; child < nodes[slot].childrenEnd; child = nodes[child].next)
        if (nodes[child].active) {
            *link = child;
            link = &nodes[child].nextActive;
        }
    *link = NONE;
}

Rect Kept::ExtentOfHeld(uint32_t slot) const {
    Rect extent;
    for (const Visual* visual : nodes[slot].node->visuals())
        extent = extent.Union(visual->Reach());
    // Relies on the children's `inParent` being up to date, and skips empty ones, whose `inParent`
    // may be left from earlier.
    for (uint32_t child = nodes[slot].firstActive; child != NONE; child = nodes[child].nextActive)
        if (!nodes[child].extent.empty())
            extent = extent.Union(nodes[child].inParent);
    return extent;
}

void Kept::Note(KeptNode& kept) {
    kept.active = kept.node->activeSelf();
    kept.extent = BranchExtent(*kept.node);
    if (!kept.extent.empty()) {
        kept.world = kept.node->worldTransform();
        kept.inParent = kept.node->localTransform().Bounds(kept.extent);
    }
}

} // namespace kept_walk
