#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class Label;

/// What a player can see and reach in the current scene.
namespace Sight {

struct Spot {
    Node* node;
    /// Where on the screen a finger reaches it.
    Vec2 point;
};

/// Nothing when the node is hidden or covered.
std::optional<Vec2> ReachablePoint(const Node& node);
/// The first node of that name that can be reached. "Outer/Name" asks for one somewhere below a node "Outer".
/// Throws `PlaytestError`, which says why, when there is none.
Spot FindReachable(const std::string& name);
/// The interactable buttons, toggles and other controls that are not covered, bottom first.
std::vector<Spot> ReachableControls();

/// The labels with a text that are drawn, on or below `top` when it is given, bottom first. Some may be covered.
std::vector<Label*> VisibleLabels(const Node* top = nullptr);
/// Those of them whose text does not fit their rectangle, or runs off the screen with no mask to cut it.
std::vector<Label*> ClippedLabels(const Node* top = nullptr);
/// Whether the label shows a key that has no text, or a placeholder that nothing filled.
bool ShowsMissingKey(const Label& label);
/// What the label shows that stands in for a text: "N/A", "TODO", "???", a key, or a "{0}" that nothing replaced.
std::optional<std::string> ShownPlaceholder(const Label& label);
/// The size of its smallest letters as drawn on the canvas: after shrinking to fit, times the scale of the label and
/// its ancestors.
float DrawnFontSize(Label& label);
/// A label's text without its tags, on one line.
std::string LineOf(const Label& label);

} // namespace Sight
