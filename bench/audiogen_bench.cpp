// What the content build spends on sound: rendering, mastering and encoding each group,
// and the whole audio folder as the build makes it (groups side by side, on every core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "GenerateAudio.h"

namespace {

using audiogen::AudioKind;
using audiogen::AudioRecipe;

void renderAndEncode(benchmark::State& state, bool (*wanted)(const AudioRecipe&)) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const AudioRecipe& recipe : audiogen::audioCatalog()) {
            if (!wanted(recipe))
                continue;
            auto encoded = audiogen::encodeFor(recipe, audiogen::renderFinished(recipe));
            bytes += encoded ? encoded->size() : 0;
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_AllEffectsOneByOne(benchmark::State& state) {
    renderAndEncode(state, [](const AudioRecipe& r) { return r.kind == AudioKind::Effect; });
}
BENCHMARK(BM_AllEffectsOneByOne)->Unit(benchmark::kMillisecond);

void BM_AllNotesOneByOne(benchmark::State& state) {
    renderAndEncode(state, [](const AudioRecipe& r) { return r.kind == AudioKind::Note; });
}
BENCHMARK(BM_AllNotesOneByOne)->Unit(benchmark::kMillisecond);

void BM_OneTune(benchmark::State& state) {
    renderAndEncode(state, [](const AudioRecipe& r) { return r.file == "mapmusic.ogg"; });
}
BENCHMARK(BM_OneTune)->Unit(benchmark::kMillisecond);

void BM_WholeAudioFolder(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pawpop-audiogen-bench";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);  // from scratch, as a clean build
        benchmark::DoNotOptimize(audiogen::generateAudio(folder.string(), {}));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WholeAudioFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
