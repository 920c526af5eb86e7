/*
 * Turns the JSON description of a view into a tree of `Blueprint` nodes. A `Compiler` handles one
 * file: it walks the description from the root down, applies the keys of each node in a fixed
 * order, and then its components. A key that names another template starts a further `Compiler`,
 * linked to the one that needs it, and the finished tree is copied into the node. Styles and
 * "$name" values come from the theme, which has to be loaded before any key is applied. Errors
 * gain their file and node at the innermost place that knows them, and pass outwards unchanged
 * from there.
 */
#include "engine/scene/Blueprint.h"

#include <cctype>

#include "engine/reflect/Codec.h"

namespace {

// Limits both the chain of templates that hold one another and the depth of styles within styles.
constexpr int MAX_NESTING = 40;
constexpr int MAX_NODES = 20000;
constexpr const char* THEME_PATH = "theme.json";

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Anchors are fractions of the parent, with y growing upwards, so "top" has y = 1. Where min and
// max agree on an axis the node hangs from a point; where they differ it stretches between them.
constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

// In the order in which they are applied, whatever their order in the file.
constexpr std::string_view NODE_KEYS[] = {"template",  "style", "name",     "active",   "anchor",   "anchorMin",
                                          "anchorMax", "pivot", "position", "size",     "width",    "height",
                                          "margin",    "scale", "rotation", "children", "overrides"};

bool Stretches(const Node::Placement& placement, int axis) {
    return placement.anchorMin[axis] != placement.anchorMax[axis];
}

// On a stretched axis `sizeDelta` is what the node adds to the span of its anchors, so 0 makes it
// fill that span exactly. An axis that is not stretched keeps the size it had.
void SetAnchors(Node::Placement& placement, Vec2 min, Vec2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    for (int axis = 0; axis < 2; ++axis)
        if (Stretches(placement, axis))
            placement.sizeDelta[axis] = 0;
}

void ApplyAnchorPreset(Node::Placement& placement, const std::string& name) {
    for (const AnchorPreset& preset : ANCHOR_PRESETS)
        if (preset.name == name) {
            SetAnchors(placement, preset.min, preset.max);
            // The pivot goes to the middle of the anchors: "top-left" gives (0, 1), and
            // "stretch-top" gives (0.5, 1). A "pivot" key in the same description still wins, as
            // it is applied later.
            placement.pivot = (preset.min + preset.max) / 2;
            return;
        }
    throw JsonError(fmt::format("unknown anchor \"{}\"", name));
}

// Margins count only on stretched axes; on the others the size and position stay as they are. The
// pivot must be final by now, since the position is worked out from it.
void ApplyMargin(Node::Placement& placement, Insets margin) {
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (int axis = 0; axis < 2; ++axis)
        if (Stretches(placement, axis)) {
            // With a left margin of 10, a right one of 30 and a pivot of 0.5, `sizeDelta` is -40
            // and the position 10 - 40 * 0.5 = -10: the centre lies 10 left of the parent's, as
            // the uneven margins ask.
            placement.sizeDelta[axis] = -low[axis] - high[axis];
            placement.position[axis] = low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
        }
}

// "anchorMin" comes before "anchorMax" in `NODE_KEYS`, so `SetAnchors` compares the new pair.
// "size", "width" and "height" follow the anchors, which would otherwise reset them on a stretched
// axis.
void ApplyPlacementKey(Node::Placement& placement, std::string_view key, const Json& value) {
    if (key == "anchor")
        ApplyAnchorPreset(placement, value.AsString());
    else if (key == "anchorMin")
        placement.anchorMin = FromJson<Vec2>(value);
    else if (key == "anchorMax")
        SetAnchors(placement, placement.anchorMin, FromJson<Vec2>(value));
    else if (key == "pivot")
        placement.pivot = FromJson<Vec2>(value);
    else if (key == "position")
        placement.position = FromJson<Vec2>(value);
    else if (key == "size")
        placement.sizeDelta = FromJson<Vec2>(value);
    else if (key == "width")
        placement.sizeDelta.x = FromJson<float>(value);
    else if (key == "height")
        placement.sizeDelta.y = FromJson<float>(value);
    else if (key == "margin")
        ApplyMargin(placement, FromJson<Insets>(value));
    else if (key == "scale")
        placement.scale = FromJson<Vec2>(value);
    else if (key == "rotation")
        placement.rotation = FromJson<float>(value);
}

/// The nearest node of each name in turn, for a path such as "Accept/Label".
Blueprint* FindBelow(Blueprint& top, std::string_view path) {
    const size_t slash = path.find('/');
    // Breadth first, so a shallow match beats a deeper one. The first match of a name is final: if
    // the rest of the path is not below it, the result is null. The pointer holds only until the
    // list of children that it points into changes.
    std::vector<Blueprint*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i)
        for (Blueprint& child : queue[i]->children) {
            if (child.name == path.substr(0, slash))
                return slash == std::string_view::npos ? &child : FindBelow(child, path.substr(slash + 1));
            queue.push_back(&child);
        }
    return nullptr;
}

