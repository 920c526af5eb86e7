#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/render/KeptWalk.h"
#include "engine/scene/Scene.h"

namespace {

using namespace kept_walk;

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
    /// graphics lie wholly that far outside their clip, and it fills `keeping` as it goes when that is given.
    explicit Walk(bool (*isTarget)(const Component&), float margin = -1, size_t expected = 0, Kept* keeping = nullptr)
        : m_isTarget(isTarget), m_margin(margin), m_keeping(keeping) {
        m_items.reserve(expected);
    }

    std::vector<DrawItem> Run() {
        const Node& root = Scene::Current().root();
        Visit(root, {.clip = root.rect()});
        HoldInactive();
        return Sorted();
    }

    /// The same list, from what an earlier walk kept.
    std::vector<DrawItem> Run(Kept& kept) {
        m_kept = &kept;
        VisitKept(0, {.clip = Scene::Current().root().rect()});
        return Sorted();
    }

private:
    std::vector<DrawItem> Sorted() {
        // The items come in the tree's order, and mostly in one sorting layer and order already.
        const auto sorting = [](const DrawItem& item) {
            return std::tuple(item.state.sortingLayer, item.state.sortingOrder, item.treeOrder);
        };
        if (!std::ranges::is_sorted(m_items, {}, sorting))
            std::ranges::sort(m_items, {}, sorting);
        return std::move(m_items);
    }

    void Visit(const Node& node, const DrawState& above) {
        // The frames between push the nodes out of the cache: asked for together, their waits overlap.
        for (const Visual* visual : node.visuals())
            Prefetch(visual, sizeof(Visual));
        for (const Node* child : node.children())
            PrefetchDrawn(*child);
        const uint32_t at = Keep(node);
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
        const std::span<Visual* const> visuals(m_visuals.begin() + std::ptrdiff_t(first), m_visuals.end());
        KeepVisuals(at, visuals);
        const DrawState& state = own ? *own : above;
        if (m_isTarget ? !state.blocksRaycasts : state.alpha <= 0) {
            m_visuals.resize(first);
            return HoldChildren(node, at);
        }

        List(node, state, visuals);
        for (Visual* visual : visuals)
            visual->AffectChildren(*own);
        m_visuals.resize(first);
        VisitChildren(node, state, at);
    }

