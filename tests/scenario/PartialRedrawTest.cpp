// Partial redraws against whole redraws over a scripted game: from launch through the title
// and the map into a level, shots played with bubbles popping and falling, the pause popup
// opened and closed. Every frame is drawn by the desktop window's CPU backend, which redraws
// only what changed; every few frames, and at every change of screen, the engine's off-screen
// picture (screenshots, the phone's CPU picture) draws the same frame whole and the two
// pictures must match pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "AppDelegate.h"
#include "ScenarioSteps.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "layers/PauseLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/ScriptedPlayer.h"

namespace {

// Half the headless screen: 720 design units wide, as the game lays itself out.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFramesBetweenChecks = 5;

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        partial = engine::SdlRenderBackend::createOffscreen(kWidth, kHeight);
        whole = engine::PictureRenderBackend::create(kWidth, kHeight);
        ASSERT_TRUE(partial && whole);
        ASSERT_TRUE(application.applicationDidFinishLaunching());
    }

    /// One frame of the game, drawn by the partial backend (and by the whole one when due).
    void step(float dt) {
        game.step(dt);
        ++frame;
        engine::Director* director = engine::Director::getInstance();
        director->renderScene(queue);
        partial->render(queue);
        partialPixels += partial->getLastRedrawnPixels();
        const engine::Scene* running = director->getRunningScene();
        if (frame % kFramesBetweenChecks == 0 || running != lastScene)
            compare();
        lastScene = running;
    }

    void compare() {
        whole->render(queue);
        const SDL_Surface* a = partial->getSurface();
        const engine::Picture b = whole->toPicture();
        ++checks;
        for (int y = 0; y < kHeight; ++y) {
            const auto* rowA =
                static_cast<const std::uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
            const std::uint8_t* rowB = b.rgba.data() + static_cast<std::ptrdiff_t>(y) * kWidth * 4;
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t pa = 0;
                std::memcpy(&pa, rowA + x * 4, 4);
                const std::uint8_t* rgb = rowB + x * 4;
                const std::uint32_t pb = static_cast<std::uint32_t>(rgb[0]) << 16 |
                                         static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
                if ((pa & 0xFFFFFF) != pb) {
                    ADD_FAILURE() << "frame " << frame << ": pixel (" << x << ", " << y << ") is " << std::hex
                                  << (pa & 0xFFFFFF) << " redrawn in part, " << pb << " whole";
                    mismatch = true;
                    return;
                }
            }
        }
    }

    static PauseLayer* pauseOver(GameScene* level) { return ScenarioSteps::childOf<PauseLayer>(level); }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    AppDelegate application;
    std::unique_ptr<engine::SdlRenderBackend> partial;
    std::unique_ptr<engine::PictureRenderBackend> whole;
    engine::RenderQueue queue;
    const engine::Scene* lastScene = nullptr;
    int frame = 0;
    int checks = 0;
    std::size_t partialPixels = 0;
    bool mismatch = false;
    ScenarioSteps steps{[this](float dt) { step(dt); }};
};

TEST_F(PartialRedrawTest, APlayedGameRedrawnInPartsLooksTheSameAsRedrawnWhole) {
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr) << "start on the title opens the map";
    GameScene* level = steps.play(steps.openLevel(map, 1));
    ASSERT_NE(level, nullptr) << "level 1 opens from the map";

    ScriptedPlayer player(level, [this](float dt) { step(dt); });
    for (int shot = 0; shot < 4 && !mismatch && player.waitUntilReady(); ++shot) {
        ASSERT_TRUE(player.playShot());
        ASSERT_TRUE(player.waitForRoundOver());
    }
    steps.tapNode(level->getPauseButton());
    ASSERT_TRUE(steps.runUntil([level] { return pauseOver(level) != nullptr; }, 1))
        << "the pause popup opens";
    steps.runFor(1);
    steps.tapNode(pauseOver(level)->getLayout().find("btn_resume"));
    ASSERT_TRUE(steps.runUntil([level] { return pauseOver(level) == nullptr; }, 2)) << "\"resume\" closes it";
    steps.runFor(1);

    EXPECT_GT(checks, 100);
    // Most frames change little: the partial backend redraws far less than every pixel of every frame.
    EXPECT_LT(partialPixels, static_cast<std::size_t>(frame) * kWidth * kHeight / 2);
}

}  // namespace
