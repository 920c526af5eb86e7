/*
 * Keeps the tree of nodes: who is whose child, which nodes are active, and which components sit on
 * them. Changes to the tree follow one pattern: the links and flags are put right first, then
 * components are told, because their handlers may read or change the tree again. Destruction marks
 * the branch, tells its components, detaches it, expires the refs and hands the memory to the
 * scene. A shape version and a list of stale nodes, shared by all nodes, tell the kept drawing
 * walk what to read again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/Scene.h"

namespace {

int nodeCount = 0;
uint64_t shapeCount = 0;
/// The nodes of a kept walk that went stale since it last looked.
std::vector<const Node*> staleKept;
/// More than this many between two walks, and the kept walk is made again.
constexpr size_t MOST_STALE_KEPT = 1 << 14;

} // namespace

Node::Node(std::string name) : m_name(std::move(name)) {
    ++nodeCount;
}

// A node owns its components and children. It does not take itself out of its parent's list, so it
// has to be detached before it is deleted.
Node::~Node() {
    for (Component* component : m_components)
        delete component;
    for (Node* child : m_children)
        delete child;
    --nodeCount;
    ShapeChanged();
}

int Node::liveCount() {
    return nodeCount;
}

uint64_t Node::shapeVersion() {
    return shapeCount;
}

void Node::ShapeChanged() {
    ++shapeCount;
}

void Node::NoteStaleKept() const {
    // A node without a slot is in no kept walk, so there is nothing to read again.
    if (m_drawSlot == NO_DRAW_SLOT)
        return;
    if (staleKept.size() < MOST_STALE_KEPT)
        return staleKept.push_back(this);
    // The list may be dropped only together with a new shape version, which has the whole walk
    // made again; otherwise the dropped nodes would stay stale.
    staleKept.clear();
    ShapeChanged();
}

void Node::TakeStaleKept(std::vector<const Node*>& into) {
    into.clear();
    // Swapping hands the caller's emptied vector back for the next notes, so both keep their
    // memory.
    std::swap(into, staleKept);
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.Attach(parent ? *parent : Scene::Current().root());
    // Must follow `Attach`, since a node is active only under an active parent.
    node.RefreshActive();
    node.m_parent->Notify(&Component::OnChildrenChanged);
    return node;
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    if (active == m_activeSelf)
        return;
    m_activeSelf = active;
    // A kept walk holds inactive branches too, passing over them while they are: it need only read this node again.
    NoteStaleKept();
    if (m_parent)
        m_parent->BranchChanged();
    RefreshActive();
    if (m_parent)
        m_parent->Notify(&Component::OnChildrenChanged);
}

// The whole branch learns its state before any handler runs, since handlers look at their neighbours.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // A handler may change the tree while this loop runs. Each component is judged by its state at
    // its own turn, and a destroyed one keeps its memory to the end of the frame.
    for (Component* component : affected) {
        if (!component->node().m_activeInHierarchy)
            component->StopAllRoutines();
        component->RefreshLive();
    }
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_activeInHierarchy;
    // The state of the nodes below follows from this one, so an unchanged node ends the search: a
    // child that is switched off itself stays inactive when its parent is switched on, and its
    // branch is left out.
    if (active == m_activeInHierarchy)
        return;
    m_activeInHierarchy = active;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (Node* child : m_children)
        child->SpreadActive(affected);
}

void Node::Destroy() {
    if (m_dying)
        return;
    MarkDying();
    RefreshActive();
    // The list was made before the first handler ran. A branch that an `OnDestroy` has since moved
    // elsewhere with `SetParent` is no longer dying, and is passed over.
    for (Component* component : ComponentsBelow(Include::Inactive))
        if (component->node().m_dying)
            component->NotifyDestroy();

    // A handler may have destroyed an ancestor meanwhile; detaching keeps this branch from being freed twice.
    Node* oldParent = m_parent;
    Detach();
    // Refs expire only now, so that the handlers above could still use them.
    ExpireTree();
    Scene::Current().Bury(std::unique_ptr<Tracked>(this));
    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
}

void Node::MarkDying() {
    m_dying = true;
    for (Node* child : m_children)
        child->MarkDying();
}

void Node::ExpireTree() {
    // Marked again, as handlers may have added to the branch since `MarkDying`.
    m_dying = true;
    for (Component* component : m_components) {
        component->m_dying = true;
        component->Expire();
    }
    for (Node* child : m_children)
        child->ExpireTree();
    Expire();
}

void Node::DestroyAfter(double seconds) {
    Scene::Current().DestroyLater(*this, seconds);
}

void Node::KeepOnReload() {
    SetParent(nullptr);
    m_keptOnReload = true;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& newParent = parent ? *parent : Scene::Current().root();
    if (&newParent == m_parent)
        return;
    if (m_dying) {
        // An `OnDestroy` may save a branch below it, such as a pooled one, whose own components have not been told.
        const bool told = std::ranges::any_of(ComponentsBelow(Include::Inactive), &Component::m_dying);
        // A parent that is not dying means that this node is itself the one being destroyed, which
        // cannot be saved.
        if (!alive() || !m_parent->m_dying || newParent.m_dying || told)
            return;
        for (std::vector<Node*> saved{this}; !saved.empty();) {
            Node* node = saved.back();
            saved.pop_back();
            node->m_dying = false;
            saved.insert(saved.end(), node->m_children.begin(), node->m_children.end());
        }
    }
    // A node counts as within itself, so this refuses both the node and its own descendants as
    // parents; either would close the tree into a ring.
    if (newParent.IsWithin(*this) || newParent.m_dying) {
        Log::Error("Cannot put {} under {}.", path(), newParent.path());
        return;
    }

    // Taken before `Detach`, while the old parent still has its say in the transform.
    const Affine world = worldTransform();
    const Vec2 oldSize = m_size;
    Node* oldParent = m_parent;
    Detach();
    Attach(newParent);
    if (keep == Keep::World) {
        const Affine local = newParent.worldTransform().Inverse() * world;
        // A negative determinant means that the branch is mirrored, which lengths alone cannot
        // show. With local axes (-2, 0) and (0, 3) it is -6, so `across` becomes (2, 0), the scale
        // (-2, 3) and the rotation 0. Without the sign the result would be (2, 3) turned by 180
        // degrees, which flips y instead.
        const float mirror = local.determinant() < 0 ? -1 : 1;
        const Vec2 across = local.xAxis * mirror;
        // `Attach` has fitted the size to the new parent, so the old one is set again.
        SetSize(oldSize);
        SetScale({across.length() * mirror, local.yAxis.length()});
        SetRotation(std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>);
        SetLocalPosition(local.origin);
    }

    RefreshActive();
    // The list is a copy, so a handler may move nodes without upsetting the loop.
    for (Component* component : ComponentsBelow(Include::Inactive))
        if (component->m_created && !component->m_dying)
            RunLogged([&] { component->OnParentChanged(); });
    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
}

// Only links the node and refreshes its size and transform. Spreading the active state and telling
// the parent's components are left to the caller.
void Node::Attach(Node& parent) {
    m_parent = &parent;
    parent.m_children.push_back(this);
    ShapeChanged();
    InvalidateTransform();
    RefreshSize();
}

void Node::Detach() {
    if (m_parent) {
        m_parent->BranchChanged();
        std::erase(std::exchange(m_parent, nullptr)->m_children, this);
        ShapeChanged();
    }
}

int Node::siblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    // The index is the place the node ends up in. Moving A to 2 in A B C D first leaves B C D,
    // then gives B C A D. The upper limit keeps the insertion within the shortened list.
    index = std::clamp(index, 0, m_parent->childCount() - 1);
    auto& siblings = m_parent->m_children;
    if (siblings[index] == this)
        return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    ShapeChanged();
    m_parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

// Each part of the path is looked for among direct children only, and the first child of that name
// is final, even if a later one of the same name holds the rest.
Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : m_children)
        if (child->m_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    // Breadth first, so that the nearest is found. Binding a template searches thousands of times, so the queue keeps
    // its memory from one search to the next.
    thread_local std::vector<Node*> queue;
    // All searches of a thread share this queue, so nothing in the loop may start another one.
    queue.assign(m_children.begin(), m_children.end());
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->m_name == name)
            return node;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    Adopt(std::move(owned));
    // On a dying node the component is marked before `Create`, which then returns without calling
    // `OnCreate`; it is freed along with the node.
    if (m_dying) {
        component.m_dying = true;
        component.Expire();
    }
    component.Create();
    component.RefreshLive();
    return component;
}

void Node::Adopt(std::unique_ptr<Component> component) {
    component->m_node = this;
    if (Visual* visual = component->AsVisual()) {
        m_visuals.push_back(visual);
        ShapeChanged();
        BranchChanged();
    }
    m_components.push_back(component.release());
}

void Node::Release(Component& component) {
    std::erase(m_components, &component);
    // For a component that is no visual this looks for null, which `Adopt` never puts in the list,
    // so nothing is erased.
    if (std::erase(m_visuals, component.AsVisual()) > 0) {
        ShapeChanged();
        BranchChanged();
    }
    // Not deleted at once, because the component's own `Destroy` is still running when it calls
    // this.
    Scene::Current().Bury(std::unique_ptr<Tracked>(&component));
}

std::vector<Component*> Node::ComponentsBelow(Include include) const {
    std::vector<Component*> found;
    CollectComponents(include, found);
    return found;
}

// Components of a parent come before those of its children. The active flag is checked for
// children only, so the node that the search starts from always counts.
void Node::CollectComponents(Include include, std::vector<Component*>& found) const {
    found.insert(found.end(), m_components.begin(), m_components.end());
    for (const Node* child : m_children)
        if (child->m_activeSelf || include == Include::Inactive)
            child->CollectComponents(include, found);
}

void Node::Notify(void (Component::*callback)()) {
    // Goes by index and reads the size anew each time, since a callback may add components and
    // move the list in memory. It stops as soon as a callback destroys the node.
    for (size_t i = 0; i < m_components.size() && !m_dying; ++i)
        if (Component* component = m_components[i]; component->m_created)
            RunLogged([&] { (component->*callback)(); });
}
