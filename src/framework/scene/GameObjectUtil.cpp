/*
 * Attaches, creates, destroys, searches and lists the children of a node. Null arguments are
 * caught through WarnIf, which logs unless silenced, and the function then does nothing or returns
 * null or false. GetChildrenTransforms is the base of the listing functions: it returns a copy of
 * the child list, so callers can loop over it while the node's own list changes. GetLevels builds
 * on it to walk several levels.
 */
#include "framework/scene/GameObjectUtil.h"

#include <algorithm>

void GameObjectUtil::AttachChild(Node* parent, Node* child, Keep keep, bool suppressDebugLog) {
    // The checks stop at the first one that fails, so when both nodes are null only the parent is
    // reported.
    if (!WarnIf(!parent, suppressDebugLog, "Cannot attach child; parent is null.") &&
        !WarnIf(!child, suppressDebugLog, "Cannot attach child; child is null."))
        child->SetParent(parent, keep);
}

Node* GameObjectUtil::AddChild(Node* parent, const Template& childPrefab, Keep keep, bool suppressDebugLog) {
    if (WarnIf(!childPrefab, suppressDebugLog, "Cannot add child; childPrefab is null."))
        return nullptr;
    // With Keep::Local the copy is created directly under the parent. Otherwise it is created
    // without one, and AttachChild then moves it under the parent with the same `keep`.
    Node* child = childPrefab.Instantiate(keep == Keep::Local ? parent : nullptr);
    if (child)
        AttachChild(parent, child, keep, suppressDebugLog);
    // A missing parent only makes AttachChild warn; the new node is still returned.
    return child;
}

void GameObjectUtil::DestroyChildrenWhere(Node& node, bool immediate, bool (*matches)(const Node&)) {
    // Loops over a reversed copy, because destroying a child at once can change the node's own
    // list in the middle of the loop.
    for (Node* child : std::vector(node.children().rbegin(), node.children().rend()))
        if (matches(*child))
            immediate ? child->Destroy() : child->DestroyAtEndOfFrame();
}

void GameObjectUtil::DestroyChildren(Node* node, bool immediate, bool suppressDebugLog) {
    if (!WarnIf(!node, suppressDebugLog, "Cannot destroy children; go is null."))
        DestroyChildrenWhere(*node, immediate, [](const Node&) { return true; });
}

void GameObjectUtil::IterateChildren(Node* node, const std::function<void(Node&)>& callback, bool recursive,
                                     bool suppressDebugLog) {
    if (WarnIf(!node, suppressDebugLog, "Cannot iterate children; go is null."))
        return;
    for (Node* child : GetChildrenTransforms(node, Include::Inactive)) {
        // With `recursive` the child is used again after the callback, so the callback must leave
        // it alive. Children that it adds to this child are visited too, as the child's list is
        // read only afterwards.
        callback(*child);
        if (recursive)
            IterateChildren(child, callback, true);
    }
}

Node* GameObjectUtil::FindChild(const Node* node, std::string_view childName, bool suppressDebugLog) {
    if (WarnIf(!node, suppressDebugLog, "Cannot find child; go is null."))
        return nullptr;
    Node* child = node->FindChild(childName);
    if (!child && !suppressDebugLog)
        Log::Warning("Could not find child {} of {}", childName, node->name());
    return child;
}

Node* GameObjectUtil::FindAncestor(const Node* node, std::string_view ancestorName, bool suppressDebugLog) {
    if (WarnIf(!node, suppressDebugLog, "Cannot find ancestor; go is null."))
        return nullptr;
    // Starts at the parent and climbs, so the nearest ancestor with the name wins.
    for (Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->name() == ancestorName)
            return ancestor;
    if (!suppressDebugLog)
        Log::Warning("Could not find ancestor {} of {}.", ancestorName, node->name());
    return nullptr;
}

bool GameObjectUtil::HasActiveChildren(const Node* node, bool suppressDebugLog) {
    return !WarnIf(!node, suppressDebugLog, "Cannot check has active children; go is null.") &&
           std::ranges::any_of(node->children(), &Node::activeSelf);
}

void GameObjectUtil::SetChildrenActive(Node* node, bool active, bool suppressDebugLog) {
    if (!WarnIf(!node, suppressDebugLog, "Cannot set children active; go is null."))
        for (Node* child : GetChildrenTransforms(node, Include::Inactive))
            child->SetActive(active);
}

std::vector<Node*> GameObjectUtil::GetChildrenTransforms(const Node* parent, Include include) {
    std::vector<Node*> children = parent ? parent->children() : std::vector<Node*>();
    // Tests the child's own flag, so an active child of an inactive parent is kept.
    if (include == Include::ActiveOnly)
        std::erase_if(children, [](const Node* child) { return !child->activeSelf(); });
    return children;
}

std::vector<Node*> GameObjectUtil::GetLevels(Node* parent, Include include, bool includeParent, int depth) {
    std::vector<Node*> nodes = GetChildrenTransforms(parent, include);
    // Each pass expands one level. With children A and B and a depth of 1, `levelEnd` is 2: the
    // children of A and then of B are appended, `next` stops at 2 and the loop ends. Fixing
    // `levelEnd` before appending keeps the new nodes for the next pass. With ActiveOnly, an
    // inactive node is never listed, so its whole subtree is left out.
    for (size_t next = 0; depth > 0 && next < nodes.size(); --depth)
        for (const size_t levelEnd = nodes.size(); next < levelEnd; ++next)
            for (Node* child : GetChildrenTransforms(nodes[next], include))
                nodes.push_back(child);
    if (parent && includeParent)
        nodes.insert(nodes.begin(), parent);
    return nodes;
}

void TransformUtil::FlipTransformHorizontal(Node* node, bool suppressDebugLog) {
    // Negates the horizontal scale and keeps the vertical one: (2, 3) becomes (-2, 3).
    if (!WarnIf(!node, suppressDebugLog, "Cannot get flip transform; transform is null."))
        node->SetScale(node->scale() * Vec2{-1, 1});
}
