// A stretch of editing through the window's mouse, recorded: a small level painted (the right
// button erasing), a row filled, an undo, then saved. The file reads back to the cells drawn,
// and the program replaying the recording on the file as it was saves the same bytes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DesktopHost.h"
#include "ProgramRun.h"
#include "RepeatableRun.h"
#include "WindowMouse.h"
#include "board/LevelFile.h"
#include "engine/core/Director.h"
#include "support/TempFolder.h"
#include "tools/leveleditor/EditorApplication.h"
#include "tools/leveleditor/EditorScene.h"
#include "tools/leveleditor/LevelEditor.h"

namespace engine::testing {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordedEditTest, APaintedLevelSavedThroughTheWindowReadsBackAndReplaysToTheSameFile) {
    TempFolder folder;
    const std::string levelFile = folder.file("classicalbubble.xml");
    const std::string original =
        "<levels>\n  <level number=\"1\" bubbles=\"30\" columns=\"11\" colours=\"4\">\n"
        "    <row>33333333333</row>\n  </level>\n</levels>\n";
    std::ofstream(levelFile, std::ios::binary) << original;

    DesktopOptions options;
    options.headless = true;
    options.assets = PAWPOP_ASSET_TREE;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.seed = 3;
    options.edit = levelFile + ":2";
    options.record = folder.file("edit.rec");
    options.profileDir = folder.file("recorded");
    std::string error;
    std::unique_ptr<RepeatableRun> run = RepeatableRun::prepare(options, &error);
    ASSERT_TRUE(run) << error;
    auto editor = LevelEditor::open(options.edit, &error);
    ASSERT_TRUE(editor) << error;
    {
        DesktopHost host(options);
        host.setRepeatableRun(std::move(run));
        ASSERT_TRUE(host.init());
        EditorApplication application(std::make_shared<LevelEditor>(std::move(*editor)), 0);
        ASSERT_TRUE(host.launch(application));
        for (int frame = 0; frame < 5; ++frame)
            host.frame();
        EditorScene* scene = EditorScene::current();
        ASSERT_NE(scene, nullptr);
        auto tap = [&host](Vec2 at, Uint8 button = SDL_BUTTON_LEFT) {
            pushMouse(SDL_MOUSEBUTTONDOWN, at, button);
            host.frame();
            pushMouse(SDL_MOUSEBUTTONUP, at, button);
            host.frame();
        };
        // A stroke of colour slot 2 along the top row, and one cell of the next row.
        tap(scene->worldOfCode('4'));
        pushMouse(SDL_MOUSEBUTTONDOWN, scene->worldOfCell({0, 0}));
        host.frame();
        for (int col = 1; col < 4; ++col) {
            pushMouse(SDL_MOUSEMOTION, scene->worldOfCell({0, col}));
            host.frame();
        }
        pushMouse(SDL_MOUSEBUTTONUP, scene->worldOfCell({0, 3}));
        host.frame();
        tap(scene->worldOfCell({1, 4}));
        // The right button erases; a rabbit goes in; the filled row is undone; row 2 is filled.
        tap(scene->worldOfCell({0, 1}), SDL_BUTTON_RIGHT);
        tap(scene->worldOfCode('w'));
        tap(scene->worldOfCell({1, 6}));
        tap(scene->worldOfCode('5'));
        tap(scene->worldOfFillButton(3));
        tap(scene->worldOfButton("undo"));
        tap(scene->worldOfFillButton(2));
        tap(scene->worldOfButton("save"));
        for (int frame = 0; frame < 10; ++frame)
            host.frame();
        ASSERT_EQ(host.shutdown(), 0);
    }
    const std::string saved = bytesOf(levelFile);
    const auto drawn = LevelFile::parse(saved, 2, "classicalbubble.xml");
    ASSERT_TRUE(drawn) << saved;
    EXPECT_EQ(drawn->rows, (std::vector<std::string>{"40440000000", "000040w0000", "55555555555"}));
    EXPECT_EQ(drawn->header, (std::vector<int>{30, 11, 4}));
    EXPECT_EQ(saved.substr(0, original.size() - 10), original.substr(0, original.size() - 10))
        << "level 1 stays as it was";

    std::ofstream(levelFile, std::ios::binary | std::ios::trunc) << original;
    const ProgramRun replay = runPawpop({"--headless", "--assets", PAWPOP_ASSET_TREE, "--replay",
                                         folder.file("edit.rec"), "--profile-dir", folder.file("replayed")},
                                        folder.path());
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(bytesOf(levelFile), saved) << "the replay saves the same file";
}

}  // namespace
}  // namespace engine::testing
