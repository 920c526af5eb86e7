// The live events' share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "Paced.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "ui/core/ViewManager.h"

namespace {

/// The most taps that the greetings of the festival and its first buildings take, and the seconds without any that
/// tell that they are over.
constexpr int MOST_TAPS = 30, IDLE_SECONDS = 3;

/// From the main board into the running event's, to its first picture, and back to the main board's.
void EventSwitch(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    for (auto _ : state) {
        if (!board.Switch(GameMode::UserEvent))
            return state.SkipWithError("the event did not open");
        board.Draw();
        ViewManager::instance().CloseAllDialogs();
        if (!board.Switch(GameMode::Default))
            return state.SkipWithError("the main game did not come back");
        board.Draw();
    }
}
BENCHMARK(EventSwitch)->Unit(benchmark::kMillisecond);

/// Taps the first of these nodes that a player can reach; whether there was one.
bool TapAny(Playtest& game, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        try {
            game.Tap(name);
            return true;
        } catch (const PlaytestError&) {
        }
    }
    return false;
}

/// Inside the running festival as a player has it after the first taps: the narrator's welcome and the dialogs that
/// greet the player seen to, and the festival's first buildings, which cost nothing, bought. Its board's frames at the
/// display's pace, as those of the main board in `FramesAtTheDisplaysPace`.
void EventFramesAtTheDisplaysPace(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!board.Switch(GameMode::UserEvent))
        return state.SkipWithError("no event can be entered");
    board.game().Wait(2);
    for (int tap = 0, idle = 0; tap < MOST_TAPS && idle < IDLE_SECONDS; ++tap) {
        idle = TapAny(board.game(),
                      {"NarratorDialog", "AcceptButton", "NextButton", "ContinueButton", "CloseButton", "FreeCost"})
                   ? 0
                   : idle + 1;
        board.game().Wait(1);
    }
    if (ViewManager::instance().activeDialog())
        return state.SkipWithError("the festival's greetings did not end");
    TimeFramesAtTheDisplaysPace(state, board);
}
BENCHMARK(EventFramesAtTheDisplaysPace)->Iterations(1);

/// Inside the event: from its board to the tiered leaderboard's first picture.
void OpenTieredLeaderboard(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!board.Switch(GameMode::UserEvent))
        return state.SkipWithError("no event can be entered");
    board.game().Wait(2);
    ViewManager& views = ViewManager::instance();
    board.game().Wait(2);
    views.CloseAllDialogs();
    board.game().Wait(1);
    for (auto _ : state) {
        if (!DialogHelper::DisplayTieredLeaderboardDialog(false))
            return state.SkipWithError("the leaderboard did not open");
        board.game().Step();
        board.Draw();
        state.PauseTiming();
        views.CloseAllDialogs();
        board.game().Wait(1);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTieredLeaderboard)->Unit(benchmark::kMillisecond);

} // namespace
