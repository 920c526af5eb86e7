#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// What a node keeps when it gets another parent.
enum class Keep { Local, World };

enum class Include { ActiveOnly, Inactive };

/// A named rectangle in the scene's tree, with components. The scene owns it.
///
/// Its rectangle hangs between two anchors, which are fractions of the parent's rectangle. Its size is the distance
/// between them plus `sizeDelta`; its pivot lies `position` away from the same fraction of the way between them. The
/// pivot is the origin of the node's own space, about which it is scaled and turned.
class Node final : public Tracked {
public:
    /// A new, active node; at the top of the scene when `parent` is null.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// The number of nodes in memory.
    static int liveCount();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string path() const;

    // Life

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Takes the node and all below it out of the scene. Refs to them are null at once; their memory lasts to the end
    /// of the frame, so a handler may destroy its own node and go on reading its fields.
    void Destroy();
    void DestroyAtEndOfFrame() { DestroyAfter(0); }
    /// In scaled seconds.
    void DestroyAfter(double seconds);
    /// Moves the node to the top of the scene, where a reload spares it.
    void KeepOnReload();

    // Tree

    /// Null at the top of the scene.
    Node* parent() const { return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr; }
    /// Makes this the last child.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Node*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// A direct child by its name, or a deeper one by "Child/Grandchild".
    Node* FindChild(std::string_view path) const;
    /// The nearest node of that name at any depth below this one.
    Node* FindDescendant(std::string_view name) const;

    // Components. T may be a class, a base or an interface.