// Counts the node itself too, so a lone node gives 1. The depth is checked here because templates
// put into one another can nest deeper than any single file does.
int CountNodes(const Blueprint& node, int depth) {
    if (depth > Json::MAX_DEPTH)
        throw JsonError("the template is nested too deeply");
    int count = 1;
    for (const Blueprint& child : node.children)
        count += CountNodes(child, depth + 1);
    return count;
}

/// An error that names its file and node already.
class PlacedError : public JsonError {
public:
    using JsonError::JsonError;
};

/// Works the descriptions of one file into blueprints.
class Compiler {
public:
    // `outer` is the compiler whose description asked for this template, null for the first. It is
    // not owned, and must outlive this one.
    Compiler(Assets& assets, std::string key, const Compiler* outer)
        : m_assets(assets), m_key(std::move(key)), m_outer(outer) {}

    std::shared_ptr<const Blueprint> Load() {
        return m_assets.Cached<const Blueprint>(m_key, [this] { return std::make_shared<Blueprint>(Compile()); });
    }

private:
    Blueprint Compile() {
        // Each outer compiler is still busy with its own template, so meeting its key again would
        // never end: if a holds b and b holds a, the inner a finds its key two steps out. The same
        // walk limits the length of the chain.
        int nesting = 0;
        for (const Compiler* outer = m_outer; outer; outer = outer->m_outer)
            if (outer->m_key == m_key || ++nesting > MAX_NESTING)
                throw JsonError(fmt::format("the template \"{}\" holds itself", m_key));
        m_theme = m_assets.Cached<const Json>(THEME_PATH, [this] { return std::make_shared<Json>(Read(THEME_PATH)); });
        // `Read` gives a null value when the assets have nothing to give, so an unknown key is
        // caught here, where the message can name it.
        if (!m_assets.Exists(Blueprint::PathOf(m_key)))
            throw JsonError(fmt::format("unknown template \"{}\"", m_key));

        const Json description = Read(Blueprint::PathOf(m_key));
        Blueprint root;
        ApplyToNode(root, description, description["name"].StringOr(m_key));
        // A root built on another template has just taken over that template's name, so without a
        // name of its own it gets its key back.
        if (!description.Find("name"))
            root.name = m_key;
        return root;
    }

    Json Read(const std::string& path) const {
        try {
            return m_assets.ReadJson(path).value_or(Json());
        } catch (const JsonError& error) {
            // The message holds the path already; as a `PlacedError` it passes `ApplyToNode`
            // without getting a second one.
            throw PlacedError(fmt::format("{}: {}", path, error.what()));
        }
    }

    void ApplyToNode(Blueprint& node, const Json& description, const std::string& path) {
        try {
            Apply(node, description, path);
        } catch (const PlacedError&) {
            throw;
        } catch (const JsonError& error) {
            throw PlacedError(fmt::format("{}, node {}: {}", Blueprint::PathOf(m_key), path, error.what()));
        }
    }

