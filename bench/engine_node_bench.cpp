// One frame of a busy scene: 2,000 sprites each running a move and a fade in sequence,
// stepped and walked into a render queue (drawn by the null backend).
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/backends/null/NullRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace {

using namespace engine;

void BM_NodeTreeFrame(benchmark::State& state) {
    const int nodeCount = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    Texture2D* sheet = Texture2D::create(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(sheet, {0, 0, 32, 32}), "dot.png");

    Scene* scene = Scene::create();
    for (int i = 0; i < nodeCount; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName("dot.png");
        sprite->setPosition(static_cast<float>(i % 50) * 14, static_cast<float>(i / 50) * 30);
        scene->addChild(sprite);
        // Long enough that no action ends while the benchmark runs.
        sprite->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1000.0f, {30, 10}), FadeTo::create(1000.0f, 40))));
    }
    NullRenderBackend backend;
    director->setRenderBackend(&backend);
    director->runWithScene(scene);
    director->step(0);

    for (auto _ : state)
        director->step(1.0f / 60.0f);

    // Seconds per node per frame (the report prints it with an SI prefix: "n" is ns).
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * nodeCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director->setRenderBackend(nullptr);
    director->reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}
BENCHMARK(BM_NodeTreeFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
