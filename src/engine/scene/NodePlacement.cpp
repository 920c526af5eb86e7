// Where a node lies: its rectangle inside the parent, and its transform to the world.
#include "engine/scene/Node.h"

void Node::SetPlacement(const Placement& placement) {
    if (placement == m_placement)
        return;
    m_placement = placement;
    BranchChanged();
    InvalidateTransform();
    RefreshSize();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Placement changed = m_placement;
    changed.anchorMin = min;
    changed.anchorMax = max;
    SetPlacement(changed);
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(m_placement.pivot, pivot) != pivot) {
        BranchChanged();
        InvalidateTransform();
    }
}

void Node::SetPosition(Vec2 position) {
    if (std::exchange(m_placement.position, position) != position)
        InvalidateTransform();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    m_placement.sizeDelta = sizeDelta;
    RefreshSize();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetPosition(min + (max - min) * pivot());
    SetSizeDelta(max - min);
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(m_placement.scale, scale) != scale)
        InvalidateTransform();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(m_placement.rotation, degrees) != degrees)
        InvalidateTransform();
}

void Node::SetWorldPosition(Vec2 world) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(world) : world);
}

const Affine& Node::worldTransform() const {
    if (m_worldStale) {
        const Affine local = localTransform();
        m_world = m_parent ? m_parent->worldTransform() * local : local;
        m_worldStale = false;
    }
    return m_world;
}

Vec2 Node::AnchoredSize() const {
    return m_parent ? m_parent->m_size * (anchorMax() - anchorMin()) : Vec2{};
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent)
        return {};
    const Vec2 fraction = anchorMin() + (anchorMax() - anchorMin()) * pivot();
    return (fraction - m_parent->pivot()) * m_parent->m_size;
}

void Node::RefreshSize() {
    const Vec2 size = AnchoredSize() + sizeDelta();
    if (size == m_size)
        return;
    m_size = size;
    BranchChanged();
    InvalidateTransform();
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshSize();
    Notify(&Component::OnSizeChanged);
}

// A node that moves inside its parent changes what the parent's branch covers; its own, in its own space, stays.
void Node::InvalidateTransform() {
    if (m_parent)
        m_parent->BranchChanged();
    InvalidateWorld();
}

// Below a stale node everything is stale, so the walk stops there.
void Node::InvalidateWorld() {
    if (std::exchange(m_worldStale, true))
        return;
    NoteStaleKept();
    for (Node* child : m_children)
        child->InvalidateWorld();
}

// A stale node that is counted in the extent of the one above has that one stale too, so the walk stops there.
void Node::BranchChanged() {
    for (Node* node = this; node && !node->m_extentStale; node = node->m_parent) {
        node->m_extentStale = true;
        node->NoteStaleKept();
    }
}
