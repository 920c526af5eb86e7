/*
 * Turns the strings in a template's fields into nodes, handlers, sprites and templates, and
 * sprites and templates back into their names. Nodes and handlers are sought from the binder's
 * node upward, so the tree must be complete before binding starts. Sprites and templates need only
 * the assets and can also be read without a binder.
 */
#include "engine/scene/ViewBinding.h"

#include "engine/scene/Scene.h"

namespace {

// "Panel/Title" takes the Panel that `FindDescendant` gives and looks for Title at any depth below
// it. If that Panel has none the answer is null; no other Panel is tried.
Node* FindAlong(Node& start, std::string_view path) {
    const size_t slash = path.find('/');
    Node* found = start.FindDescendant(path.substr(0, slash));
    return found && slash != std::string_view::npos ? FindAlong(*found, path.substr(slash + 1)) : found;
}

} // namespace

ViewBinder& ViewBinder::Of(const JsonReader& reader) {
    if (!reader.binder)
        throw JsonError("only a template can refer to a node");
    return *reader.binder;
}

Assets& ViewBinder::AssetsOf(const JsonReader& reader) {
    return reader.binder ? reader.binder->m_assets : Service<Assets>();
}

Node& ViewBinder::FindNode(const std::string& reference) const {
    if (!reference.starts_with('#'))
        throw JsonError(fmt::format("expected \"#\" and the name of a node, found \"{}\"", reference));
    const std::string_view path = std::string_view(reference).substr(1);
    // Each scope is tested itself before what lies below it, so a node's own name wins over a
    // descendant's. During binding the tree is not attached yet, and the walk ends at the
    // template's root.
    for (Node* scope = &m_node; scope; scope = scope->parent()) {
        if (path.empty() || scope->name() == path)
            return *scope;
        if (Node* found = FindAlong(*scope, path))
            return *found;
    }
    throw JsonError(fmt::format("there is no node \"{}\"", path));
}

// "Door.Open(3)" has `open` at 9, which gives the name "Door.Open", the class "Door", the method
// "Open" and the argument "3". The dot is sought in the name alone, so one inside the argument
// does no harm. Without parentheses the argument stays null, and the method gets the event's
// value.
BoundHandler ViewBinder::FindHandler(const std::string& reference) const {
    const size_t open = reference.ends_with(')') ? reference.find('(') : std::string::npos;
    const std::string name = reference.substr(0, open);
    const size_t dot = name.find('.');
    const TypeInfo* type = TypeInfo::Find(name.substr(0, dot));
    const Method* method = type && dot != std::string::npos ? type->FindMethod(name.substr(dot + 1)) : nullptr;
    if (!method)
        throw JsonError(fmt::format("unknown handler \"{}\"", name));
    const Json argument =
        open == std::string::npos ? Json() : Json::Parse(reference.substr(open + 1, reference.size() - open - 2));

    // A derived class counts too, and within one node the first match wins.
    for (Node* scope = &m_node; scope; scope = scope->parent())
        for (Component* component : scope->components())
            if (component->typeInfo().DerivesFrom(*type))
                return {component, method, argument};
    throw JsonError(fmt::format("there is no {} here or above for the handler \"{}\"", type->name, name));
}

// A JSON null is a valid way to say "no sprite"; a name that finds nothing is an error.
void Codec<Sprite>::Read(const Json& json, Sprite& value, JsonReader& reader) {
    value = json.isNull() ? nullptr : ViewBinder::AssetsOf(reader).FindSprite(json.AsString());
    if (!value && !json.isNull())
        throw JsonError(fmt::format("unknown sprite \"{}\"", json.AsString()));
}

Json Codec<Sprite>::Write(const Sprite& value, JsonWriter&) {
    return value ? Json(value->name) : Json();
}

// Tests only that the file exists and does not read it, so errors inside the named template show
// up when that one is used.
void Codec<Template>::Read(const Json& json, Template& value, JsonReader& reader) {
    value = json.isNull() ? Template() : Template::Find(ViewBinder::AssetsOf(reader), json.AsString());
    if (!value && !json.isNull())
        throw JsonError(fmt::format("unknown template \"{}\"", json.AsString()));
}

Json Codec<Template>::Write(const Template& value, JsonWriter&) {
    return value ? Json(value.name()) : Json();
}
