#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

/// The walk of the draw list that a window's frames keep from one to the next.
namespace kept_walk {

/// What a branch may cover, in its node's own space: its visuals' reaches and those of its active children, kept on
/// the node until something in the branch changes.
const Rect& BranchExtent(const Node& node);

constexpr uint32_t NONE = ~0u;

/// What the kept list holds of a node: enough to pass over it, or over its branch, without reading the node.
struct KeptNode {
    const Node* node;
    /// The place after it and what it holds of its branch there: its next sibling's, or the end of its parent's
    /// children.
    uint32_t next;
    /// Where its children are held: after it, or, for an inactive node, after all that is active, so that the frames'
    /// walks of the active nodes find them close together.
    uint32_t children;
    uint32_t childrenEnd;
    /// The first of its children that are switched on, and the next of its siblings that is, or `NONE`: a frame's
    /// walk passes from one to the next without reading those that are off.
    uint32_t firstActive = NONE;
    uint32_t nextActive = NONE;
    /// Its visuals that are live while it is active, in `Kept::visuals`.
    uint32_t firstVisual = 0;
    uint32_t visualCount = 0;
    /// Switched on: an inactive branch is held all the same, and passed over.
    bool active = true;
    Rect extent;
    /// Good while the extent is not empty: the transform to the world, and the extent in the parent's space.
    Affine world;
    Rect inParent;
};

struct KeptVisual {
    Visual* visual;
    bool graphic;
};

/// The nodes of the scene in the tree's order, with the visuals that are live while they are active, kept from a walk
/// until the tree's shape changes. The nodes' world transforms, extents and switches in it are read again as they go
/// stale, so that a frame reads one array in place of the nodes, and of the visuals only those that have a say in how
/// the others are drawn; a node switched on or off is only read again.
struct Kept {
    const Node* root = nullptr;
    uint64_t shape = 0;
    float margin = -1;
    std::vector<KeptNode> nodes;
    std::vector<KeptVisual> visuals;
    /// Scratch for the nodes that went stale, and for their places.
    std::vector<const Node*> stale;
    std::vector<uint32_t> places;

    static Kept& Current();

    /// Reads again what went stale, the children before their parents, so that a parent whose children are held
    /// makes its extent of theirs.
    void Refresh();
    /// Links the children of a node that are switched on, in their order.
    void Link(uint32_t slot);
    /// As `BranchExtent`, from the held children.
    Rect ExtentOfHeld(uint32_t slot) const;
    /// Reads a node again.
    static void Note(KeptNode& kept);
};

} // namespace kept_walk
