// Partial redraws against whole redraws over a scripted game: from launch through the title
// and the map into a level, shots played with bubbles popping and falling, the pause popup
// opened and closed. Every frame is drawn by a backend that redraws only what changed; every
// few frames, and at every change of screen, another draws the same frame whole and the two
// pictures must match pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "AppDelegate.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"
#include "layers/PauseLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/ScriptedPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Half the headless screen: 720 design units wide, as the game lays itself out.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFramesBetweenChecks = 5;

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        partial = engine::SdlRenderBackend::createOffscreen(kWidth, kHeight);
        whole = engine::SdlRenderBackend::createOffscreen(kWidth, kHeight);
        ASSERT_TRUE(partial && whole);
        whole->setPartialRedraw(false);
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
        const SDL_Surface* b = whole->getSurface();
        ++checks;
        for (int y = 0; y < kHeight; ++y) {
            const auto* rowA =
                static_cast<const std::uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
            const auto* rowB =
                static_cast<const std::uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t pa = 0, pb = 0;
                std::memcpy(&pa, rowA + x * 4, 4);
                std::memcpy(&pb, rowB + x * 4, 4);
                if ((pa & 0xFFFFFF) != (pb & 0xFFFFFF)) {
                    ADD_FAILURE() << "frame " << frame << ": pixel (" << x << ", " << y << ") is " << std::hex
                                  << (pa & 0xFFFFFF) << " redrawn in part, " << (pb & 0xFFFFFF) << " whole";
                    mismatch = true;
                    return;
                }
            }
        }
    }

    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !mismatch; t += kFrame) {
            if (done())
                return true;
            step(kFrame);
        }
        return done();
    }
    void runFor(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    template <class T>
    static T* shown() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running)
            return nullptr;
        for (engine::Node* child : running->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        }
        return nullptr;
    }

    static PauseLayer* pauseOver(GameScene* level) {
        for (engine::Node* child : level->getChildren()) {
            if (auto* popup = dynamic_cast<PauseLayer*>(child))
                return popup;
        }
        return nullptr;
    }

    void tap(engine::Vec2 point) {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, point);
        step(kFrame);
        dispatcher->dispatchTouchEnded(nextTouchId, point);
        ++nextTouchId;
    }
    void tapScreen() { tap({HeadlessGame::kScreenWidth / 2, HeadlessGame::kScreenHeight / 2}); }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    AppDelegate application;
    std::unique_ptr<engine::SdlRenderBackend> partial;
    std::unique_ptr<engine::SdlRenderBackend> whole;
    engine::RenderQueue queue;
    const engine::Scene* lastScene = nullptr;
    int frame = 0;
    int checks = 0;
    std::size_t partialPixels = 0;
    bool mismatch = false;
    int nextTouchId = 1;
};

TEST_F(PartialRedrawTest, APlayedGameRedrawnInPartsLooksTheSameAsRedrawnWhole) {
    ASSERT_TRUE(runUntil([] { return shown<StartScene>() != nullptr; }, 30)) << "the title never showed";
    runFor(1);
    tapNode(shown<StartScene>()->findDescendantByName("startmenu_start_9"));
    ASSERT_TRUE(runUntil([] { return shown<MapScene>() != nullptr; }, 2));
    runFor(0.5f);
    tapScreen();
    ASSERT_TRUE(runUntil([] { return shown<GameScene>() != nullptr; }, 2));
    GameScene* level = shown<GameScene>();
    ASSERT_NE(level, nullptr);

    ScriptedPlayer player(level, [this](float dt) { step(dt); });
    for (int shot = 0; shot < 4 && !mismatch && player.waitUntilReady(); ++shot) {
        ASSERT_TRUE(player.playShot());
        ASSERT_TRUE(player.waitForRoundOver());
    }
    tapNode(level->getPauseButton());
    ASSERT_TRUE(runUntil([level] { return pauseOver(level) != nullptr; }, 1)) << "the pause popup opens";
    runFor(1);
    tapNode(pauseOver(level)->getLayout().find("btn_resume"));
    ASSERT_TRUE(runUntil([level] { return pauseOver(level) == nullptr; }, 2)) << "\"resume\" closes it";
    runFor(1);

    EXPECT_GT(checks, 100);
    // Most frames change little: the partial backend redraws far less than every pixel of every frame.
    EXPECT_LT(partialPixels, static_cast<std::size_t>(frame) * kWidth * kHeight / 2);
}

}  // namespace
