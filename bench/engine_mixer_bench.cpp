// The mixer's cost on the sound thread: every voice busy (16 effects of 8 sounds looping,
// each at its own pitch and pan) over a streamed tune, pulled 1024 frames at a time as SDL's
// callback does. One iteration is one pull: 23 ms of sound at 44.1 kHz.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "tests/support/SoundFiles.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BM_MixerPull(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("pawpop-mixer-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::FileUtils::getInstance()->setAssetRoot(folder.string());
    for (int i = 0; i < 8; ++i)
        write(folder / ("effect" + std::to_string(i) + ".wav"),
              engine::testing::wavFile(engine::testing::cosine(300 + 50 * i, 44100, 3000)));
    write(folder / "tune.wav", engine::testing::wavFile(engine::testing::cosine(110, 44100 * 4, 3000, 2), 2));
    {
        engine::Mixer mixer;
        mixer.playBackgroundMusic("tune.wav", true);
        for (int i = 0; i < engine::Mixer::kVoices; ++i)
            mixer.playEffect("effect" + std::to_string(i % 8) + ".wav", true,
                             0.75f + 0.05f * static_cast<float>(i), static_cast<float>(i % 5 - 2) / 2.0f,
                             0.2f);
        std::vector<std::int16_t> out(1024 * 2);
        for (auto _ : state) {
            mixer.pull(out.data(), 1024);
            benchmark::DoNotOptimize(out.data());
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the worker keeps the tune ahead
            state.ResumeTiming();
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
        state.counters["underruns"] = mixer.getMusicUnderruns();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_MixerPull)->Unit(benchmark::kMicrosecond);

}  // namespace
