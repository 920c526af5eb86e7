/*
 * Plays the game with a random mix of input. The command makes COUNT weighted draws, and each
 * becomes one tap, drag, back key, wait or absence. Choices come from the playtest's own seeded
 * generator, not from the game's.
 */
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace {

constexpr float LONGEST_DRAG = 700;
constexpr float LONGEST_WAIT = 2;
constexpr double LONGEST_ABSENCE = 3 * 24 * 3600;

Vec2 AnyPoint(Playtest& game) {
    return game.scene().root().size() * Vec2{game.random().Value(), game.random().Value()};
}

// Taps at random points would seldom find a button.
void TapAnyControl(Playtest& game) {
    const std::vector<Sight::Spot> controls = Sight::ReachableControls();
    game.TapAt(controls.empty() ? AnyPoint(game) : controls[game.random().Range(0, int(controls.size()))].point);
}

void Act(Playtest& game) {
    Random& random = game.random();
    // The bounds below are cumulative: 60 in 100 tap a control, 12 tap anywhere, 10 drag, 6 go
    // back, 11 wait and 1 leaves. A 75 drags.
    const int percent = random.Range(0, 100);
    if (percent < 60) {
        TapAnyControl(game);
    } else if (percent < 72) {
        game.TapAt(AnyPoint(game));
    } else if (percent < 82) {
        const Vec2 from = AnyPoint(game);
        game.DragFrom(from, Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * LONGEST_DRAG);
    } else if (percent < 88) {
        game.PressBack();
    } else if (percent < 99) {
        game.Wait(random.Range(0.f, LONGEST_WAIT));
    } else {
        // The exponent spreads absences evenly by magnitude: a fraction of 0 gives 1 second, 0.5
        // about 509, and values near 1 almost three days.
        game.Away(std::pow(LONGEST_ABSENCE, random.Fraction()));
    }
}

const Command MONKEY("monkey COUNT", "random taps, drags, back keys, waits and absences, from the seed",
                     [](Playtest& game, const Arguments& arguments) {
                         for (int left = int(arguments.Amount(0)); left > 0; --left)
                             Act(game);
                     });

} // namespace
