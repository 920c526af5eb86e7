/*
 * Answers what is visible and touchable by reading the draw list and probing hit tests at points
 * inside a node's visible bounds. Names are resolved by walking the node tree, and the first match
 * that a probe reaches wins. The label functions start from the labels that are drawn and narrow
 * them down, or examine the text of a single label. Nothing is cached between calls but the
 * compiled patterns, so each answer holds for the scene as it is at the call.
 */
#include "playtest/Sight.h"

#include <regex>

#include "engine/input/HitTest.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Selectable.h"
#include "playtest/Playtest.h"

namespace {

/// Where to try a rectangle along each axis, the middle first.
constexpr float PROBES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// The node itself is hit, or an ancestor on behalf of a node that takes no pointer, or else something inside it.
std::optional<Vec2> Probe(const HitTest& hits, const Node& node) {
    const Rect bounds = DrawList::VisibleBounds(node);
    if (bounds.empty())
        return {};
    // A node that is a pointer target itself must be hit itself; only one that is not, such as the
    // caption of a button, may count a hit on its enclosing control as its own.
    const bool takesPointer =
        std::ranges::any_of(hits.targets(), [&](const DrawItem& target) { return &target.component->node() == &node; });
    const Selectable* control = node.GetComponentInParents<Selectable>();
    std::optional<Vec2> inside;
    for (const float y : PROBES)
        for (const float x : PROBES) {
            // Bounds from (100, 200) with a size of (40, 20) are tried first at (120, 210), then
            // at (112, 210), for up to 25 points.
            const Vec2 point = bounds.min() + bounds.size() * Vec2{x, y};
            const Node* hit = hits.At(point);
            if (hit && (hit == &node || (!takesPointer && control && hit == &control->node())))
                return point;
            // A hit on a descendant is only remembered, because a later point may still hit the
            // node itself.
            if (hit && !inside && hit->IsWithin(node))
                inside = point;
        }
    return inside;
}

// Compares the part after the last slash with the node, then looks for the rest among its
// ancestors. "A/B/C" fits a C with some B above it and some A above that B; levels between them do
// not matter, and a B without an A does not end the search.
bool Matches(const Node& node, std::string_view name) {
    const size_t slash = name.rfind('/');
    // Without a slash, `npos + 1` wraps to 0, so the whole name is compared.
    if (node.name() != name.substr(slash + 1))
        return false;
    for (const Node* above = node.parent(); slash != name.npos && above; above = above->parent())
        if (Matches(*above, name.substr(0, slash)))
            return true;
    return slash == name.npos;
}

// Goes depth first, a parent before its children, which sets the order in which FindReachable
// tries the nodes. The node passed in is not tested itself.
void Collect(const Node& parent, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        if (Matches(*child, name))
            found.push_back(child);
        Collect(*child, name, found);
    }
}

bool RunsOffScreen(Label& label) {
    const Rect text = label.node().worldTransform().Bounds(label.TextRect());
    const Vec2 lost = text.size() - text.Intersection(Scene::Current().root().rect()).size();
    // A loss of up to one unit along an axis is tolerated: text 200 wide with 190 on the screen
    // loses 10 and counts. Any mask found from the label upwards rules it out, whatever its size.
    return std::max(lost.x, lost.y) > 1 && !label.node().GetComponentInParents<Mask>();
}

} // namespace

std::optional<Vec2> Sight::ReachablePoint(const Node& node) {
    return Probe(HitTest(), node);
}

Sight::Spot Sight::FindReachable(const std::string& name) {
    std::vector<Node*> named;
    Collect(Scene::Current().root(), name, named);
    if (named.empty())
        throw PlaytestError("there is no node " + name);

    const HitTest hits;
    // Each unreachable node with visible bounds replaces the reason, so the error speaks of the
    // last of them, and says "hidden" only if none had any.
    std::string reason = name + " is hidden";
    for (Node* node : named) {
        if (const std::optional<Vec2> point = Probe(hits, *node))
            return {node, *point};
        if (const Rect bounds = DrawList::VisibleBounds(*node); !bounds.empty()) {
            // Only the centre is asked for a cover. A hit on the node or one of its ancestors is
            // no cover, so it reads "takes no pointer", as does no hit at all.
            const Node* cover = hits.At(bounds.center());
            reason =
                name + (cover && !node->IsWithin(*cover) ? " is covered by " + cover->path() : " takes no pointer");
        }
    }
    throw PlaytestError(reason);
}

