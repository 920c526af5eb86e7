/*
 * Times frames with a sleep after each, counting only the processor time of the calling thread, so
 * neither the sleeps nor other threads' work enter the figure.
 */
#include "Paced.h"

#include <chrono>
#include <thread>
#include <time.h>

namespace {

constexpr int FRAMES = 200;
// Integer division gives 22'222 microseconds. The sleep comes on top of the frame's work, so fewer
// than 45 frames pass in a second.
constexpr auto PAUSE = std::chrono::microseconds(1'000'000 / 45);

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

} // namespace

[[gnu::noinline]] double ShowFrame(FullBoard& board) {
    board.game().Step();
    return board.DrawChanges();
}

void TimeFramesAtTheDisplaysPace(benchmark::State& state, FullBoard& board) {
    // Draws what piled up before the first frame, outside the timing.
    board.DrawChanges();
    double busy = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < FRAMES; ++i) {
            const double before = ThreadSeconds();
            ShowFrame(board);
            busy += ThreadSeconds() - before;
            std::this_thread::sleep_for(PAUSE);
        }
        frames += FRAMES;
    }
    state.counters["cpu_ms"] = busy * 1000 / frames;
}
