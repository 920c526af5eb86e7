// The figures of docs/performance.md. All are wall-clock times.
#include <benchmark/benchmark.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FullBoard.h"
#include "Paced.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "playtest/Sight.h"
#include "production/idle/IdleManager.h"
#include "services/session/SessionManager.h"

namespace {

/// Makes this program the process that `Startup` times; a data folder and the time to start at follow.
constexpr const char* START_ONLY = "--start-only";
/// Adds a benchmark that always stops with an error.
constexpr const char* ERROR_CHECK = "--with-an-error";
/// Some minutes of play, well within the late save's season.
constexpr int FRAMES = 10'000;

[[noreturn]] void StartAndExit(const char* dataFolder, const char* now) {
    FullBoard board(dataFolder, std::stod(now));
    board.Draw();
    _exit(Sight::ReachableControls().empty() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Startup(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("thornkeep-bench-{}", getpid());
    std::string now;
    {
        FullBoard board(folder);
        board.game().Quit();
        now = fmt::format("{:.3f}", board.game().clock().UnixTime() + 1);
    }
    const char* arguments[] = {"bench", START_ONLY, folder.c_str(), now.c_str(), nullptr};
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

/// A restart up to the first picture of the new board; whether the game came back. It is a function of its own so
/// that a profiler can count it alone.
[[gnu::noinline]] bool RestartAndDraw(FullBoard& board) {
    GameManager& manager = GameManager::instance();
    manager.StartRoutine(manager.SoftRestart());
    if (!board.game().WaitUntil(GameManager::IsReady))
        return false;
    board.Draw();
    return true;
}

void SoftRestart(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    for (auto _ : state)
        if (!RestartAndDraw(board))
            return state.SkipWithError("the game did not come back");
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

/// Ten seconds of the window's frames, each drawn into the picture of the one before; always as many, so that two
/// runs show the same frames. A frame's turning sails, hopping workers and counting amounts are all that is drawn.
void FrameChanges(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    board.DrawChanges();
    double drawn = 0;
    for (auto _ : state)
        drawn += ShowFrame(board);
    state.counters["drawn"] = drawn / double(state.iterations());
}
BENCHMARK(FrameChanges)->Iterations(600);

/// The frames of `FrameChanges` at the display's pace.
void FramesAtTheDisplaysPace(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    TimeFramesAtTheDisplaysPace(state, board);
}
BENCHMARK(FramesAtTheDisplaysPace)->Iterations(1);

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

/// Inside the festival, where the main save is written with the festival's beside it.
void Save(benchmark::State& state) {
    FullBoard board;
    board.Settle();
    if (!board.Switch(GameMode::UserEvent) || !GameModeRecord::current().hasActivatedEvent)
        return state.SkipWithError("no festival's save lies beside the main one");
    board.Settle();
    for (auto _ : state) {
        bool committed = false;
        SessionManager::instance().SaveUserImmediately([&] { committed = true; });
        if (!board.game().WaitUntil([&] { return committed; }))
            return state.SkipWithError("the save was not acknowledged");
    }
}
BENCHMARK(Save);

/// Registered only when asked for, so that the program's own test can see that an error fails it.
void ReportsAnError(benchmark::State& state) {
    for (auto _ : state)
        return state.SkipWithError("as asked");
}

/// Shows what the chosen display shows, and remembers whether any run stopped with an error.
class ErrorWatch : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred)
                m_failed.insert(run.benchmark_name());
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    const std::set<std::string>& failed() const { return m_failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display{benchmark::CreateDefaultDisplayReporter()};
    std::set<std::string> m_failed;
};

} // namespace

int main(int argc, char** argv) {
    Log::SetConsole(true, LogLevel::Error);
    if (argc == 4 && std::string_view(argv[1]) == START_ONLY)
        StartAndExit(argv[2], argv[3]);

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (const auto end = std::remove(argv + 1, argv + argc, std::string_view(ERROR_CHECK)); end != argv + argc) {
        benchmark::RegisterBenchmark("ReportsAnError", ReportsAnError);
        argc = static_cast<int>(end - argv);
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    ErrorWatch watch;
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    // A benchmark that stops with an error measured nothing, which its caller must hear of.
    for (const std::string& name : watch.failed())
        fmt::print(stderr, "{} stopped with an error\n", name);
    return watch.failed().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
