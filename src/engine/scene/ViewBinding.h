#pragma once

// What a component's source file includes to DESCRIBE fields that hold nodes, components, sprites, templates and
// handlers.

#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"
#include "engine/scene/ViewEvent.h"

/// Resolves the names in the fields of one node's components. Each method throws `JsonError` for a name that leads
/// nowhere.
class ViewBinder {
public:
    ViewBinder(Node& node, Assets& assets) : m_node(node), m_assets(assets) {}

    /// Throws outside a template.
    static ViewBinder& Of(const JsonReader& reader);
    /// The template's assets, or outside a template the scene's.
    static Assets& AssetsOf(const JsonReader& reader);

    /// "#" is the node itself. "#Name" is the nearest node of that name: below this one, else below its parent, and
    /// so on. "#Name/Inner" goes on from there.
    Node& FindNode(const std::string& reference) const;
    /// "Class.Method" or "Class.Method(argument as JSON)", on the nearest such component at or above the node.
    BoundHandler FindHandler(const std::string& reference) const;

private:
    Node& m_node;
    Assets& m_assets;
};

template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, JsonReader& reader) {
        value = json.isNull() ? nullptr : Pick(ViewBinder::Of(reader).FindNode(json.AsString()));
    }
    static Json Write(const Ref<T>&, JsonWriter&) { return {}; }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remapper& remapper) {
        to = dynamic_cast<T*>(remapper.Map(dynamic_cast<Tracked*>(from.get())));
    }

private:
    static T* Pick(Node& node) {
        if constexpr (std::is_same_v<T, Node>)
            return &node;
        else if (T* component = node.GetComponent<T>())
            return component;
        throw JsonError("the node " + node.name() + " has no " + ClassNameOf<T>());
    }
};

template <class... Args>
struct Codec<ViewEvent<Args...>> : PlainCodec<ViewEvent<Args...>> {
    static void Read(const Json& json, ViewEvent<Args...>& event, JsonReader& reader) {
        for (const auto& reference :
             FromJson<std::vector<std::string>>(json.isString() ? Json::MakeArray({json}) : json))
            event.Bind(ViewBinder::Of(reader).FindHandler(reference));
    }
    static Json Write(const ViewEvent<Args...>&, JsonWriter&) { return {}; }
    static void Copy(const ViewEvent<Args...>& from, ViewEvent<Args...>& to, const Remapper& remapper) {
        for (BoundHandler handler : from.boundHandlers()) {
            Codec<Ref<Component>>::Copy(handler.target, handler.target, remapper);
            to.Bind(std::move(handler));
        }
    }
};

// By their keys.
DECLARE_CODEC(Sprite);
DECLARE_CODEC(Template);
