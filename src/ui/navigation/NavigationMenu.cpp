/*
 * Builds the menu's animation controller from a shape and a list of buttons. Each highlight gets
 * one closed state, and within it each mode gets an open state and the moves between the two.
 * Poses are worked out per button, then turned into tracks that match the controller's targets by
 * position, so entries, poses and targets must keep one order, with the backdrop last.
 * `GetAnimationName` names the states both when they are built and when they are played.
 */
#include "ui/navigation/NavigationMenu.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NavigationMenu::Shape, void, radius, degreesApart, highlightOffset, highlightScale, seconds, backdrop);

namespace NavigationMenu {

namespace {

using State = AnimatorController::State;

/// What a state animates of each button, in the order of `Pose::values`.
constexpr const char* PROPERTIES[] = {"offset", "scale", "alpha", "blocksRaycasts"};
constexpr int PROPERTY_COUNT = std::size(PROPERTIES);
constexpr float TUCKED_SCALE = 0.4f;

// The default pose is that of a button out of sight: shrunk, and not visible. `visible` drives
// both the alpha and the blocking of raycasts, so a hidden button does not catch taps.
struct Pose {
    Vec2 offset;
    float scale = TUCKED_SCALE;
    bool visible = false;

    std::array<AnimatedValue, PROPERTY_COUNT> values() const {
        return {AnimatedValue::Of(offset), AnimatedValue::Of(scale), AnimatedValue::Of(visible),
                AnimatedValue::Of(visible)};
    }
};
using Poses = std::vector<Pose>;

// The enumerator's name is the rule: "NoMap_NoHomebase" contains "NoMap" and "NoHomebase", so that
// mode leaves out those two roles. Renaming a mode or a role can change what is shown.
bool IsInMenu(NavigationRole role, Mode mode) {
    return EnumName(mode).find("No" + EnumName(role)) == std::string::npos;
}

bool IsHighlighted(NavigationRole role, Highlight highlight) {
    return EnumName(highlight) == EnumName(role) + "Button";
}

Poses ClosedPoses(const Shape& shape, const std::vector<Entry>& entries, Highlight highlight) {
    Poses poses;
    for (const Entry& entry : entries)
        poses.push_back(IsHighlighted(entry.role, highlight) ? Pose{shape.highlightOffset, shape.highlightScale, true}
                                                             : Pose());
    if (!shape.backdrop.empty())
        poses.emplace_back();
    return poses;
}

Poses OpenPoses(const Shape& shape, const std::vector<Entry>& entries, Mode mode) {
    const auto shown =
        std::ranges::count_if(entries, [mode](const Entry& entry) { return IsInMenu(entry.role, mode); });
    // The fan is centred on 90 degrees: five buttons 40 degrees apart start at 90 + 40 * 4 / 2 =
    // 170 and end at 10. A button left out uses up no angle, so no gap appears, but it keeps a
    // default pose to hold its index.
    float degrees = 90 + shape.degreesApart * (shown - 1) / 2;
    Poses poses(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (IsInMenu(entries[i].role, mode)) {
            poses[i] = {Affine::From({}, degrees, {1, 1}).xAxis * shape.radius, 1, true};
            degrees -= shape.degreesApart;
        }
    if (!shape.backdrop.empty())
        poses.push_back({{}, 1, true});
    return poses;
}

State MakeState(std::string name, const Poses& from, const Poses& to, float seconds, Ease ease) {
    State state{.name = std::move(name), .length = seconds};
    for (size_t button = 0; button < to.size(); ++button) {
        const auto first = from[button].values();
        const auto last = to[button].values();
        const Ease eases[PROPERTY_COUNT] = {ease, ease, Ease::Linear, Ease::Step};
        // A track's number is the index of its target. With four properties to a button, the alpha
        // of the second button is track 1 * 4 + 2 = 6.
        for (int i = 0; i < PROPERTY_COUNT; ++i)
            state.tracks.push_back(
                {static_cast<int>(state.tracks.size()), {{0, first[i]}, {seconds, last[i], eases[i]}}});
    }
    return state;
}

std::shared_ptr<const AnimatorController> Build(const Shape& shape, const std::vector<Entry>& entries) {
    auto controller = std::make_shared<AnimatorController>();
    const auto addTargets = [&](const std::string& nodeName) {
        for (const char* property : PROPERTIES)
            controller->targets.push_back(nodeName + ":" + property);
    };
    for (const Entry& entry : entries)
        addTargets(entry.nodeName);
    if (!shape.backdrop.empty())
        addTargets(shape.backdrop);

    std::vector<State>& states = controller->states;
    const auto addPose = [&](std::string name, const Poses& poses) {
        states.push_back(MakeState(std::move(name), poses, poses, 0, Ease::Linear));
        return static_cast<int>(states.size()) - 1;
    };
    const auto addMove = [&](std::string name, const Poses& from, const Poses& to, Ease ease, int next) {
        states.push_back(MakeState(std::move(name), from, to, shape.seconds, ease));
        states.back().transitions.push_back({.to = next, .atEnd = true});
    };

    for (const auto& highlight : EnumEntries(Highlight())) {
        const Poses closed = ClosedPoses(shape, entries, highlight.value);
        // The closed state comes first because the contractions need its index, and one serves
        // every mode since its poses depend only on the highlight. Each open state likewise
        // precedes the expansion that leads to it.
        const int closedState = addPose(GetAnimationName(Animation::Closed, Mode::Default, highlight.value), closed);
        for (const auto& mode : EnumEntries(Mode())) {
            const auto name = [&](Animation animation) {
                return GetAnimationName(animation, mode.value, highlight.value);
            };
            const Poses open = OpenPoses(shape, entries, mode.value);
            const int openState = addPose(name(Animation::Open), open);
            addMove(name(Animation::Expand), closed, open, Ease::OutBack, openState);
            addMove(name(Animation::Contract), open, closed, Ease::InQuad, closedState);
        }
    }
    return controller;
}

} // namespace

std::string GetAnimationName(Animation animation, Mode mode, Highlight highlight) {
    std::string name = EnumName(animation);
    // With `NoMap` and `ShopButton`, an expansion is "Expand_NoMap_HighlightShopButton" but the
    // closed state is "Closed_HighlightShopButton", as it is shared by the modes.
    if (animation != Animation::Closed && mode != Mode::Default)
        name += "_" + EnumName(mode);
    if (highlight != Highlight::None)
        name += "_Highlight" + EnumName(highlight);
    return name;
}

std::shared_ptr<const AnimatorController> MakeController(const Shape& shape, std::vector<Entry> entries) {
    // Sorting by role sets the order in the fan, and lets the comparison below match the same
    // buttons when they were gathered in another order.
    std::ranges::sort(entries, {}, &Entry::role);
    // The controller follows from the shape and the buttons alone, and each restart builds the same bar again: the
    // last one made serves every bar of the same shape and buttons.
    static struct {
        Shape shape;
        std::vector<Entry> entries;
        std::shared_ptr<const AnimatorController> controller;
    } last;
    // Only one result is kept. Another shape or set of buttons replaces it, while a holder of the
    // earlier pointer keeps that controller alive.
    if (!last.controller || last.shape != shape || last.entries != entries)
        last = {shape, entries, Build(shape, entries)};
    return last.controller;
}

} // namespace NavigationMenu
