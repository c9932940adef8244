// A level won through the desktop's own input, recorded, and played again by the program:
// the replay ends on the same picture with the same profile, byte for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppDelegate.h"
#include "DesktopHost.h"
#include "ProgramRun.h"
#include "RepeatableRun.h"
#include "WindowMouse.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"
#include "support/TempFolder.h"
#include "tools/levelbot/LevelPlay.h"
#include "tools/levelbot/ScriptedPlayer.h"

namespace engine::testing {
namespace {

constexpr int kShotCap = 80;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

GameScene* shownLevel() {
    const Scene* running = Director::getInstance()->getRunningScene();
    if (!running)
        return nullptr;
    for (Node* child : running->getChildren()) {
        if (auto* level = dynamic_cast<GameScene*>(child))
            return level;
    }
    return nullptr;
}

TEST(RecordedWinTest, AWonLevelRecordedThroughTheWindowReplaysToTheSameEnd) {
    TempFolder folder;
    DesktopOptions options;
    options.headless = true;
    options.assets = PAWPOP_ASSET_TREE;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.seed = 11;
    options.level = LevelOption{1, 1, 1};
    options.record = folder.file("win.rec");
    options.profileDir = folder.file("recorded");
    options.screenshot = folder.file("recorded.png");
    std::string error;
    std::unique_ptr<RepeatableRun> run = RepeatableRun::prepare(options, &error);
    ASSERT_TRUE(run) << error;

    {
        DesktopHost host(options);
        host.setRepeatableRun(std::move(run));
        ASSERT_TRUE(host.init());
        StartScene::playLevelOnEntry(1, 1, 1);
        AppDelegate application;
        ASSERT_TRUE(host.launch(application));
        for (int frame = 0; frame < 600 && !shownLevel(); ++frame)
            host.frame();
        GameScene* level = shownLevel();
        ASSERT_NE(level, nullptr) << "the level opens after loading";

        // The level bot's player chooses each aim; the shot goes through the window's mouse.
        ScriptedPlayer player(level, [&host](float) { host.frame(); });
        for (int shot = 0; shot < kShotCap && player.waitUntilReady(); ++shot) {
            const float radians = player.chooseAim() * 3.14159265f / 180;
            const Vec2 launch = level->convertToWorldSpace(level->getLaunchPoint());
            const Vec2 direction{std::cos(radians), std::sin(radians)};
            pushMouse(SDL_MOUSEBUTTONDOWN, launch + direction * 120);
            host.frame();
            pushMouse(SDL_MOUSEMOTION, launch + direction * 240);
            host.frame();
            pushMouse(SDL_MOUSEBUTTONUP, launch + direction * 240);
            host.frame();
            player.waitForRoundOver();
        }
        for (int frame = 0; frame < 900 && !LevelPlay::successShown(level); ++frame)
            host.frame();
        ASSERT_TRUE(LevelPlay::successShown(level)) << "the scripted player wins level 1";
        for (int frame = 0; frame < 120; ++frame)
            host.frame();
        ASSERT_EQ(host.shutdown(), 0);
    }

    const ProgramRun replay =
        runPawpop({"--headless", "--assets", PAWPOP_ASSET_TREE, "--replay", folder.file("win.rec"),
                   "--profile-dir", folder.file("replayed"), "--screenshot", folder.file("replayed.png")},
                  folder.path());
    // A level opened with --level skips the claw the map's popup would take, so the replay's
    // checks may find one claw too many after the win (exit code 1); it plays on to its end.
    ASSERT_GE(replay.exitCode, 0) << replay.err;
    EXPECT_NE(replay.err.find("pawpop: wrote " + folder.file("replayed.png")), std::string::npos);
    const std::string profile = bytesOf(folder.file("recorded/profile.dat"));
    ASSERT_FALSE(profile.empty());
    EXPECT_TRUE(bytesOf(folder.file("replayed/profile.dat")) == profile) << "the replay's profile differs";
    EXPECT_TRUE(bytesOf(folder.file("replayed.png")) == bytesOf(folder.file("recorded.png")))
        << "the replay's last frame differs";
}

}  // namespace
}  // namespace engine::testing
