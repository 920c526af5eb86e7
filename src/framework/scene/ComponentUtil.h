#pragma once

#include "engine/reflect/Serializer.h"
#include "engine/scene/Node.h"

/// Logs the warning unless it is silenced, and answers `missing`: `if (WarnIf(!node, silent, "...")) return;`
bool WarnIf(bool missing, bool suppressDebugLog, std::string_view warning);

/// A node's components, with a warning where the node or the component is missing.
namespace ComponentUtil {

Component* GetOrCreateComponent(Node* node, const TypeInfo& componentType, bool suppressDebugLog = false);

template <class T>
T* GetOrCreateComponent(Node* node, bool suppressDebugLog = false) {
    return static_cast<T*>(GetOrCreateComponent(node, TypeOf<T>(), suppressDebugLog));
}

template <class T>
T* GetComponent(const Node* node, bool suppressDebugLog = false) {
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (!component && !suppressDebugLog)
        Log::Warning(node ? fmt::format("{} does not have a {} component.", node->name(), ClassNameOf<T>())
                          : fmt::format("Cannot get component {}; go is null", ClassNameOf<T>()));
    return component;
}

/// The node itself does not count.
template <class T>
T* GetComponentInAncestors(const Node* node, bool suppressDebugLog = false) {
    T* component = node && node->parent() ? node->parent()->GetComponentInParents<T>() : nullptr;
    if (!component && !suppressDebugLog)
        Log::Warning(node
                         ? fmt::format("Could not get component {} in ancestors of {}.", ClassNameOf<T>(), node->name())
                         : fmt::format("Cannot get component {} in ancestors; go is null.", ClassNameOf<T>()));
    return component;
}

/// Copies the fields that T itself declares into the node's T, which is added when there is none.
template <class T>
T* AddComponentCopy(Node* node, const T* source, bool suppressDebugLog = false) {
    const std::string& name = ClassNameOf<T>();
    if (WarnIf(!node, suppressDebugLog, fmt::format("Cannot copy component {}; Node to copy into is not set", name)) ||
        WarnIf(!source, suppressDebugLog,
               fmt::format("Cannot copy component {0}; {0} component to copy from is not set", name)))
        return nullptr;
    T& copy = node->GetOrAddComponent<T>();
    if (&copy != source)
        for (const Field& field : TypeOf<T>().fields)
            field.ops->copy(field.locate(const_cast<T*>(source)), field.locate(&copy), Remapper());
    return &copy;
}

void Destroy(Component& component, bool immediate);

template <class T>
void DestroyComponent(Node* node, bool immediate, bool suppressDebugLog = false) {
    if (T* component = GetComponent<T>(node, suppressDebugLog))
        Destroy(*component, immediate);
}

/// On the node and its active descendants.
template <class T>
void DestroyComponentsInChildren(Node* node, bool immediate, bool suppressDebugLog = false) {
    if (!WarnIf(!node, suppressDebugLog,
                fmt::format("Cannot destroy components {} in children; go is null", ClassNameOf<T>())))
        for (T* component : node->GetComponentsInChildren<T>())
            Destroy(*component, immediate);
}

} // namespace ComponentUtil
