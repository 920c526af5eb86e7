/*
 * Finds, adds and destroys components by runtime type, and holds the warning helper that the node
 * utilities share for their null checks.
 */
#include "framework/scene/ComponentUtil.h"

bool WarnIf(bool missing, bool suppressDebugLog, std::string_view warning) {
    if (missing && !suppressDebugLog)
        Log::Warning(warning);
    // Silencing affects only the log: callers still get the answer and can return early.
    return missing;
}

Component* ComponentUtil::GetOrCreateComponent(Node* node, const TypeInfo& componentType, bool suppressDebugLog) {
    if (WarnIf(!node, suppressDebugLog,
               fmt::format("Cannot get or create component {}; go is null", componentType.name)))
        return nullptr;
    // A component of a derived type counts as a match, and the first one found wins. Components
    // whose type is not registered are passed over.
    for (Component* component : node->components())
        if (const TypeInfo* type = TypeInfo::Find(typeid(*component)); type && type->DerivesFrom(componentType))
            return component;
    // The cast below is valid only for types derived from Component. Other types, and those
    // without a create function, give null with no warning.
    if (!componentType.create || !componentType.DerivesFrom(TypeOf<Component>()))
        return nullptr;
    return &node->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(componentType.create())));
}

void ComponentUtil::Destroy(Component& component, bool immediate) {
    immediate ? component.Destroy() : component.DestroyAtEndOfFrame();
}
