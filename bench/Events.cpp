// The live events' share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "framework/game/GameManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// Inside the shipped calendar's third event, a day and a half after its start; the late save may enter it.
constexpr double INSIDE_AN_EVENT = 1'800'360'000;

bool Switch(FullBoard& board, Routine routine, GameMode expected) {
    const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
    return board.game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }) &&
           GameManager::CurrentMode() == expected;
}

/// From the main board into the running event's, to its first picture, and back to the main board's.
void EventSwitch(benchmark::State& state) {
    FullBoard board({}, true, INSIDE_AN_EVENT);
    board.Settle();
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    if (event.empty() || !UserEventManager::instance().CanActivateEvent(event))
        return state.SkipWithError("no event can be entered");
    GameManager& manager = GameManager::instance();
    for (auto _ : state) {
        if (!Switch(board, manager.SwitchModeToUserEvent(event), GameMode::UserEvent))
            return state.SkipWithError("the event did not open");
        board.Draw();
        ViewManager::instance().CloseAllDialogs();
        if (!Switch(board, manager.SwitchModeToDefault(), GameMode::Default))
            return state.SkipWithError("the main game did not come back");
        board.Draw();
    }
}
BENCHMARK(EventSwitch)->Unit(benchmark::kMillisecond);

/// Inside the event: from its board to the tiered leaderboard's first picture.
void OpenTieredLeaderboard(benchmark::State& state) {
    FullBoard board({}, true, INSIDE_AN_EVENT);
    board.Settle();
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    if (event.empty() || !Switch(board, GameManager::instance().SwitchModeToUserEvent(event), GameMode::UserEvent))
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
