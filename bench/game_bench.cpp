// The game scene's frame while a shot flies: a full classic board, a shot in flight and 100
// cleared bubbles falling through the pegs, with the game's real sheets and animations. One
// iteration is one frame of 1/60 s: the game's logic (physics, flight, board, animations) and
// the walk of the scene into a render queue. No renderer draws it (no backend is set), so
// the figure is the game's own CPU cost.
#include <benchmark/benchmark.h>

#include "ShotFrameLevel.h"

namespace {

void BM_ShotFrame(benchmark::State& state) {
    ShotFrameLevel level;
    int framesInFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.prepareFrame();
        framesInFlight += level.shotInFlight() ? 1 : 0;
        state.ResumeTiming();
        level.frame();
    }
    state.counters["shot_in_flight_share"] =
        static_cast<double>(framesInFlight) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