std::vector<Sight::Spot> Sight::ReachableControls() {
    const HitTest hits;
    std::vector<Spot> spots;
    for (const DrawItem& target : hits.targets())
        if (const auto* control = target.component->As<Selectable>(); control && control->IsInteractable())
            if (const std::optional<Vec2> point = Probe(hits, control->node()))
                spots.push_back({&control->node(), *point});
    return spots;
}

std::vector<Label*> Sight::VisibleLabels(const Node* top) {
    std::vector<Label*> labels;
    for (const DrawItem& item : DrawList::Graphics()) {
        auto* label = item.component->As<Label>();
        // The overlap with the clip drops labels that are scrolled wholly out of view; one that is
        // partly cut stays.
        if (label && !label->text.empty() && label->color.a > 0 && (!top || label->node().IsWithin(*top)) &&
            label->node().worldTransform().Bounds(label->TextRect()).Overlaps(item.state.clip))
            labels.push_back(label);
    }
    return labels;
}

std::vector<Label*> Sight::ClippedLabels(const Node* top) {
    std::vector<Label*> labels = VisibleLabels(top);
    // One fault is enough to stay in the list: only a label that neither overflows nor runs off
    // the screen is erased.
    std::erase_if(labels, [](Label* label) { return !label->Overflows() && !RunsOffScreen(*label); });
    return labels;
}

bool Sight::ShowsMissingKey(const Label& label) {
    static const std::regex UNRESOLVED(R"(<[A-Za-z][\w.]*>|\{\{\w+\}\})");
    const std::string& text = label.plainText();
    if (text.find_first_of("<{") == std::string::npos)
        return false;
    // What was escaped to show as it stands, such as another player's name, is no placeholder.
    std::string written = label.text;
    // Text written as "<lt>Bob>" shows "<Bob>", but is "Bob>" once the escapes are cut, so the
    // match below is not found in it. A key that nothing resolved stands in both texts and is
    // found.
    for (size_t at = written.find("<lt>"); at != std::string::npos; at = written.find("<lt>", at))
        written.erase(at, 4);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), UNRESOLVED); match != std::sregex_iterator();
         ++match)
        if (written.find(match->str()) != std::string::npos)
            return true;
    return false;
}

std::optional<std::string> Sight::ShownPlaceholder(const Label& label) {
    // A key is a word of letters joined by underscores to another, such as "AlertTitle_Ended".
    static const std::regex PLACEHOLDER(
        R"((^|[^\w/])(N/A|TODO|\?\?\?|\{\d+\}|[A-Z][A-Za-z0-9]*_[A-Za-z0-9_]+)($|[^\w/]))");
    // The match keeps iterators into this string, so it needs a named copy that outlives the
    // search.
    const std::string text = label.plainText();
    std::smatch match;
    if (!std::regex_search(text, match, PLACEHOLDER))
        return {};
    // The outer groups hold the neighbouring characters, so only the middle one is returned: "Now:
    // AlertTitle_Ended!" gives "AlertTitle_Ended". A key next to a slash, as in a path, does not
    // match.
    return match[2].str();
}

float Sight::DrawnFontSize(Label& label) {
    const Affine& transform = label.node().worldTransform();
    // The root of the determinant averages the two axes: 0.5 by 0.5 gives 0.25, hence 0.5, and
    // size 24 is drawn as 12. A mirrored label has a negative determinant, which `fabs` keeps out
    // of the root.
    const float scale = std::sqrt(std::fabs(transform.determinant()));
    return label.ShownFontSize() * scale;
}

std::string Sight::LineOf(const Label& label) {
    RichText rich = RichText::Parse(label.text);
    // Runs from the last span to the first, since a replacement of another length would shift the
    // offsets of the spans behind it.
    for (auto span = rich.spans.rbegin(); span != rich.spans.rend(); ++span)
        if (span->kind == RichText::Kind::Icon)
            rich.text.replace(span->begin, span->end - span->begin, "[" + span->name + "]");
    std::ranges::replace(rich.text, '\n', ' ');
    return rich.text;
}
