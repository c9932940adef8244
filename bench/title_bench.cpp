// Frames of the title, the map and each board kind as a window without a graphics card
// draws them: the game's built screens at 450 × 720 pixels, stepped by 1/60 s and drawn
// off-screen by the engine's CPU rasterizer, redrawing only what changed. One iteration is
// one frame: the game's step, the scene's walk and the redraw. The counters give the share
// of the screen redrawn and the pixels that changed colour, on average a frame.
//
// And the way to the title: loading the game from the built asset tree in a folder, and from
// the same tree packed as a zip archive the way a phone's package holds it, deflated (as the
// JDK's jar packs it) and stored (as an APK keeps pictures and sounds). One iteration is the
// whole start: the game launched headless, stepped until the title shows (six sheets,
// eighteen animations, the level and target files), and every preloaded sound decoded.
#include <zip.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderQueue.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kLevelSeed = 7;
constexpr int kOpeningFrames = 300;  // the level's opening animations are over by then
/// The last sound the loading screen preloads: the mixer decodes them in order.
constexpr const char* kLastPreload = "audio/piano21.ogg";

namespace fs = std::filesystem;

/// The asset tree packed into a zip archive in the temporary folder, made once per kind.
std::string packedTree(bool deflated) {
    const fs::path path = fs::temp_directory_path() / ("pawpop-bench-" + std::to_string(::getpid()) +
                                                       (deflated ? "-deflated.zip" : "-stored.zip"));
    if (fs::exists(path))
        return path.string();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const fs::path tree = PAWPOP_ASSET_TREE;
    for (const auto& file : fs::recursive_directory_iterator(tree)) {
        if (!file.is_regular_file())
            continue;
        const std::string name = fs::relative(file.path(), tree).generic_string();
        zip_source_t* source = zip_source_file(archive, file.path().c_str(), 0, -1);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return path.string();
}

bool titleShown() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running)
        return false;
    for (engine::Node* child : running->getChildren()) {
        if (dynamic_cast<StartScene*>(child))
            return true;
    }
    return false;
}

/// Times frames of the running screen: the game's step, the scene's walk and the redraw.
void drawFrames(benchmark::State& state, HeadlessGame& game) {
    engine::Director* director = engine::Director::getInstance();
    auto backend = engine::SdlRenderBackend::createOffscreen(kWidth, kHeight);
    engine::RenderQueue queue;
    backend->setCountChangedPixels(true);
    std::size_t redrawn = 0;
    std::size_t changed = 0;
    for (auto _ : state) {
        game.step(kFrame);
        director->renderScene(queue);
        backend->render(queue);
        redrawn += backend->getLastRedrawnPixels();
        changed += backend->getLastChangedPixels();
        benchmark::DoNotOptimize(backend->getSurface());
    }
    state.counters["redrawn_share"] =
        static_cast<double>(redrawn) / (static_cast<double>(state.iterations()) * kWidth * kHeight);
    state.counters["redrawn"] = static_cast<double>(redrawn) / static_cast<double>(state.iterations());
    state.counters["changed"] = static_cast<double>(changed) / static_cast<double>(state.iterations());
}

void BM_TitleFrame(benchmark::State& state) {
    HeadlessGame game(PAWPOP_ASSET_TREE);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({kWidth, kHeight});
    AppDelegate application;
    if (!application.applicationDidFinishLaunching()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int frame = 0; frame < 600 && !titleShown(); ++frame)
        game.step(kFrame);
    if (!titleShown()) {
        state.SkipWithError("the title never showed");
        return;
    }
    drawFrames(state, game);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// The map as it opens on a fresh profile: its clouds drift, its buttons wobble and pulse.
void BM_MapFrame(benchmark::State& state) {
    HeadlessGame game(PAWPOP_ASSET_TREE);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({kWidth, kHeight});
    if (!game.loadArt()) {
        state.SkipWithError("the art could not be loaded");
        return;
    }
    engine::Scene* map = MapScene::createScene();
    if (!map) {
        state.SkipWithError("the map could not be made");
        return;
    }
    director->runWithScene(map);
    for (int frame = 0; frame < kOpeningFrames; ++frame)
        game.step(kFrame);
    drawFrames(state, game);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// Level 1 of a board kind (1 classic, 2 slide, 3 spin, 4 swing) waiting for the first shot,
// after its opening is over: the cats and the shooter idle, the spin board turns, the web swings.
void BM_LevelIdleFrame(benchmark::State& state) {
    HeadlessGame game(PAWPOP_ASSET_TREE);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({kWidth, kHeight});
    if (!game.loadArt() || !game.openLevel(static_cast<int>(state.range(0)), 1, 1, kLevelSeed)) {
        state.SkipWithError("level 1 could not be opened");
        return;
    }
    for (int frame = 0; frame < kOpeningFrames; ++frame)
        game.step(kFrame);
    drawFrames(state, game);
}
BENCHMARK(BM_LevelIdleFrame)->ArgName("kind")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

/// Arg 0: the folder; 1: a deflated archive; 2: a stored archive.
void BM_LoadToTitle(benchmark::State& state) {
    const std::string root =
        state.range(0) == 0 ? std::string(PAWPOP_ASSET_TREE) : packedTree(state.range(0) == 1);
    for (auto _ : state) {
        HeadlessGame game(root);
        engine::Mixer mixer;
        engine::AudioPlayer::install(&mixer);
        AppDelegate application;
        if (!application.applicationDidFinishLaunching()) {
            state.SkipWithError("the game did not start");
            return;
        }
        for (int frame = 0; frame < 600 && !titleShown(); ++frame)
            game.step(kFrame);
        // Waits for the worker to decode every preloaded sound, the last one last.
        if (!titleShown() || mixer.playEffect(kLastPreload, false, 1, 0, 1) == 0) {
            state.SkipWithError("the game did not load");
            return;
        }
        engine::AudioPlayer::install(nullptr);
    }
    state.SetLabel(state.range(0) == 0   ? "folder"
                   : state.range(0) == 1 ? "deflated archive"
                                         : "stored archive");
}
BENCHMARK(BM_LoadToTitle)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
