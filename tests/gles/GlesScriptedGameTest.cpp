// A scripted game drawn by OpenGL ES on an EGL context and by the CPU rasterizer: loading,
// the title, the map, the level-start popup with its greyed cats, shots that pop and drop,
// a bomb with its sparks, the pause popup's grey veil, the level won and its success popup,
// then a spin board turned by a shot. Every frame is drawn by OpenGL ES; every few frames,
// and at every change of screen, the CPU draws the same frame and the two pictures must
// agree within the tolerance.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "AppDelegate.h"
#include "GlesComparison.h"
#include "ScenarioSteps.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/levelbot/LevelPlay.h"
#include "tools/levelbot/ScriptedPlayer.h"
#include "utility/GameItems.h"
#include "utility/ProfileKeys.h"

namespace {

// A phone's screen, as the JNI test program's.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kFramesBetweenChecks = 10;
constexpr int kSpinMode = 3;

class GlesScriptedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.hasBuiltAssets()) << "build the asset tree first";
        ASSERT_TRUE(gpu.open(kWidth, kHeight)) << "no OpenGL ES context from EGL";
        ASSERT_TRUE(application.applicationDidFinishLaunching());
    }

    /// One frame of the game, drawn by OpenGL ES, and compared with the CPU's when due.
    void step(float dt) {
        game.step(dt);
        ++frame;
        engine::Director* director = engine::Director::getInstance();
        director->renderScene(queue);
        const engine::Scene* running = director->getRunningScene();
        if (frame % kFramesBetweenChecks == 0 || running != lastScene)
            check();
        else
            gpu.gles->render(queue);
        lastScene = running;
    }

    void check() {
        ++checks;
        if (failures >= 3)
            return;  // three failing frames tell the story; the rest would bury it
        const ::testing::AssertionResult alike = gpu.drawAlike(queue, "game-frame-" + std::to_string(frame));
        if (!alike) {
            ++failures;
            ADD_FAILURE() << alike.message();
        }
        worstLargest = std::max(worstLargest, gpu.lastDifference.largest);
        worstNotClose = std::max(worstNotClose, gpu.lastDifference.notClose);
    }

    template <class T>
    static T* over(GameScene* level) {
        return ScenarioSteps::childOf<T>(level);
    }

    HeadlessGame game{PAWPOP_ASSET_TREE};
    AppDelegate application;
    GlesComparison gpu;
    engine::RenderQueue queue;
    const engine::Scene* lastScene = nullptr;
    int frame = 0;
    int checks = 0;
    int failures = 0;
    int worstLargest = 0;
    std::size_t worstNotClose = 0;
    ScenarioSteps steps{[this](float dt) { step(dt); }};
};

TEST_F(GlesScriptedGameTest, AWholeGameLooksTheSameThroughOpenGlEsAsOnTheCpu) {
    MapScene* map = steps.reachTheMap();
    ASSERT_NE(map, nullptr) << "start on the title opens the map";
    const std::size_t lateAfterLoading = gpu.gles->getLateUploadCount();
    // A bomb to shoot: its sparks are particles.
    engine::SettingsStore::get().setIntegerForKey(profile::itemCountKey(4), 1);
    engine::SettingsStore::get().setBoolForKey(profile::itemOpenKey(4), true);
    GameScene* level = steps.play(steps.openLevel(map, 1));
    ASSERT_NE(level, nullptr) << "level 1 opens from the map";

    ScriptedPlayer player(level, [this](float dt) { step(dt); });
    for (int shot = 0; shot < 2 && player.waitUntilReady(); ++shot) {
        ASSERT_TRUE(player.playShot());
        ASSERT_TRUE(player.waitForRoundOver());
    }
    ASSERT_TRUE(player.waitUntilReady());
    ASSERT_TRUE(steps.tapNode(level->getItemButton(4))) << "the bomb button";
    steps.runFor(0.5f);
    ASSERT_TRUE(player.playShot()) << "the bomb leaves";
    ASSERT_TRUE(player.waitForRoundOver());

    steps.tapNode(level->getPauseButton());
    ASSERT_TRUE(steps.runUntil([level] { return over<PauseLayer>(level) != nullptr; }, 1))
        << "the pause popup";
    steps.runFor(1);
    steps.tapNode(over<PauseLayer>(level)->getLayout().find("btn_resume"));
    ASSERT_TRUE(steps.runUntil([level] { return over<PauseLayer>(level) == nullptr; }, 2));

    const PlayResult result = LevelPlay(level, [this](float dt) { step(dt); }).playToEnd();
    ASSERT_TRUE(result.won()) << "level 1 is won";
    ASSERT_NE(over<SuccessLayer>(level), nullptr);
    steps.runFor(2);  // the stars fly in
    check();

    GameScene* spin = GameScene::create(kSpinMode, 1, 1);
    ASSERT_NE(spin, nullptr) << "a spin level opens";
    engine::Scene* spinScene = engine::Scene::create();
    spinScene->addChild(spin);
    engine::Director::getInstance()->replaceScene(spinScene);
    ScriptedPlayer spinPlayer(spin, [this](float dt) { step(dt); });
    for (int shot = 0; shot < 2 && spinPlayer.waitUntilReady(); ++shot) {
        ASSERT_TRUE(spinPlayer.playShot());
        steps.runFor(0.3f);  // the board turns
        check();
        ASSERT_TRUE(spinPlayer.waitForRoundOver());
    }

    EXPECT_GT(checks, 100);
    EXPECT_EQ(gpu.gles->getLateUploadCount(), lateAfterLoading)
        << "every picture after loading went up before the frame that first drew it";
    std::printf("%d frames, %d compared; at worst %zu pixels off by more than 2, a channel off by %d\n",
                frame, checks, worstNotClose, worstLargest);
}

}  // namespace
