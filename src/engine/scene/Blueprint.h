#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"

/// One node of a template, with its styles, inner templates and overrides worked in. The engine's own.
struct Blueprint {
    struct ComponentPlan {
        const TypeInfo* type;
        Json fields = Json::MakeObject();
        bool enabled = true;
    };

    /// Reads "views/<key>.json", once for each set of assets. Throws `JsonError`, which names the file and the node.
    static std::shared_ptr<const Blueprint> Load(Assets& assets, const std::string& key);
    static std::string PathOf(std::string_view key);

    std::string name;
    bool active = true;
    Node::Placement placement;
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};
