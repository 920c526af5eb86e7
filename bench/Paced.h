#pragma once

#include <benchmark/benchmark.h>

#include "FullBoard.h"

/// A frame of the window: the scene's step, then only what changed drawn into the picture of the frame before; the
/// share of the picture drawn again. It is a function of its own so that a profiler can count it alone.
double ShowFrame(FullBoard& board);

/// The board's frames with a frame of the display's pace between them, as the window shows them at 45 frames a second,
/// always as many, so that two runs show the same frames. Run back to back, a frame finds what it reads where the one
/// before left it; after a pause it costs about twice as much, and it is that frame which makes the window's share of
/// a core. The `cpu_ms` column is the processor time of a frame on this thread, the pauses left out.
void TimeFramesAtTheDisplaysPace(benchmark::State& state, FullBoard& board);
