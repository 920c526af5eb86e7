/*
 * Finds view templates by key and turns them into nodes. `Find` checks only that the file exists;
 * reading and binding wait for `Load` and `Prepare`, on which `Instantiate` and `Check` both rest.
 * Errors in a template travel as `JsonError` to the public methods, which log them or return their
 * text.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace {

// Puts the file's path before the message, since the builder names only the node.
TreeBuilder Prepare(const Blueprint& blueprint, Assets& assets, const std::string& key) {
    try {
        return TreeBuilder(blueprint, assets);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}, {}", Blueprint::PathOf(key), error.what()));
    }
}

} // namespace

Template Template::Find(Assets& assets, std::string_view key) {
    Template found;
    if (assets.Exists(Blueprint::PathOf(key))) {
        found.m_assets = assets.shared_from_this();
        found.m_key = key;
    }
    return found;
}

Template Template::Find(std::string_view key) {
    return Find(Service<Assets>(), key);
}

// Without a template `m_assets` is null, so the test must come before it is used.
std::shared_ptr<const Blueprint> Template::Load() const {
    if (!*this)
        throw JsonError("Cannot instantiate; there is no template.");
    return Blueprint::Load(*m_assets, m_key);
}

std::vector<const TypeInfo*> Template::RootClasses() const {
    std::vector<const TypeInfo*> classes;
    if (!*this)
        return classes;
    try {
        for (const auto& plan : Load()->components)
            classes.push_back(plan.type);
    } catch (const JsonError& error) {
        Log::Error(error.what());
    }
    return classes;
}

bool Template::Has(const TypeInfo& type) const {
    return std::ranges::any_of(RootClasses(), [&](const TypeInfo* root) { return root->DerivesFrom(type); });
}

Node* Template::Instantiate(Node* parent) const {
    try {
        const auto blueprint = Load();
        // `Prepare` finishes the whole tree before `Launch` touches the scene; keep that order, or
        // an error would leave half a view behind.
        return &Prepare(*blueprint, *m_assets, m_key).Launch(parent);
    } catch (const JsonError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::string Template::Check() const {
    try {
        const auto blueprint = Load();
        // The builder dies with this statement, and the tree that was not launched goes with it.
        Prepare(*blueprint, *m_assets, m_key);
        return "";
    } catch (const JsonError& error) {
        return error.what();
    }
}

void Template::Reject(Node& instance, const std::string& missingClass) const {
    Log::Error("{}: its root has no {}", Blueprint::PathOf(m_key), missingClass);
    instance.Destroy();
}

Node& CloneNode(const Node& original, Node* parent) {
    return TreeBuilder(original).Launch(parent);
}