    const std::vector<Component*>& components() const { return m_components; }
    /// Those of the components that have a say in drawing, in the same order. Drawing walks these in each frame, so
    /// that it does not touch the others.
    const std::vector<Visual*>& visuals() const { return m_visuals; }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    T* GetComponent() const {
        for (Component* component : m_components)
            if (T* match = ComponentCast<T>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* component : m_components)
            if (T* match = ComponentCast<T>(component))
                found.push_back(match);
        return found;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !m_parent ? match : m_parent->GetComponentInParents<T>();
    }
    /// On this node or below it, depth first. `ActiveOnly` leaves out the branches that are switched off.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        T* match = GetComponent<T>();
        for (auto child = m_children.begin(); !match && child != m_children.end(); ++child)
            if ((*child)->m_activeSelf || include == Include::Inactive)
                match = (*child)->GetComponentInChildren<T>(include);
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        CollectMatches(include, found);
        return found;
    }

    // Rectangle

    Vec2 anchorMin() const { return m_placement.anchorMin; }
    Vec2 anchorMax() const { return m_placement.anchorMax; }
    Vec2 pivot() const { return m_placement.pivot; }
    /// The anchored position.
    Vec2 position() const { return m_placement.position; }
    Vec2 sizeDelta() const { return m_placement.sizeDelta; }
    Vec2 scale() const { return m_placement.scale; }
    /// Degrees, counter-clockwise.
    float rotation() const { return m_placement.rotation; }
    Vec2 size() const { return m_size; }
    /// In the node's own space.
    Rect rect() const { return {-pivot().x * m_size.x, -pivot().y * m_size.y, m_size.x, m_size.y}; }
    /// From the lower anchor to the bottom left corner.
    Vec2 offsetMin() const { return position() - sizeDelta() * pivot(); }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    /// Sets `sizeDelta` so that the size comes out as given.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSize()); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    void SetRotation(float degrees);

    /// All that places a node inside its parent.
    struct Placement {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 position;
        Vec2 sizeDelta{100, 100};
        Vec2 scale{1, 1};
        float rotation = 0;

        bool operator==(const Placement&) const = default;
    };
    const Placement& placement() const { return m_placement; }
    void SetPlacement(const Placement& placement);

    // Spaces. World space is the screen's: canvas units from its bottom left corner.

    /// The pivot in the parent's own space.
    Vec2 localPosition() const { return AnchorPoint() + position(); }
    void SetLocalPosition(Vec2 local) { SetPosition(local - AnchorPoint()); }
    Vec2 worldPosition() const { return worldTransform().origin; }
    void SetWorldPosition(Vec2 world);
    /// From the node's own space.
    const Affine& worldTransform() const;
    Vec2 LocalToWorld(Vec2 local) const { return worldTransform().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return worldTransform().Inverse().Apply(world); }
    Rect worldBounds() const { return worldTransform().Bounds(rect()); }
    /// From the node's own space to its parent's.
    Affine localTransform() const { return Affine::From(localPosition(), rotation(), scale()); }

    // Drawing

    /// Drawing keeps here what the graphics of the branch may cover, in the node's own space, until anything in the
    /// branch moves, is resized, comes, goes, is switched on or off, or gains or loses a visual.
    bool branchExtentKept() const { return !m_extentStale; }
    const Rect& branchExtent() const { return m_branchExtent; }
    void KeepBranchExtent(const Rect& extent) const {
        m_branchExtent = extent;
        m_extentStale = false;
    }
    /// Drops what drawing kept for this branch and for those above it. A visual whose reach changes otherwise than
    /// with its node's rectangle calls this.
    void BranchChanged();

    /// Counts the changes that a walk kept from an earlier frame cannot follow: a node that comes, goes or moves among
    /// its siblings, and a visual that comes, goes or is switched on or off (`Component::liveWhenActive`).
    static uint64_t shapeVersion();
    /// A kept walk holds this node at `slot`; from now on the node is listed by `TakeStaleKept` whenever its world
    /// transform or its branch's extent goes stale, or it is switched on or off.
    void KeepDrawSlot(uint32_t slot) const { m_drawSlot = slot; }
    uint32_t drawSlot() const { return m_drawSlot; }
    static constexpr uint32_t NO_DRAW_SLOT = ~0u;
    /// The nodes held by a kept walk whose world transform or extent went stale since the last call, into `into`,
    /// which is emptied first. Should so many pile up between walks that listing them is worth no more than a new
    /// walk, they are dropped and the shape's count goes up instead.
    static void TakeStaleKept(std::vector<const Node*>& into);

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    explicit Node(std::string name);

    void Attach(Node& parent);
    void Detach();
    void Adopt(std::unique_ptr<Component> component);
    void Release(Component& component);
    std::vector<Component*> ComponentsBelow(Include include) const;
    /// Those that are T, in the order of `ComponentsBelow`.
    template <class T>
    void CollectMatches(Include include, std::vector<T*>& found) const {
        for (Component* component : m_components)
            if (T* match = ComponentCast<T>(component))
                found.push_back(match);
        for (const Node* child : m_children)
            if (child->m_activeSelf || include == Include::Inactive)
                child->CollectMatches(include, found);
    }
    void CollectComponents(Include include, std::vector<Component*>& found) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkDying();
    void ExpireTree();
    void Notify(void (Component::*callback)());

    Vec2 AnchoredSize() const;
    Vec2 AnchorPoint() const;
    void RefreshSize();
    void InvalidateTransform();
    void InvalidateWorld();
    static void ShapeChanged();
    void NoteStaleKept() const;

    // What drawing reads of every node in each frame comes first, together.
    // Owned. They are plain pointers so that callers can walk the lists as they are.
    std::vector<Node*> m_children;
    std::vector<Visual*> m_visuals;
    bool m_activeSelf = true;
    mutable bool m_worldStale = true;
    /// Below a node whose extent is kept, every active node's extent is kept too.
    mutable bool m_extentStale = true;
    mutable Rect m_branchExtent;
    mutable Affine m_world;
    mutable uint32_t m_drawSlot = NO_DRAW_SLOT;

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Component*> m_components;
    Placement m_placement;
    Vec2 m_size = m_placement.sizeDelta;

    bool m_activeInHierarchy = false;
    bool m_dying = false;
    bool m_keptOnReload = false;
    bool m_isSceneRoot = false;
};
