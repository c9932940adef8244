// The desktop host end to end, headless: counted frames of exactly 1/60 s, the screenshot
// of the last frame, the profile folder, the back key reaching the game, and the game itself
// getting from its loading screen to the title.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "AppDelegate.h"
#include "DesktopHost.h"
#include "EngineFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/core/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "scenes/StartScene.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

/// A game of one empty scene that ends when the back key is released, as the title's exit
/// flow will: enough to see the key travel from SDL to a listener.
class BackKeyApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [](KeyCode key) {
            if (key == KeyCode::Back)
                Director::getInstance()->end();
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class DesktopHostTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        director->reset();  // the host launches its own first scene
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        previousWritable = FileUtils::getInstance()->getWritablePath();
        options.headless = true;
        options.windowWidth = 90;
        options.windowHeight = 160;
        options.seed = 7;
        options.assets = folder.path();
        options.profileDir = folder.file("profile");
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        FileUtils::getInstance()->setWritablePath(previousWritable);
        EngineFixture::TearDown();
    }

    TempFolder folder;
    DesktopOptions options;
    AppDelegate application;
    std::string previousRoot;
    std::string previousWritable;
};

TEST_F(DesktopHostTest, RunsCountedFramesAndWritesTheLastOneAsPng) {
    options.frames = 30;
    options.screenshot = folder.file("last.png");
    DesktopHost host(options);
    ASSERT_TRUE(host.init());
    ASSERT_TRUE(host.launch(application));
    int frames = 0;
    while (host.isRunning()) {
        host.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_NEAR(director->getTotalTime(), 0.5, 1e-5);
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), folder.file("profile") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("profile")));
    EXPECT_EQ(host.shutdown(), 0);

    std::optional<engine::Picture> png = engine::decodePng("last.png", folder.read("last.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 90);
    EXPECT_EQ(png->height, 160);
}

TEST_F(DesktopHostTest, TheBackKeyReachesTheGame) {
    BackKeyApplication backKeyGame;
    DesktopHost host(options);
    ASSERT_TRUE(host.init());
    ASSERT_TRUE(host.launch(backKeyGame));
    host.frame();
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
    for (int i = 0; i < 3 && host.isRunning(); ++i)
        host.frame();
    EXPECT_FALSE(host.isRunning());
    EXPECT_EQ(host.shutdown(), 0);
}

TEST_F(DesktopHostTest, TheGameGetsFromItsLoadingScreenToTheTitleWithoutAnyArt) {
    options.frames = 120;  // what scripts/play --headless --frames 120 runs
    DesktopHost host(options);
    ASSERT_TRUE(host.init());
    ASSERT_TRUE(host.launch(application));
    while (host.isRunning())
        host.frame();
    ASSERT_EQ(director->getSceneCount(), 2u);  // the loading scene stays under the title
    Scene* title = director->getRunningScene();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<StartScene*>(title->getChildren()[0]), nullptr);
    EXPECT_EQ(host.shutdown(), 0);
}

TEST_F(DesktopHostTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    options.frames = 1;
    options.screenshot = folder.file("no-such-folder/last.png");
    DesktopHost host(options);
    ASSERT_TRUE(host.init());
    ASSERT_TRUE(host.launch(application));
    while (host.isRunning())
        host.frame();
    EXPECT_EQ(host.shutdown(), 1);
}

}  // namespace
}  // namespace engine::testing