    void VisitChildren(const Node& node, const DrawState& state, uint32_t at) {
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
            else if (m_keeping)
                Hold(child);
        }
        Close(at);
    }

    /// Holds a branch that is passed over in the list being kept, as it is, without asking its visuals how they draw,
    /// for a later frame in which it comes into view or is switched on.
    void Hold(const Node& node) {
        const uint32_t at = Keep(node);
        const size_t first = m_visuals.size();
        for (Visual* visual : node.visuals())
            if (visual->liveWhenActive())
                m_visuals.push_back(visual);
        KeepVisuals(at, std::span(m_visuals.begin() + std::ptrdiff_t(first), m_visuals.end()));
        m_visuals.resize(first);
        if (node.activeSelf())
            HoldChildren(node, at);
        else
            m_inactive.push_back(at);
    }

    /// Holds the branches of the inactive nodes held, after the rest.
    void HoldInactive() {
        if (!m_keeping)
            return;
        for (size_t i = 0; i < m_inactive.size(); ++i) {
            const uint32_t at = m_inactive[i];
            m_keeping->nodes[at].children = uint32_t(m_keeping->nodes.size());
            for (const Node* child : m_keeping->nodes[at].node->children())
                Hold(*child);
            m_keeping->nodes[at].childrenEnd = uint32_t(m_keeping->nodes.size());
        }
    }

    void HoldChildren(const Node& node, uint32_t at) {
        if (at == Node::NO_DRAW_SLOT)
            return;
        for (const Node* child : node.children())
            Hold(*child);
        Close(at);
    }

    void Close(uint32_t at) {
        if (at != Node::NO_DRAW_SLOT)
            m_keeping->nodes[at].next = m_keeping->nodes[at].childrenEnd = uint32_t(m_keeping->nodes.size());
    }

    /// Holds the node in the list being kept: its place there, if one is being kept.
    uint32_t Keep(const Node& node) {
        if (!m_keeping)
            return Node::NO_DRAW_SLOT;
        const auto at = uint32_t(m_keeping->nodes.size());
        KeptNode& kept = m_keeping->nodes.emplace_back(
            KeptNode{.node = &node, .next = at + 1, .children = at + 1, .childrenEnd = at + 1});
        // The top is never passed over, and nothing asks for its extent.
        if (at > 0) {
            Kept::Note(kept);
            node.KeepDrawSlot(at);
        }
        return at;
    }

    void KeepVisuals(uint32_t at, std::span<Visual* const> visuals) {
        if (at == Node::NO_DRAW_SLOT)
            return;
        m_keeping->nodes[at].firstVisual = uint32_t(m_keeping->visuals.size());
        m_keeping->nodes[at].visualCount = uint32_t(visuals.size());
        for (Visual* visual : visuals)
            m_keeping->visuals.push_back({visual, visual->isGraphic()});
    }

    void VisitKept(uint32_t at, const DrawState& above) {
        const KeptNode& kept = m_kept->nodes[at];
        const std::span<const KeptVisual> visuals(m_kept->visuals.data() + kept.firstVisual, kept.visualCount);
        std::optional<DrawState> own;
        if (!visuals.empty())
            own = above;
        for (const KeptVisual& visual : visuals)
            if (!visual.graphic)
                visual.visual->Affect(*own);
        const DrawState& state = own ? *own : above;
        if (state.alpha <= 0)
            return;
        for (const KeptVisual& visual : visuals)
            if (visual.graphic)
                m_items.push_back({visual.visual, state, m_items.size()});
        for (const KeptVisual& visual : visuals)
            if (!visual.graphic)
                visual.visual->AffectChildren(*own);
        for (uint32_t child = kept.firstActive; child != NONE; child = m_kept->nodes[child].nextActive)
            if (const KeptNode& held = m_kept->nodes[child]; Reaches(held.extent, held.world, state))
                VisitKept(child, state);
    }

    bool Reaches(const Node& node, const DrawState& state) const {
        if (m_margin < 0)
            return true;
        const Rect& extent = BranchExtent(node);
        return !extent.empty() && Reaches(extent, node.worldTransform(), state);
    }

    bool Reaches(const Rect& extent, const Affine& world, const DrawState& state) const {
        if (extent.empty())
            return false;
        const Rect bounds = (state.nudge * world).Bounds(extent);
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
    /// The list being made as the tree is walked, if any.
    Kept* m_keeping;
    /// The list being walked in place of the tree.
    Kept* m_kept = nullptr;
    /// The places of the inactive nodes held whose children are not held yet.
    std::vector<uint32_t> m_inactive;
    /// The active visuals of the nodes on the way down to the one visited, each node's after those above it.
    std::vector<Visual*> m_visuals;
    std::vector<DrawItem> m_items;
};

} // namespace

std::vector<DrawItem> DrawList::Graphics() {
    return Walk(nullptr).Run();
}

std::vector<DrawItem> DrawList::GraphicsInView(float margin, size_t expected) {
    Kept& kept = Kept::Current();
    const Node& root = Scene::Current().root();
    Node::TakeStaleKept(kept.stale);
    if (kept.root == &root && kept.shape == Node::shapeVersion() && kept.margin == margin) {
        kept.Refresh();
        return Walk(nullptr, margin, expected).Run(kept);
    }
    // Should a visual throw on the way, the next frame makes the list again.
    kept.root = nullptr;
    kept.nodes.clear();
    kept.visuals.clear();
    const uint64_t shape = Node::shapeVersion();
    std::vector<DrawItem> items = Walk(nullptr, margin, expected, &kept).Run();
    for (uint32_t slot = 0; slot < kept.nodes.size(); ++slot)
        kept.Link(slot);
    kept.root = &root;
    kept.shape = shape;
    kept.margin = margin;
    return items;
}

std::vector<DrawItem> DrawList::Targets(bool (*isTarget)(const Component&)) {
    return Walk(isTarget).Run();
}
