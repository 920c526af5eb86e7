#include "engine/render/DrawList.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/scene/Scene.h"
#include "engine/widgets/Mask.h"

namespace {

Rect Union(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

/// What a branch may cover, in its node's own space: its visuals' reaches and those of its active children, kept on
/// the node until something in the branch changes.
const Rect& BranchExtent(const Node& node) {
    if (node.branchExtentKept())
        return node.branchExtent();
    Rect extent;
    for (const Visual* visual : node.visuals())
        extent = Union(extent, visual->Reach());
    for (const Node* child : node.children())
        if (child->activeSelf())
            if (const Rect& below = BranchExtent(*child); !below.empty())
                extent = Union(extent, child->localTransform().Bounds(below));
    node.KeepBranchExtent(extent);
    return node.branchExtent();
}

/// Asks the processor ahead for the lines of an object.
void Prefetch(const void* object, size_t bytes) {
    const auto* first = static_cast<const char*>(object);
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(first + at);
    __builtin_prefetch(first + bytes - 1);
}

/// What the walk reads of a node: its lists, its flags, its branch's extent and its transform, which the node keeps
/// together, from its list of children to the transform after the extent.
void PrefetchDrawn(const Node& node) {
    const auto* first = reinterpret_cast<const char*>(&node.children());
    const auto* last = reinterpret_cast<const char*>(&node.branchExtent() + 1) + sizeof(Affine);
    Prefetch(std::min(first, last), std::min(size_t(std::max(first, last) - std::min(first, last)), sizeof(Node)));
}

/// The first lines of a node's lists of children and visuals.
void PrefetchLists(const Node& node) {
    if (!node.children().empty())
        __builtin_prefetch(node.children().data());
    if (!node.visuals().empty())
        __builtin_prefetch(node.visuals().data());
}

class Walk {
public:
    /// Lists graphics when `isTarget` is null. Given a `margin` of zero or more, it leaves out the branches whose
    /// graphics lie wholly that far outside their clip.
    explicit Walk(bool (*isTarget)(const Component&), float margin = -1, size_t expected = 0)
        : m_isTarget(isTarget), m_margin(margin) {
        m_items.reserve(expected);
    }

    std::vector<DrawItem> Run() {
        const Node& root = Scene::Current().root();
        Visit(root, {.clip = root.rect()});
        // The items come in the tree's order, and mostly in one sorting layer and order already.
        const auto sorting = [](const DrawItem& item) {
            return std::tuple(item.state.sortingLayer, item.state.sortingOrder, item.treeOrder);
        };
        if (!std::ranges::is_sorted(m_items, {}, sorting))
            std::ranges::sort(m_items, {}, sorting);
        return std::move(m_items);
    }

private:
    void Visit(const Node& node, const DrawState& above) {
        // The frames between push the nodes out of the cache: asked for together, their waits overlap.
        for (const Visual* visual : node.visuals())
            Prefetch(visual, sizeof(Visual));
        for (const Node* child : node.children())
            PrefetchDrawn(*child);
        // A node without visuals draws as the one above it; only one with visuals needs a state of its own.
        std::optional<DrawState> own;
        const size_t first = m_visuals.size();
        for (Visual* visual : node.visuals())
            if (visual->activeAndEnabled()) {
                if (!own)
                    own = above;
                visual->Affect(*own);
                m_visuals.push_back(visual);
            }
        const DrawState& state = own ? *own : above;
        if (m_isTarget ? !state.blocksRaycasts : state.alpha <= 0) {
            m_visuals.resize(first);
            return;
        }

        const std::span<Visual* const> visuals(m_visuals.begin() + std::ptrdiff_t(first), m_visuals.end());
        List(node, state, visuals);
        for (Visual* visual : visuals)
            visual->AffectChildren(*own);
        m_visuals.resize(first);
        const std::vector<Node*>& children = node.children();
        for (size_t i = 0; i < children.size(); ++i) {
            // Two children on, the lists are asked for; one on, the visuals that its list names.
            if (i + 2 < children.size())
                PrefetchLists(*children[i + 2]);
            if (i + 1 < children.size())
                for (const Visual* visual : children[i + 1]->visuals())
                    Prefetch(visual, sizeof(Visual));
            if (const Node& child = *children[i]; child.activeSelf() && Reaches(child, state))
                Visit(child, state);
        }
    }

    bool Reaches(const Node& node, const DrawState& state) const {
        if (m_margin < 0)
            return true;
        const Rect& extent = BranchExtent(node);
        if (extent.empty())
            return false;
        const Rect bounds = (state.nudge * node.worldTransform()).Bounds(extent);
        const Rect wider{bounds.x - m_margin, bounds.y - m_margin, bounds.width + 2 * m_margin,
                         bounds.height + 2 * m_margin};
        return !wider.finite() || wider.Overlaps(state.clip);
    }

    void List(const Node& node, const DrawState& state, std::span<Visual* const> visuals) {
        if (m_isTarget) {
            for (Component* component : node.components())
                if (component->activeAndEnabled() && m_isTarget(*component))
                    m_items.push_back({component, state, m_items.size()});
        } else {
            for (Visual* visual : visuals)
                if (visual->isGraphic())
                    m_items.push_back({visual, state, m_items.size()});
        }
    }

    bool (*m_isTarget)(const Component&);
    float m_margin;
    /// The active visuals of the nodes on the way down to the one visited, each node's after those above it.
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

std::vector<DrawItem> DrawList::GraphicsInView(float margin, size_t expected) {
    return Walk(nullptr, margin, expected).Run();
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
