// The board's work in a shot's hot paths: the collision test that the aiming line runs for
// every dot of every frame, and the connection check at the end of each shot, on a board
// whose visible rows are all full.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/BubbleClear.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

/// A base board of 30 full rows of 11 columns in a running scene, placed; removes its
/// level file and pictures when it goes.
class FullBoard {
public:
    FullBoard() {
        folder =
            std::filesystem::temp_directory_path() / ("pawpop_board_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "levels");
        std::ofstream level(folder / "levels" / "bubbleclear.xml");
        level << "<levels><level a=\"1\" b=\"50\" c=\"11\">";
        for (int row = 0; row < 30; ++row)
            level << "<row>34567834567</row>";
        level << "</level></levels>\n";
        level.close();
        engine::FileUtils::getInstance()->setAssetRoot(folder.string());

        auto* texture = engine::Texture2D::create(80, 80, std::vector<std::uint8_t>(80 * 80 * 4, 255));
        auto add = [texture](const std::string& name) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(texture, {0, 0, 79, 77}), name);
        };
        for (int value = '0'; value <= 'z'; ++value) {
            char name[24];
            std::snprintf(name, sizeof name, "bubble%03d.png", value);
            add(name);
        }
        add("bubblelight.png");
        add("bubbleframe.png");
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize({720, 1280});
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
        board = BubbleClear::create(1);
        scene->addChild(board);
        board->locatePosition();
    }
    ~FullBoard() {
        director->reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        std::filesystem::remove_all(folder);
    }

    engine::Director* director = nullptr;
    BubbleClear* board = nullptr;
    std::filesystem::path folder;
};

// One dot of the aiming line just under the lowest row, where every test finds bubbles.
void BM_AimingLineTest(benchmark::State& state) {
    FullBoard full;
    const engine::Vec2 dot = full.board->convertToWorldSpace(
        full.board->getCellPosition(29, 5) - engine::Vec2{0, 1.2f * full.board->getBubbleRadius()});
    float vx = 0.2f, vy = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(full.board->touchedBubble(dot, vx, vy, true));
}
BENCHMARK(BM_AimingLineTest)->Unit(benchmark::kNanosecond);

// The search from the top visible row over every visible cell; nothing is cut off, so the
// board stays the same from one run to the next.
void BM_ConnectionCheck(benchmark::State& state) {
    FullBoard full;
    for (auto _ : state) {
        full.board->checkBubbleConnection(0);
        // A frame between shots lets the scheduler sweep the step the check replaced.
        state.PauseTiming();
        full.director->step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConnectionCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
