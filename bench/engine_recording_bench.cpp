// Reading a recording whose starting profile has many keys: the time before a replay's first
// frame. It must grow in step with the profile's lines, not with their square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/InputRecording.h"

namespace {

/// A recording of `keys` integer profile values and no input.
std::string recordingWithProfileOf(int keys) {
    std::string text = "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\nscreen 720 1280\n";
    for (int i = 0; i < keys; ++i)
        text += "profile int \"k" + std::to_string(i) + "\" " + std::to_string(i) + "\n";
    return text + "end 1\n";
}

void BM_ReadRecordingProfile(benchmark::State& state) {
    const std::string text = recordingWithProfileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const engine::InputRecordingParse parsed = engine::InputRecording::parse(text);
        if (!parsed.recording) {
            state.SkipWithError(parsed.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(parsed.recording->profile.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecordingProfile)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
