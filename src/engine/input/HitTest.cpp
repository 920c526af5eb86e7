/*
 * Finds the node under a point by walking the targets from last to first. The constructor takes
 * the target list once; At skips targets that the point misses, asks the filters on the node and
 * its ancestors, and returns the first node that none of them passes over.
 */
#include "engine/input/HitTest.h"

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"

namespace {

bool IsTarget(const Component& component) {
    if (const auto* graphic = component.As<Graphic>(); graphic && graphic->raycastTarget)
        return true;
    return component.Is<IPointerHandler>() || component.Is<IClickHandler>() || component.Is<IDragHandler>();
}

/// The filter at the node or above it that passes over it, or null.
IPointerFilter* FilterPassingOver(const Node& node, Vec2 point) {
    // The climb starts at the node itself, so the nearest filter that lets the point through is
    // returned.
    for (const Node* above = &node; above; above = above->parent())
        for (Component* component : above->components())
            if (auto* filter = dynamic_cast<IPointerFilter*>(component);
                filter && component->activeAndEnabled() && filter->LetsThrough(node, point))
                return filter;
    return nullptr;
}

} // namespace

HitTest::HitTest() : m_targets(DrawList::Targets(IsTarget)) {}

Node* HitTest::At(Vec2 point, std::vector<Ref<IPointerFilter>>* passedFilters) const {
    for (auto target = m_targets.rbegin(); target != m_targets.rend(); ++target) {
        Node& node = target->component->node();
        // A flattened node has no true inverse, so it is ruled out before the point is taken into
        // its local space.
        if (!target->state.clip.Contains(point) || node.worldTransform().determinant() == 0 ||
            !node.rect().Contains(node.WorldToLocal(point)))
            continue;
        IPointerFilter* filter = FilterPassingOver(node, point);
        if (!filter)
            return &node;
        // One filter may stand above several targets, so it is added only if the list lacks it.
        if (passedFilters && std::ranges::none_of(*passedFilters, [&](const auto& seen) { return seen == filter; }))
            passedFilters->emplace_back(filter);
    }
    return nullptr;
}
