// The commands that tell what is on the screen.
#include <ostream>

#include "engine/widgets/Label.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace {

/// A node is listed when it can be seen, or something below it can.
std::string Outline(const Node& parent, int depth) {
    std::string lines;
    for (const Node* node : parent.children()) {
        // An inactive node drops out together with everything below it, without a look at its
        // children.
        if (!node->activeSelf())
            continue;
        // The children are outlined first, because their text decides whether a parent with no
        // visible bounds of its own is still listed.
        const std::string below = Outline(*node, depth + 1);
        if (below.empty() && DrawList::VisibleBounds(*node).empty())
            continue;
        const Rect bounds = node->worldBounds();
        // An empty string padded to twice the depth makes the indent, so depth 2 gives 4 spaces.
        // The children's text already ends with a line break and is appended as it is.
        lines += fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}\n{}", "", 2 * depth, node->name(), bounds.x, bounds.y,
                             bounds.width, bounds.height, below);
    }
    return lines;
}

const Command TEXTS("texts", "prints every visible label", [](Playtest& game, const Arguments&) {
    for (const Label* label : Sight::VisibleLabels())
        game.out() << Sight::LineOf(*label) << '\n';
});

const Command CLIPPED("clipped", "prints the visible labels whose text does not fit",
                      [](Playtest& game, const Arguments&) {
                          for (const Label* label : Sight::ClippedLabels())
                              game.out() << label->node().path() << ": " << Sight::LineOf(*label) << '\n';
                      });

// The root itself is not listed; its children stand at depth 0.
const Command TREE("tree", "prints the visible nodes, each with its bottom left corner and its size",
                   [](Playtest& game, const Arguments&) { game.out() << Outline(game.scene().root(), 0); });

const Command SHOT("shot FILE", "writes the screen as a PNG of half its size",
                   [](Playtest& game, const Arguments& arguments) { game.SavePicture(arguments.Word(0)); });

} // namespace
