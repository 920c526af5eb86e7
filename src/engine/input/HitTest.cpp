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

} // namespace

HitTest::HitTest() : m_targets(DrawList::Targets(IsTarget)) {}

Node* HitTest::At(Vec2 point) const {
    for (auto target = m_targets.rbegin(); target != m_targets.rend(); ++target) {
        Node& node = target->component->node();
        if (target->state.clip.Contains(point) && node.worldTransform().determinant() != 0 &&
            node.rect().Contains(node.WorldToLocal(point)))
            return &node;
    }
    return nullptr;
}
