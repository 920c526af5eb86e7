#pragma once

#include "engine/reflect/TypeInfo.h"

#include <set>

/// The name of every kind that a "$type" can choose in the family of `Root`, without the bases that they share.
template <class Root>
std::set<std::string> KindsOf() {
    std::set<std::string> names;
    for (const TypeInfo* type : TypeInfo::All())
        if (type->create && type->DerivesFrom(TypeOf<Root>()) && !type->name.starts_with("Base"))
            names.insert(type->name);
    return names;
}
