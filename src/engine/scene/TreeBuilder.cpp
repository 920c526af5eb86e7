/*
 * Makes a tree of nodes from a blueprint or from a live node, held by `m_root` outside the scene,
 * and hands it over in `Launch`. The constructors work in two passes: first the nodes and
 * components, then their fields, because a field may refer to a part of the tree that is made
 * later. If either pass throws, `m_root` still owns what was built and frees it.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/core/Collections.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

TreeBuilder::TreeBuilder(const Blueprint& blueprint, Assets& assets) {
    Build(blueprint, nullptr);
    Bind(blueprint, *m_root, assets, Trail{nullptr, blueprint.name});
}

TreeBuilder::TreeBuilder(const Node& original) {
    Copy(original, nullptr);
    // `Copy` fills both lists in step, so index i pairs a component with its original. The
    // `dynamic_cast` to void gives the address of the whole object, whatever base the pointer has.
    for (size_t i = 0; i < m_components.size(); ++i)
        CopyRecord(m_originals[i]->typeInfo(), dynamic_cast<const void*>(m_originals[i]),
                   dynamic_cast<void*>(m_components[i]));
}

// Call it once: it takes the tree out of `m_root`. The whole tree has its place and its active
// state before the first `Create`, and `Create` has run for the whole tree before the first
// `RefreshLive`, so a component that wakes finds its neighbours created.
Node& TreeBuilder::Launch(Node* parent) {
    Node& root = *m_root.release();
    root.Attach(parent ? *parent : Scene::Current().root());
    root.RefreshActive();
    for (Component* component : m_components)
        component->Create();
    // Those of inactive branches stay asleep, but drawing holds their visuals already for when they are switched on.
    for (Component* component : m_components)
        if (!component->m_node->activeInHierarchy())
            component->RefreshLive();
    for (Component* component : root.ComponentsBelow(Include::ActiveOnly))
        component->RefreshLive();
    // The parent may have been dying already, or the calls above may have doomed it; the new
    // branch must not outlive it.
    if (root.m_parent && root.m_parent->m_dying)
        root.Destroy();
    if (root.m_parent)
        root.m_parent->Notify(&Component::OnChildrenChanged);
    return root;
}

std::unique_ptr<Node> TreeBuilder::NewNode(const std::string& name, bool active, const Node::Placement& placement) {
    std::unique_ptr<Node> node(new Node(name));
    // Written straight to the field, as nothing is in the scene yet that would have to react;
    // `RefreshActive` in `Launch` catches up.
    node->m_activeSelf = active;
    node->SetPlacement(placement);
    return node;
}

Node& TreeBuilder::Place(std::unique_ptr<Node> node, Node* parent) {
    // Taken first, because `node` is empty after either branch: a child goes to its parent, the
    // root to `m_root`.
    Node& placed = *node;
    if (parent)
        node.release()->Attach(*parent);
    else
        m_root = std::move(node);
    return placed;
}

Component& TreeBuilder::AddComponent(Node& node, const TypeInfo& type, bool enabled) {
    if (!type.create)
        throw JsonError(fmt::format("node {}: {} is abstract", node.name(), type.name));
    // The new component must come last in the node's list: the next line picks it up from there,
    // and `Bind` matches plans to components by position.
    node.Adopt(std::unique_ptr<Component>(static_cast<Component*>(type.create())));
    Component& component = *m_components.emplace_back(node.m_components.back());
    component.m_enabled = enabled;
    return component;
}

// Children come before the node's own components, which gives `m_components` its order: for a root
// A with a child B, B's components and then A's.
void TreeBuilder::Build(const Blueprint& blueprint, Node* parent) {
    Node& node = Place(NewNode(blueprint.name, blueprint.active, blueprint.placement), parent);
    node.m_children.reserve(blueprint.children.size());
    for (const Blueprint& child : blueprint.children)
        Build(child, &node);
    node.m_components.reserve(blueprint.components.size());
    for (const auto& plan : blueprint.components)
        AddComponent(node, *plan.type, plan.enabled);
}

std::string TreeBuilder::Trail::Path() const {
    // For a node Title in Panel in Menu this gives "Menu/Panel/Title".
    return above ? above->Path() + "/" + name : name;
}

// Relies on `Build` having kept the blueprint's order, so that entry i of the plan is entry i of
// the node. The trail is a chain of the callers' temporaries and is valid only during the
// recursion.
void TreeBuilder::Bind(const Blueprint& blueprint, Node& node, Assets& assets, const Trail& trail) {
    ViewBinder binder(node, assets);
    JsonReader reader{.rejectUnknown = true, .assignBlanks = true, .binder = &binder};
    for (size_t i = 0; i < blueprint.components.size(); ++i) {
        const auto& plan = blueprint.components[i];
        try {
            reader.ReadRecord(plan.fields, *plan.type, dynamic_cast<void*>(node.m_components[i]));
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("node {}, {}: {}", trail.Path(), plan.type->name, error.what()));
        }
    }
    for (size_t i = 0; i < blueprint.children.size(); ++i)
        Bind(blueprint.children[i], *node.m_children[i], assets, Trail{&trail, blueprint.children[i].name});
}

void TreeBuilder::Copy(const Node& original, Node* parent) {
    Node& node = Place(NewNode(original.name(), original.activeSelf(), original.placement()), parent);
    m_copies[&original] = &node;
    node.m_children.reserve(original.children().size());
    for (const Node* child : original.children())
        Copy(*child, &node);
    node.m_components.reserve(original.components().size());
    for (const Component* component : original.components()) {
        m_copies[component] = &AddComponent(node, component->typeInfo(), component->enabled());
        m_originals.push_back(component);
    }
}

// A part of the original gives its twin in the copy. Anything else, null included, comes back as
// it is, so a reference that leads outside keeps its target.
Tracked* TreeBuilder::Map(Tracked* original) const {
    return ValueOr(m_copies, original, original);
}
