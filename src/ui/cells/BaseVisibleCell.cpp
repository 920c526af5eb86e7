/*
 * Tests whether a node can be seen by clipping its world rectangle against the root's, then
 * against that of each ancestor with a mask.
 */
#include "ui/cells/BaseVisibleCell.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Mask.h"

bool IsOnScreen(const Node& node) {
    Rect shown = node.worldBounds().Intersection(Scene::Current().root().worldBounds());
    for (const Node* ancestor = node.parent(); ancestor && !shown.empty(); ancestor = ancestor->parent())
        if (ancestor->GetComponent<Mask>())
            shown = shown.Intersection(ancestor->worldBounds());
    return !shown.empty();
}
