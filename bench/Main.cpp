// The figures of docs/performance.md. All are wall-clock times.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FullBoard.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "playtest/Sight.h"
#include "production/idle/IdleManager.h"
#include "services/session/SessionManager.h"

namespace {

/// Makes this program the process that `Startup` times; a data folder follows.
constexpr const char* START_ONLY = "--start-only";
/// Some minutes of play, well within the late save's season.
constexpr int FRAMES = 10'000;

[[noreturn]] void StartAndExit(const char* dataFolder) {
    FullBoard board(dataFolder, false);
    board.Draw();
    _exit(Sight::ReachableControls().empty() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Startup(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("thornkeep-bench-{}", getpid());
    FullBoard(folder).game().Quit();
    const char* arguments[] = {"bench", START_ONLY, folder.c_str(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("the game did not start");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Startup);

void SoftRestart(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    for (auto _ : state) {
        GameManager& manager = GameManager::instance();
        manager.StartRoutine(manager.SoftRestart());
        if (!board.game().WaitUntil(GameManager::IsReady))
            return state.SkipWithError("the game did not come back");
        board.Draw();
    }
}
BENCHMARK(SoftRestart);

void FrameLogic(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    while (state.KeepRunningBatch(FRAMES))
        board.game().Step(FRAMES);
}
BENCHMARK(FrameLogic);

void FrameDrawn(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    for (auto _ : state) {
        board.game().Step();
        board.Draw();
    }
}
BENCHMARK(FrameDrawn);

void Offline(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    const auto seconds = static_cast<int>(state.range(0));
    const int start = TimeManager::instance().GetServerTime() - seconds;
    const IdleManager::Credit absence{.letBonusExpire = true, .applyTimeWarp = true, .applyOfflinePenalty = true};
    for (auto _ : state)
        if (IdleManager::instance().AccelerateProductionByTime(start, seconds, absence).empty())
            return state.SkipWithError("nothing was earned");
}
BENCHMARK(Offline)->Arg(60)->Arg(604800);

void Save(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    for (auto _ : state) {
        bool committed = false;
        SessionManager::instance().SaveUserImmediately([&] { committed = true; });
        if (!board.game().WaitUntil([&] { return committed; }))
            return state.SkipWithError("the save was not acknowledged");
    }
}
BENCHMARK(Save);

} // namespace

int main(int argc, char** argv) {
    Log::SetConsole(true, LogLevel::Error);
    if (argc == 3 && std::string_view(argv[1]) == START_ONLY)
        StartAndExit(argv[2]);

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
