// The live events' share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "ui/core/ViewManager.h"

namespace {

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

/// Inside the event: from its board to the tiered leaderboard's first picture.
void OpenTieredLeaderboard(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!board.Switch(GameMode::UserEvent))
        return state.SkipWithError("no event can be entered");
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
