// The desktop program: init, a loop at 60 frames a second, shutdown.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "DesktopHost.h"
#include "DesktopOptions.h"
#include "RepeatableRun.h"
#include "engine/backends/sdl/SdlPaths.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "layers/FirstTimeHints.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"
#include "tools/leveleditor/EditorApplication.h"
#include "tools/leveleditor/EditorScene.h"
#include "tools/leveleditor/LevelEditor.h"
#include "tools/leveleditor/LevelRater.h"
#include "utility/CatChoice.h"
#include "utility/Profile.h"

namespace {

/// "title" or "level" once the running scene shows one, nothing while loading.
const char* firstScreenAfterLoading() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    for (const engine::Node* child : running ? running->getChildren() : std::vector<engine::Node*>{}) {
        if (dynamic_cast<const StartScene*>(child))
            return "title";
        if (dynamic_cast<const GameScene*>(child))
            return "level";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = DesktopOptions::parse({argv + 1, argv + argc}, &error);
    if (!options) {
        std::fprintf(stderr, "pawpop: %s\n\n%s", error.c_str(), DesktopOptions::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(DesktopOptions::usage().c_str(), stdout);
        return 0;
    }
    if (error = options->checkFolders(); !error.empty()) {
        std::fprintf(stderr, "pawpop: %s\n", error.c_str());
        return 2;
    }
    // A plain run's terminal shows the start, the profile folder and what went wrong.
    engine::setLogDetails(options->verbose);
    // A plain game shows the first-time hints; a repeatable run (a seed, a replay, the monkey)
    // only when asked, so its recordings and pictures stay as they were. A recording keeps
    // whether they showed.
    if (!options->seed && options->replay.empty() && !options->monkey)
        options->hints = true;
    std::unique_ptr<RepeatableRun> run = RepeatableRun::prepare(*options, &error);
    if (!error.empty()) {
        std::fprintf(stderr, "pawpop: %s\n", error.c_str());
        return 2;
    }
    std::shared_ptr<LevelEditor> editor;
    if (!options->edit.empty()) {
        auto opened = LevelEditor::open(options->edit, &error);
        if (!opened) {
            std::fprintf(stderr, "pawpop: %s\n", error.c_str());
            return 2;
        }
        editor = std::make_shared<LevelEditor>(std::move(*opened));
        // What is played in the editor never touches the player's own progress.
        if (options->profileDir.empty())
            options->profileDir = sdl_paths::defaultProfileDir() + "editor";
    }

    first_time_hints::setShown(options->hints);
    DesktopHost host(*options);
    host.setRepeatableRun(std::move(run));
    if (!host.init())
        return 1;
    if (options->cat) {
        // The first run's start values (the pink cat among them) go in first, so the loading
        // screen does not write over the choice.
        Profile::initializeFirstRun();
        cat_choice::openAndChooseCat(*options->cat);
    }
    if (options->level)
        StartScene::playLevelOnEntry(options->level->mode, options->level->levelInMode,
                                     options->level->chapter);
    host.setScreenNamer(firstScreenAfterLoading);
    AppDelegate game;
    std::unique_ptr<EditorApplication> editing;
    if (editor) {
        editing = std::make_unique<EditorApplication>(
            editor, options->workers.value_or(options->headless ? 0 : LevelRater::defaultWorkers()));
    }
    engine::Application& application = editing ? static_cast<engine::Application&>(*editing) : game;
    if (!host.launch(application))
        return host.shutdown() + 1;
    while (host.isRunning()) {
        host.frame();
        EditorScene::returnFromPlay();
    }
    return host.shutdown();
}
