#include "engine/render/DrawList.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Mask.h"

namespace {

class Walk {
public:
    /// Lists graphics when `isTarget` is null.
    explicit Walk(bool (*isTarget)(const Component&)) : m_isTarget(isTarget) {}

    std::vector<DrawItem> Run() {
        const Node& root = Scene::Current().root();
        Visit(root, {.clip = root.rect()});
        std::ranges::sort(m_items, {}, [](const DrawItem& item) {
            return std::tuple(item.state.sortingLayer, item.state.sortingOrder, item.treeOrder);
        });
        return std::move(m_items);
    }

private:
    void Visit(const Node& node, DrawState state) {
        m_visuals.clear();
        for (Visual* visual : node.visuals())
            if (visual->activeAndEnabled()) {
                visual->Affect(state);
                m_visuals.push_back(visual);
            }
        if (m_isTarget ? !state.blocksRaycasts : state.alpha <= 0)
            return;

        List(node, state);
        for (Visual* visual : m_visuals)
            visual->AffectChildren(state);
        for (const Node* child : node.children())
            if (child->activeSelf())
                Visit(*child, state);
    }

    void List(const Node& node, const DrawState& state) {
        if (m_isTarget) {
            for (Component* component : node.components())
                if (component->activeAndEnabled() && m_isTarget(*component))
                    m_items.push_back({component, state, m_items.size()});
        } else {
            for (Visual* visual : m_visuals)
                if (visual->isGraphic())
                    m_items.push_back({visual, state, m_items.size()});
        }
    }

    bool (*m_isTarget)(const Component&);
    std::vector<Visual*> m_visuals;
    std::vector<DrawItem> m_items;
};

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

} // namespace

std::vector<DrawItem> DrawList::Graphics() {
    return Walk(nullptr).Run();
}

std::vector<DrawItem> DrawList::Targets(bool (*isTarget)(const Component&)) {
    return Walk(isTarget).Run();
}

namespace {

void Extend(const Node& node, const Affine& fromWorld, bool (*leaveOut)(const Node&), Rect& extent) {
    if (!node.activeSelf())
        return;
    bool masks = false;
    bool draws = false;
    for (Visual* visual : node.visuals()) {
        masks = masks || visual->As<Mask>();
        draws = draws || (visual->enabled() && visual->isGraphic());
    }
    if (draws || masks) {
        const Rect bounds = (fromWorld * node.worldTransform()).Bounds(node.rect());
        extent = extent.empty() ? bounds
                                : Rect::FromCorners({std::min(extent.x, bounds.x), std::min(extent.y, bounds.y)},
                                                    {std::max(extent.max().x, bounds.max().x),
                                                     std::max(extent.max().y, bounds.max().y)});
    }
    if (!masks)
        for (const Node* child : node.children())
            if (!leaveOut || !leaveOut(*child))
                Extend(*child, fromWorld, leaveOut, extent);
}

} // namespace

Rect DrawList::Extent(const Node& node, bool (*leaveOut)(const Node&)) {
    Rect extent;
    if (node.activeInHierarchy())
        Extend(node, node.worldTransform().Inverse(), leaveOut, extent);
    return extent;
}

Rect DrawList::VisibleBounds(const Node& node) {
    const DrawState state = StateOf(node, false);
    return node.activeInHierarchy() && state.alpha > 0 ? node.worldBounds().Intersection(state.clip) : Rect{};
}
