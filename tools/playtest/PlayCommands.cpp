// The commands that do what a player does.
#include "playtest/Command.h"

namespace {

// Rounds to whole frames: at 60 a second, 1 runs 60 frames, 0.01 runs one and 0.005 none.
const Command WAIT("wait SECONDS", "runs frames",
                   [](Playtest& game, const Arguments& arguments) { game.Wait(arguments.Amount(0)); });

const Command TAP("tap NAME", "taps the node NAME or OUTER/NAME; fails when it is hidden or covered",
                  [](Playtest& game, const Arguments& arguments) { game.Tap(arguments.Word(0)); });

const Command DRAG("drag NAME DX DY", "drags from a node by so many canvas units, y up",
                   [](Playtest& game, const Arguments& arguments) {
                       // The offset counts from the node's reachable point. The drag takes 33
                       // frames: 12 moving, 20 resting and one after the release.
                       game.Drag(arguments.Word(0), {float(arguments.Number(1)), float(arguments.Number(2))});
                   });

const Command KEY("key escape", "presses the back key", [](Playtest& game, const Arguments& arguments) {
    if (arguments.Word(0) != "escape")
        throw PlaytestError("the only key is escape");
    game.PressBack();
});

// The clock jumps in one go and a single frame follows, so the time away is not played through as
// "wait" would.
const Command AWAY("away SECONDS", "pauses, moves the clock and resumes",
                   [](Playtest& game, const Arguments& arguments) { game.Away(arguments.Amount(0)); });

} // namespace
