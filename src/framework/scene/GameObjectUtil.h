#pragma once

#include "engine/scene/Template.h"
#include "framework/scene/ComponentUtil.h"

/// A node's children, with a warning where something is missing.
namespace GameObjectUtil {

void AttachChild(Node* parent, Node* child, Keep keep = Keep::Local, bool suppressDebugLog = false);
/// Without a parent the copy is made all the same, at the top of the scene.
Node* AddChild(Node* parent, const Template& childPrefab, Keep keep = Keep::Local, bool suppressDebugLog = false);

template <class T>
T* AddChildComponent(Node* parent, const Template& childPrefab, Keep keep = Keep::Local,
                     bool suppressDebugLog = false) {
    if (!childPrefab) {
        WarnIf(true, suppressDebugLog,
               fmt::format("Cannot add child component {}; childComponent is null.", ClassNameOf<T>()));
        return nullptr;
    }
    return ComponentUtil::GetComponent<T>(AddChild(parent, childPrefab, keep, suppressDebugLog), suppressDebugLog);
}

/// From the last child to the first; at the end of the frame unless `immediate`.
void DestroyChildrenWhere(Node& node, bool immediate, bool (*matches)(const Node&));
void DestroyChildren(Node* node, bool immediate = true, bool suppressDebugLog = false);

template <class T>
void DestroyChildrenWithComponent(Node* node, bool immediate = true, bool suppressDebugLog = false) {
    if (!WarnIf(!node, suppressDebugLog,
                fmt::format("Cannot destroy children with component {}; go is null.", ClassNameOf<T>())))
        DestroyChildrenWhere(*node, immediate, [](const Node& child) { return child.GetComponent<T>() != nullptr; });
}

/// Depth first when `recursive`, a parent before its children.
void IterateChildren(Node* node, const std::function<void(Node&)>& callback, bool recursive,
                     bool suppressDebugLog = false);

Node* FindChild(const Node* node, std::string_view childName, bool suppressDebugLog = false);

template <class T>
T* FindChildComponent(const Node* parent, std::string_view childName, bool suppressDebugLog = false) {
    const Node* child = FindChild(parent, childName, suppressDebugLog);
    T* component = child ? child->GetComponent<T>() : nullptr;
    if (child && !component && !suppressDebugLog)
        Log::Warning("Cannot find child component {}; childComponent is null.", ClassNameOf<T>());
    return component;
}

/// The node itself does not count.
Node* FindAncestor(const Node* node, std::string_view ancestorName, bool suppressDebugLog = false);
bool HasActiveChildren(const Node* node, bool suppressDebugLog = false);
void SetChildrenActive(Node* node, bool active, bool suppressDebugLog = false);

std::vector<Node*> GetChildrenTransforms(const Node* parent, Include include);
/// The children, after the parent when that is included, and then `depth` more levels, level by level.
std::vector<Node*> GetLevels(Node* parent, Include include, bool includeParent, int depth);

template <class T>
std::vector<T*> GetComponentsInChildren(Node* parent, Include include, bool includeParent, int depth) {
    std::vector<T*> found;
    for (const Node* node : GetLevels(parent, include, includeParent, depth))
        if (T* component = node->GetComponent<T>())
            found.push_back(component);
    return found;
}

template <class T>
T* GetChildComponentInChildren(Node* parent, std::string_view childName, Include include, bool includeParent,
                               int depth) {
    for (T* component : GetComponentsInChildren<T>(parent, include, includeParent, depth))
        if (component->node().name() == childName)
            return component;
    return nullptr;
}

} // namespace GameObjectUtil

namespace TransformUtil {

/// Mirrors the node; a second call restores it.
void FlipTransformHorizontal(Node* node, bool suppressDebugLog = false);

} // namespace TransformUtil
