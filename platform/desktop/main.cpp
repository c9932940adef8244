// The desktop program: init, a loop at 60 frames a second, shutdown.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "DesktopHost.h"
#include "DesktopOptions.h"
#include "RepeatableRun.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"
#include "utility/CatChoice.h"
#include "utility/FirstTimeHints.h"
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
    AppDelegate application;
    if (!host.launch(application))
        return host.shutdown() + 1;
    while (host.isRunning())
        host.frame();
    return host.shutdown();
}
