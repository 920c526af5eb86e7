/*
 * Turns a target's name into a setter, tied to the node or component that holds the property and
 * to the value it had when found. Find picks the node, OfNode tries the names that belong to
 * nodes, and OfComponents looks through the described fields. The setters keep raw pointers or
 * references into the holder, so they must run through Set, which first checks that the holder
 * still exists.
 */
#include "engine/motion/AnimatedProperty.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

namespace {

using Value = AnimatedValue;

template <class T>
T* FieldOf(Component& component, std::string_view name) {
    // The lookup starts from the complete object, whose address the dynamic_cast to void* gives.
    // The type must match exactly: a field of int is not found as a float.
    const TypeInfo* type = TypeInfo::Find(typeid(component));
    const TypeInfo::Place place = type ? type->FindField(dynamic_cast<void*>(&component), name) : TypeInfo::Place();
    return place.field && place.field->ops->type == typeid(T) ? static_cast<T*>(place.value) : nullptr;
}

void ShowSprite(Sprite& shown, const Value& value) {
    if (value.found) {
        if (shown != *value.found)
            shown = *value.found;
        return;
    }
    const std::string& key = value.sprite;
    // The name is compared first, so that a key held over many frames costs no lookup in each.
    if (shown && shown->name == key)
        return;
    shown = key.empty() ? nullptr : Service<Assets>().FindSprite(key);
    if (!shown && !key.empty())
        Log::Error("An animation shows the unknown sprite \"{}\".", key);
}

} // namespace

AnimatedProperty AnimatedProperty::Find(Node& root, const std::string& target) {
    const size_t colon = target.find(':');
    // "Child:x" leads to the property "x" of the node found as "#Child".
    if (colon == std::string::npos)
        return OfNode(root, target);
    return OfNode(ViewBinder(root, Service<Assets>()).FindNode("#" + target.substr(0, colon)),
                  target.substr(colon + 1));
}

void AnimatedProperty::Set(const AnimatedValue& value) const {
    if (m_holder)
        m_set(value);
}

AnimatedProperty AnimatedProperty::OfNode(Node& node, const std::string& name) {
    const Vec2 rest = node.position();
    if (name == "position")
        return {node, Value::Of(rest), [&](const Value& value) { node.SetPosition(value.vector()); }};
    // Adds to the position found at lookup, not to the present one, so repeated frames do not pile
    // up: a node at 10, 20 with an offset of 5, 0 stays at 15, 20. The rest value of 0 brings it
    // back.
    if (name == "offset")
        return {node, Value::Of(0), [&node, rest](const Value& value) { node.SetPosition(rest + value.vector()); }};
    // The other coordinate is read at each call, so tracks for x and y can run together.
    if (name == "x")
        return {node, Value::Of(rest.x), [&](const Value& x) { node.SetPosition({x.number(), node.position().y}); }};
    if (name == "y")
        return {node, Value::Of(rest.y), [&](const Value& y) { node.SetPosition({node.position().x, y.number()}); }};
    if (name == "size")
        return {node, Value::Of(node.sizeDelta()), [&](const Value& value) { node.SetSizeDelta(value.vector()); }};
    if (name == "scale")
        return {node, Value::Of(node.scale()), [&](const Value& value) { node.SetScale(value.vector()); }};
    if (name == "rotation")
        return {node, Value::Of(node.rotation()), [&](const Value& value) { node.SetRotation(value.number()); }};
    if (name == "active")
        return {node, Value::Of(node.activeSelf()), [&](const Value& value) { node.SetActive(value.number() != 0); }};
    return OfComponents(node, name);
}

AnimatedProperty AnimatedProperty::OfComponents(Node& node, const std::string& name) {
    // The first component with a fitting field wins.
    for (Component* holder : node.components()) {
        if (auto* field = FieldOf<float>(*holder, name))
            return {*holder, Value::Of(*field), [field](const Value& value) { *field = value.number(); }};
        if (auto* field = FieldOf<bool>(*holder, name))
            return {*holder, Value::Of(*field), [field](const Value& value) { *field = value.number() != 0; }};
        if (auto* field = FieldOf<Vec2>(*holder, name))
            return {*holder, Value::Of(*field), [field](const Value& value) { *field = value.vector(); }};
        if (auto* field = FieldOf<Color>(*holder, name))
            return {*holder, Value::Of(*field), [field](const Value& value) { *field = value.channels; }};
        if (auto* field = FieldOf<Sprite>(*holder, name))
            return {*holder, {.sprite = *field ? (*field)->name : ""}, [field](const Value& value) {
                        ShowSprite(*field, value);
                    }};
    }
    // Reached only when no component has a usable field of that name. Just the one channel is
    // written; the other three stay.
    if (name == "alpha")
        for (Component* holder : node.components())
            if (auto* color = FieldOf<Color>(*holder, "color"))
                return {*holder, Value::Of(color->a), [color](const Value& value) { color->a = value.number(); }};
    throw JsonError(fmt::format("the node {} has no property \"{}\" to animate", node.name(), name));
}
