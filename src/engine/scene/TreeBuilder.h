#pragma once

#include <memory>
#include <unordered_map>

#include "engine/reflect/Serializer.h"
#include "engine/scene/Blueprint.h"

/// Builds a tree of nodes outside the scene, binds its fields, and only then brings it to life. The engine's own.
class TreeBuilder : Remapper {
public:
    /// Throws `JsonError`, which names the node.
    TreeBuilder(const Blueprint& blueprint, Assets& assets);
    explicit TreeBuilder(const Node& original);

    /// Puts the tree into the scene, and creates and enables its components.
    Node& Launch(Node* parent);

private:
    std::unique_ptr<Node> NewNode(const std::string& name, bool active, const Node::Placement& placement);
    void Build(const Blueprint& blueprint, Node* parent);
    /// The names from the template's root down to a node, which only an error joins into its path.
    struct Trail {
        const Trail* above;
        const std::string& name;
        std::string Path() const;
    };
    void Bind(const Blueprint& blueprint, Node& node, Assets& assets, const Trail& trail);
    void Copy(const Node& original, Node* parent);
    Node& Place(std::unique_ptr<Node> node, Node* parent);
    Component& AddComponent(Node& node, const TypeInfo& type, bool enabled);
    Tracked* Map(Tracked* original) const override;

    std::unique_ptr<Node> m_root;
    /// Children before their parents.
    std::vector<Component*> m_components;
    std::vector<const Component*> m_originals;
    std::unordered_map<const Tracked*, Tracked*> m_copies;
};
