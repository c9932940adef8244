/*
 * Starts the editor as an engine application: the constructor prepares the rater, and
 * applicationDidFinishLaunching sets the frame rate, loads the pictures and then runs the scene
 * built on the editor and rater held here. A failure on the way is logged and returns false before
 * the scene runs.
 */
#include "tools/leveleditor/EditorApplication.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tools/assetgen/Font.h"
#include "tools/levelbot/HeadlessGame.h"
#include "tools/leveleditor/EditorScene.h"
#include "tools/leveleditor/LevelEditor.h"
#include "tools/leveleditor/LevelRater.h"
#include "utility/Profile.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;

}  // namespace

EditorApplication::EditorApplication(std::shared_ptr<LevelEditor> levelEditor, int workers)
    : editor(std::move(levelEditor)) {
    // With no workers the search is skipped and the path stays empty, so the message below appears
    // only when rating was asked for and no bot was found.
    const std::string levelbot = workers > 0 ? LevelRater::findLevelbot() : std::string();
    if (workers > 0 && levelbot.empty())
        engine::log(
            "editor: no level bot beside the program; build it (cmake --build --preset dev --target "
            "levelbot) to rate levels");
    // Made even without a level bot, since EditorScene::init refuses a null rater.
    rater = std::make_shared<LevelRater>(levelbot, engine::FileUtils::getInstance()->getAssetRoot(), workers);
}

EditorApplication::~EditorApplication() {
    // The labels' font and fontconfig's caches go with the editor (leak checkers stay quiet).
    assetgen::releaseFonts();
}

bool EditorApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    Profile::initializeFirstRun();
    // Comes before the scene, whose board view and palette show the game's own boards.
    if (!HeadlessGame::loadArtAtOnce()) {
        engine::log("editor: the game's pictures could not be loaded; build the assets again");
        return false;
    }
    engine::Scene* scene = EditorScene::createScene(editor, rater);
    if (!scene) {
        engine::log("editor: the editor could not be opened");
        return false;
    }
    director->runWithScene(scene);
    engine::log("editor: editing level %d of %s", editor->level(), editor->path().c_str());
    return true;
}

void EditorApplication::applicationDidEnterBackground() {
    engine::SettingsStore::get().flush();
}

void EditorApplication::applicationWillEnterForeground() {}
