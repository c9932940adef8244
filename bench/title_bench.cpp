// The title's frame as a window without a graphics card draws it: the game's built title at
// 450 × 720 pixels, stepped by 1/60 s and drawn off-screen by the engine's CPU rasterizer,
// redrawing only what changed (the logo, the cats and the glow behind the play button breathe
// all the time). One iteration is one frame: the game's step, the scene's walk and the redraw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "AppDelegate.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderQueue.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kLevelSeed = 7;
constexpr int kOpeningFrames = 300;  // the level's opening animations are over by then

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
    std::size_t redrawn = 0;
    for (auto _ : state) {
        game.step(kFrame);
        director->renderScene(queue);
        backend->render(queue);
        redrawn += backend->getLastRedrawnPixels();
        benchmark::DoNotOptimize(backend->getSurface());
    }
    state.counters["redrawn_share"] =
        static_cast<double>(redrawn) / (static_cast<double>(state.iterations()) * kWidth * kHeight);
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

// Level 1 waiting for the first shot, after its opening is over: the cats and the shooter idle.
void BM_LevelIdleFrame(benchmark::State& state) {
    HeadlessGame game(PAWPOP_ASSET_TREE);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({kWidth, kHeight});
    if (!game.loadArt() || !game.openLevel(1, 1, 1, kLevelSeed)) {
        state.SkipWithError("level 1 could not be opened");
        return;
    }
    for (int frame = 0; frame < kOpeningFrames; ++frame)
        game.step(kFrame);
    drawFrames(state, game);
}
BENCHMARK(BM_LevelIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
