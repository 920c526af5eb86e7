/*
 * Collects changed nodes and rebuilds the layouts that depend on them. `MarkChanged` fills the
 * queue; `OnLayout` climbs from each entry to its root, leaves out roots that lie below others,
 * and has `Arrange` walk each remaining tree, widths first. `Measure` and `SetLength` do the
 * sizing of fitted nodes on the way.
 */
#include "engine/layout/Layout.h"

#include "engine/core/Collections.h"
#include "engine/layout/ContentFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Scene.h"

namespace {

// Looks at the component's own switch and not at whether the node is active, so `Rebuild` also
// works on inactive trees. A null node, such as the parent of a top node, gives null.
template <class T>
T* Enabled(const Node* node) {
    if (node)
        for (Component* component : node->components())
            if (T* match = component->enabled() ? ComponentCast<T>(component) : nullptr)
                return match;
    return nullptr;
}

/// The highest node whose layout depends on this one; null when none does.
Node* RootOf(Node* node) {
    if (!Enabled<LayoutGroup>(node->parent()))
        return Enabled<LayoutGroup>(node) || Enabled<ContentFitter>(node) ? node : nullptr;
    return RootOf(node->parent());
}

void Arrange(Node& node, int axis) {
    // A group has given its fitted children their size already, and may have had less to give.
    if (auto* fitter = Enabled<ContentFitter>(&node); fitter && fitter->Fits(axis)) {
        const auto* group = Enabled<LayoutGroup>(node.parent());
        if (!group || !LayoutGroup::TakesPart(node))
            Layout::SetLength(node, axis, Layout::Measure(node, axis, true).preferred);
    }
    // Comes after the node's own length is set, because the group shares that out, and before the
    // descent, because the children need theirs.
    if (auto* group = Enabled<LayoutGroup>(&node))
        group->Arrange(axis);
    for (int index = 0; index < node.childCount(); ++index)
        if (Node* child = node.children()[index]; child->activeSelf())
            Arrange(*child, axis);
}

class LayoutQueue : public SceneSystem {
public:
    static LayoutQueue& Current() { return Scene::Current().System<LayoutQueue>(); }

    void Add(Node& node) {
        // Compares with the last entry only, which catches repeated marks in a row; other
        // duplicates merge in the set of roots.
        if (!m_rebuilding && (m_changed.empty() || m_changed.back() != &node))
            m_changed.emplace_back(&node);
    }

    void OnLayout() override {
        if (m_rebuilding || m_changed.empty())
            return;
        OrderedSet<Node*> roots;
        // Takes the list out first, so that later marks go into a fresh one.
        for (Node* node : std::exchange(m_changed, {}))
            if (Node* root = node && node->activeInHierarchy() ? RootOf(node) : nullptr)
                roots.insert(root);
        for (Node* root : roots)
            if (!IsBelowAnother(*root, roots))
                Rebuild(*root);
    }

    // What a rebuild resizes lies below its root and is arranged in the same pass, so it needs no mark.
    void Rebuild(Node& root) {
        // Restores the earlier value afterwards, so a nested rebuild does not clear the flag for
        // the outer one.
        const bool wasRebuilding = std::exchange(m_rebuilding, true);
        RunLogged([&] {
            Arrange(root, 0);
            Arrange(root, 1);
        });
        m_rebuilding = wasRebuilding;
    }

private:
    static bool IsBelowAnother(const Node& node, const OrderedSet<Node*>& roots) {
        return node.parent() && (roots.contains(node.parent()) || IsBelowAnother(*node.parent(), roots));
    }

    std::vector<Ref<Node>> m_changed;
    bool m_rebuilding = false;
};

} // namespace

void Layout::MarkChanged(Node& node) {
    // A node that is not active yet is marked when its layouts are enabled.
    if (node.activeInHierarchy())
        LayoutQueue::Current().Add(node);
}

void Layout::Flush() {
    LayoutQueue::Current().OnLayout();
}

void Layout::Rebuild(Node& node) {
    LayoutQueue::Current().Rebuild(node);
    // The layouts above were not rebuilt, so they get their turn at the next flush.
    MarkChanged(node);
}

LayoutSize Layout::Measure(const Node& node, int axis, bool byContent) {
    const auto* fitter = Enabled<ContentFitter>(&node);
    // A fitter on this axis makes the content count even when the caller did not ask for it.
    auto* source = byContent || (fitter && fitter->Fits(axis)) ? Enabled<ILayoutSource>(&node) : nullptr;
    const float present = node.size()[axis];
    LayoutSize size = source ? source->Measure(axis) : LayoutSize{present, present};
    if (const auto* element = Enabled<LayoutElement>(&node))
        size = element->Applied(size, axis, source != nullptr);
    return size;
}

void Layout::SetLength(Node& node, int axis, float length) {
    Vec2 sizeDelta = node.sizeDelta();
    // Adds the difference, not the length itself: going from 80 to 100 raises the delta by 20,
    // whatever it was.
    sizeDelta[axis] += length - node.size()[axis];
    node.SetSizeDelta(sizeDelta);
}
