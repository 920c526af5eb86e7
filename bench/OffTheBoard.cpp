// The world map's and the homebase's share of the figures of docs/performance.md.
#include <benchmark/benchmark.h>
#include <optional>

#include "FullBoard.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

template <class Screen>
Screen* Shown() {
    const ViewManager& views = ViewManager::instance();
    Screen* screen = views.activeScreen() ? views.activeScreen()->As<Screen>() : nullptr;
    return views.loadingScreen() ? nullptr : screen;
}

/// Opens the map as its button does: the screen is loaded, then refreshed.
WorldMapScreen* OpenMap(FullBoard& board) {
    ViewManager::instance().LoadScreen<WorldMapScreen>([](BaseScreen& screen) {
        if (auto* map = screen.As<WorldMapScreen>())
            map->Refresh();
    });
    WorldMapScreen* map = nullptr;
    board.game().WaitUntil([&] { return (map = Shown<WorldMapScreen>()) && map->linesDrawn(); });
    return map;
}

/// The marker was last placed where the player stands: nothing to walk.
void SeenUpToNow() {
    UserManager::instance().SetCounter(WorldMapScreen::LEVEL_COUNTER,
                                       PrestigeManager::instance().GetTotalPrestigeLevel());
}

/// From the board to the map's first picture on a first visit: the cells filled, the road drawn through them and
/// the cells' places on it found. Each round starts a new game, which is not timed.
void OpenWorldMap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<FullBoard> board;
        board.emplace();
        board->Settle();
        SeenUpToNow();
        state.ResumeTiming();
        WorldMapScreen* map = OpenMap(*board);
        if (!map || !board->game().WaitUntil([&] { return map->linePercentagesEvaluated() && !map->IsRefreshing(); }))
            return state.SkipWithError("the map did not open");
        board->Draw();
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWorldMap)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A frame of the marker's walk from the first town to the last, drawn.
void WorldMapWalkFrame(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    SeenUpToNow();
    WorldMapScreen* map = OpenMap(board);
    if (!map || !board.game().WaitUntil([&] { return !map->IsRefreshing(); }))
        return state.SkipWithError("the map did not open");
    const Ref<WorldMapScreen> shown = map;
    int frames = 0;
    for (auto _ : state) {
        if (!shown)
            return state.SkipWithError("the map closed");
        if (!shown->IsRefreshing()) {
            state.PauseTiming();
            UserManager::instance().SetCounter(WorldMapScreen::LEVEL_COUNTER, 1);
            shown->Refresh();
            state.ResumeTiming();
        }
        board.game().Step();
        board.Draw();
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(WorldMapWalkFrame)->Unit(benchmark::kMillisecond);

/// From the board to the homebase's first drawn picture, on a later visit: the screen is built once and kept. Going
/// back is not in it.
void OpenHomebase(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    ViewManager& views = ViewManager::instance();
    const auto boardShows = [&views] { return !views.activeScreen() && !views.loadingScreen(); };
    for (auto _ : state) {
        views.LoadScreen<HomebaseScreen>();
        if (!board.game().WaitUntil([] { return Shown<HomebaseScreen>() != nullptr; }))
            return state.SkipWithError("the homebase did not open");
        board.Draw();
        state.PauseTiming();
        views.UnloadActiveScreen();
        if (!board.game().WaitUntil(boardShows))
            return state.SkipWithError("the homebase did not close");
        state.ResumeTiming();
    }
}
BENCHMARK(OpenHomebase)->Unit(benchmark::kMillisecond);

/// The picture of the decorated homebase: drawn off screen, encoded and written to the data folder.
void ShareHomebase(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    ViewManager::instance().LoadScreen<HomebaseScreen>();
    HomebaseScreen* homebase = nullptr;
    if (!board.game().WaitUntil([&] { return (homebase = Shown<HomebaseScreen>()) != nullptr; }))
        return state.SkipWithError("the homebase did not open");
    board.game().Wait(1);
    for (auto _ : state)
        if (homebase->CreateImageForSharing().empty())
            return state.SkipWithError("no picture was written");
    state.counters["side"] = homebase->renderTexture().width();
}
BENCHMARK(ShareHomebase)->Unit(benchmark::kMillisecond);

} // namespace
