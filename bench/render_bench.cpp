// Frame cost of the CPU rasterizer: 1,000 sprites cut from one sheet, drawn whole off-screen
// at 800 × 1280 pixels (the path of a window without a graphics card, and of screenshots).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kFrameSide = 64;  // the sheet is 8 × 8 frames of 64 × 64 pixels
constexpr int kSheetFrames = 8;

/// A 512 × 512 sheet of soft discs, each frame a little different in brightness.
engine::Texture2D* makeSheet() {
    const int side = kFrameSide * kSheetFrames;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int fx = x % kFrameSide - kFrameSide / 2, fy = y % kFrameSide - kFrameSide / 2;
            const bool inside = fx * fx + fy * fy < (kFrameSide / 2 - 2) * (kFrameSide / 2 - 2);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(128 + (x / kFrameSide) * 16);
            p[1] = static_cast<std::uint8_t>(128 + (y / kFrameSide) * 16);
            p[2] = 200;
            p[3] = inside ? 255 : 0;
        }
    }
    return engine::Texture2D::create(side, side, std::move(rgba));
}

void BM_SoftwareRender1000Sprites(benchmark::State& state) {
    using namespace engine;
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameSize({800, 1280});
    Random::seed(1);
    Scene* scene = Scene::create();
    Texture2D* sheet = makeSheet();
    for (int i = 0; i < kSprites; ++i) {
        const float fx = static_cast<float>(i % kSheetFrames * kFrameSide);
        const float fy = static_cast<float>(i / kSheetFrames % kSheetFrames * kFrameSide);
        Sprite* sprite =
            Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, {fx, fy, kFrameSide, kFrameSide}));
        sprite->setPosition(static_cast<float>(Random::nextInt(800)),
                            static_cast<float>(Random::nextInt(1280)));
        const float angle = static_cast<float>(Random::nextInt(360));
        if (state.range(0))
            sprite->setRotation(angle);
        sprite->setScale(0.6f + static_cast<float>(Random::nextInt(60)) / 100);
        scene->addChild(sprite);
    }
    director->runWithScene(scene);
    director->step(0);

    auto backend = SdlRenderBackend::createOffscreen(800, 1280);
    backend->setPartialRedraw(false);  // the cost of a whole frame, as after a change of screen
    RenderQueue queue;
    for (auto _ : state) {
        director->renderScene(queue);
        backend->render(queue);
        benchmark::DoNotOptimize(backend->getSurface());
    }
    state.counters["batches"] = static_cast<double>(queue.getBatches().size());
    state.counters["draw_calls"] = static_cast<double>(backend->getLastDrawCalls());
    state.counters["sprites"] = kSprites;
    backend.reset();
    director->reset();
}
// rotated:1 turns every sprite (triangles); rotated:0 keeps them upright, which the CPU
// rasterizer draws as rectangles.
BENCHMARK(BM_SoftwareRender1000Sprites)->ArgName("rotated")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
