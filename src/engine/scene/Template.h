#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"

struct Blueprint;

/// A cheap handle to a view template, the file "views/<key>.json" (see docs/views.md). The file is read on first use.
class Template {
public:
    /// No template.
    Template() = default;
    /// No template when the file does not exist.
    static Template Find(Assets& assets, std::string_view key);
    /// In the current scene's assets.
    static Template Find(std::string_view key);

    explicit operator bool() const { return !m_key.empty(); }
    bool operator==(const Template& other) const { return m_key == other.m_key && m_assets == other.m_assets; }
    const std::string& name() const { return m_key; }

    /// The classes of the root's components, in order; none without a template. A broken one logs its error.
    std::vector<const TypeInfo*> RootClasses() const;
    /// Whether the root has a component of that class or a derived one.
    bool Has(const TypeInfo& type) const;
    template <class T>
    bool Has() const {
        return Has(TypeOf<T>());
    }

    /// Builds the nodes under `parent` (null: at the top of the scene) in their local placement. A broken template
    /// logs an error that names the file and the node, leaves the scene as it was, and gives null; so does no template.
    Node* Instantiate(Node* parent = nullptr) const;
    /// The same, answering the root's T. A root without one is an error, and is destroyed.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        Node* node = Instantiate(parent);
        T* component = node ? node->GetComponent<T>() : nullptr;
        if (node && !component)
            Reject(*node, ClassNameOf<T>());
        return component;
    }

    /// Builds and binds the nodes without bringing them to life. Answers the error, or "" for a sound template.
    std::string Check() const;

private:
    std::shared_ptr<const Blueprint> Load() const;
    void Reject(Node& instance, const std::string& missingClass) const;

    std::shared_ptr<Assets> m_assets;
    std::string m_key;
};

/// A deep copy of a live node: its children, placements and the described fields of its components. References and
/// template handlers that lead inside the original lead inside the copy.
Node& CloneNode(const Node& original, Node* parent);