    // Runs for nodes, styles and overrides alike, so each of them may hold any node key and any
    // component. A key with a capital first letter names a component; any other must be in
    // `NODE_KEYS`, so that a misspelt key fails instead of being passed over.
    void Apply(Blueprint& node, const Json& description, const std::string& path) {
        Spend(1);
        for (const std::string_view key : NODE_KEYS)
            if (const Json* value = description.Find(key))
                ApplyNodeKey(node, key, *value, path);
        for (const auto& [key, value] : description.members())
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0])))
                ApplyComponent(node, key, value);
            else if (!Contains(NODE_KEYS, key))
                throw JsonError(fmt::format("unknown key \"{}\"", key));
    }

    void ApplyNodeKey(Blueprint& node, std::string_view key, const Json& value, const std::string& path) {
        if (key == "template") {
            // Replaces the whole node, which is why "template" is the first of the keys: whatever
            // was set before it would be lost. The loaded tree is shared and const, so the node
            // gets a copy to change.
            node = *Compiler(m_assets, value.AsString(), this).Load();
            // The inner compiler counted its nodes for itself alone, and not at all if the tree
            // was kept already, so the copy is charged here.
            Spend(CountNodes(node, 0));
        } else if (key == "style") {
            // Takes one name or a list of them. Styles are applied in turn, so a later one wins
            // where two set the same key, and the node's own keys win over both.
            for (const Json& style : value.isArray() ? value.items() : Json::Array{value})
                ApplyStyle(node, style.AsString(), path);
        } else if (key == "name") {
            node.name = value.AsString();
        } else if (key == "active") {
            node.active = value.AsBool();
        } else if (key == "children") {
            // Children are added after those that came from the template or a style. Working on
            // the new child leaves this list alone, so the reference to it stays good.
            for (const Json& child : value.items())
                ApplyToNode(node.children.emplace_back(), child,
                            path + "/" + child["name"].StringOr(child["template"].StringOr("?")));
        } else if (key == "overrides") {
            // Overrides come last of the keys, so that they can reach the children of the template
            // as well as those just added.
            for (const auto& [target, changes] : value.members())
                ApplyOverride(node, target, changes, path);
        } else {
            // Theme values are put in for placement keys here and for component fields in
            // `ApplyComponent`; names, styles and template keys are taken as written.
            JsonReader::At(key, [&] { ApplyPlacementKey(node.placement, key, WithThemeValues(value)); });
        }
    }

    void ApplyStyle(Blueprint& node, const std::string& name, const std::string& path) {
        const Json* style = (*m_theme)["styles"].Find(name);
        if (!style)
            throw JsonError(fmt::format("unknown style \"{}\"", name));
        if (++m_styleDepth > MAX_NESTING)
            throw JsonError(fmt::format("the style \"{}\" holds itself", name));
        Apply(node, *style, path);
        --m_styleDepth;
    }

    void ApplyOverride(Blueprint& node, const std::string& target, const Json& changes, const std::string& path) {
        Blueprint* found = FindBelow(node, target);
        if (!found)
            throw JsonError(fmt::format("there is no node \"{}\" to override", target));
        // A template or style among the changes may bring its own name. The old one is put back
        // unless the changes give a name themselves, so that later paths still find the node.
        const std::string name = found->name;
        ApplyToNode(*found, changes, path + "/" + target);
        if (!changes.Find("name"))
            found->name = name;
    }

    // Naming a class adds to the fields of the component of that class or a related one, of which the more derived
    // class stays; so a template can build on another and put its own class in the place of the base.
    void ApplyComponent(Blueprint& node, const std::string& className, const Json& fields) {
        const TypeInfo* type = TypeInfo::Find(className);
        if (!type || !type->DerivesFrom(TypeOf<Component>()))
            throw JsonError(fmt::format("unknown component \"{}\"", className));
        const auto related = [type](const Blueprint::ComponentPlan& plan) {
            return plan.type->DerivesFrom(*type) || type->DerivesFrom(*plan.type);
        };
        if (fields.isNull()) {
            // Null takes the component off. Naming a base class removes the derived ones too, as
            // they are related.
            std::erase_if(node.components, related);
            return;
        }

        auto plan = std::find_if(node.components.begin(), node.components.end(), related);
        if (plan == node.components.end())
            plan = node.components.insert(plan, {type});
        // If the plan holds a base of `type`, it becomes `type` and keeps its fields. If it holds
        // a derived class, that class stays and only gains the fields.
        if (type->DerivesFrom(*plan->type))
            plan->type = type;
        JsonReader::At(className, [&] {
            for (const auto& [name, value] : fields.members())
                if (name == "enabled")
                    plan->enabled = value.AsBool();
                else
                    plan->fields.Set(name, WithThemeValues(value));
        });
    }

    /// Replaces each text "$name" by that value of the theme.
    Json WithThemeValues(Json json) const {
        if (json.isArray())
            for (Json& item : json.items())
                item = WithThemeValues(std::move(item));
        if (json.isObject())
            for (auto& [key, value] : json.members())
                value = WithThemeValues(std::move(value));
        // Anything but a text gives an empty one here and is returned unchanged. So is a text such
        // as "$5", since a letter must follow the sign.
        const std::string text = json.StringOr();
        if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1])))
            return json;
        // The value may be of any kind, such as a number or an object, and is not searched for
        // further "$name" texts.
        if (const Json* value = (*m_theme)["values"].Find(text.substr(1)))
            return *value;
        throw JsonError(fmt::format("unknown theme value \"{}\"", text));
    }

    // Templates that each hold the next one twice would otherwise fill the memory.
    void Spend(int nodes) {
        // If each template holds the next one twice, the innermost has 1 node, the one around it
        // 3, and the fifteenth 32767, which is refused.
        if ((m_nodeCount += nodes) > MAX_NODES)
            throw JsonError("the template has too many nodes");
    }

    Assets& m_assets;
    std::string m_key;
    const Compiler* m_outer;
    std::shared_ptr<const Json> m_theme;
    int m_styleDepth = 0;
    int m_nodeCount = 0;
};

} // namespace

std::string Blueprint::PathOf(std::string_view key) {
    return fmt::format("views/{}.json", key);
}

std::shared_ptr<const Blueprint> Blueprint::Load(Assets& assets, const std::string& key) {
    return Compiler(assets, key, nullptr).Load();
}
