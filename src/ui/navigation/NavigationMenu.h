#pragma once

#include <memory>

#include "engine/motion/AnimatorController.h"
#include "ui/navigation/BaseNavigationButton.h"

/// The states of the navigation bar's animator: one for each animation, mode and highlight.
namespace NavigationMenu {

enum class Mode { Default, NoMap, NoMap_NoHomebase, NoEvent, NoEvent_NoHomebase, NoHomebase };
DESCRIBE_ENUM(Mode, Default, NoMap, NoMap_NoHomebase, NoEvent, NoEvent_NoHomebase, NoHomebase);

enum class Highlight { None, WorkerButton, ShopButton, EventButton, HomebaseButton };
DESCRIBE_ENUM(Highlight, None, WorkerButton, ShopButton, EventButton, HomebaseButton);

enum class Animation { None, Closed, Open, Expand, Contract };
DESCRIBE_ENUM(Animation, None, Closed, Open, Expand, Contract);

/// The open menu's buttons stand on an arc above the place where the template puts them.
struct Shape {
    float radius = 300;
    float degreesApart = 38;
    /// Of the highlighted button on the closed bar.
    Vec2 highlightOffset;
    float highlightScale = 1;
    float seconds = 0.25f;
    /// The name of a node with a canvas group that comes and goes with the open menu; empty for none.
    std::string backdrop;

    bool operator==(const Shape&) const = default;
};

/// The node of a button, which has a canvas group.
struct Entry {
    NavigationRole role;
    std::string nodeName;

    bool operator==(const Entry&) const = default;
};

/// Such as "Closed_HighlightShopButton" or "Expand_NoMap".
std::string GetAnimationName(Animation animation, Mode mode, Highlight highlight);

/// Starts in "Closed". Each "Expand" ends in its "Open", and each "Contract" in its "Closed".
std::shared_ptr<const AnimatorController> MakeController(const Shape& shape, std::vector<Entry> entries);

} // namespace NavigationMenu
