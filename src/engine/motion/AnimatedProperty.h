#pragma once

#include <functional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class Node;

/// What a key of an animation holds. A number or a switch fills every channel, a vector two, a colour four.
struct AnimatedValue {
    Color channels;
    /// The key of a sprite.
    std::string sprite;
    /// The sprite of that key where it is known already, so that it is not looked for again; else null.
    const Sprite* found = nullptr;

    static AnimatedValue Of(float number) { return {{number, number, number, number}}; }
    static AnimatedValue Of(Vec2 vector) { return {{vector.x, vector.y}}; }
    static AnimatedValue Of(Color color) { return {color}; }

    float number() const { return channels.r; }
    Vec2 vector() const { return {channels.r, channels.g}; }
};

/// One property of one node or component, found by its name in an animator's file (see docs/motion.md).
class AnimatedProperty {
public:
    /// Leads nowhere.
    AnimatedProperty() = default;
    /// `target` is "Child:property", or only "property" for `root` itself. Throws `JsonError` when there is none.
    static AnimatedProperty Find(Node& root, const std::string& target);

    /// Does nothing once the node or component is gone.
    void Set(const AnimatedValue& value) const;
    /// Gives back the value that the property had when it was found.
    void Restore() const { Set(m_rest); }
    /// The node or component that holds it; null once that is gone.
    const Tracked* holder() const { return m_holder.get(); }

private:
    using Setter = std::function<void(const AnimatedValue&)>;

    AnimatedProperty(Tracked& holder, AnimatedValue rest, Setter set)
        : m_holder(&holder), m_rest(std::move(rest)), m_set(std::move(set)) {}

    static AnimatedProperty OfNode(Node& node, const std::string& name);
    static AnimatedProperty OfComponents(Node& node, const std::string& name);

    Ref<Tracked> m_holder;
    AnimatedValue m_rest;
    Setter m_set;
};
