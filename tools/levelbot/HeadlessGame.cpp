/*
 * Brings the engine up on in-memory and null services, then opens, steps and closes one level at a
 * time under a root scene that is kept between levels. The constructor hands the core the
 * addresses of this object's members, so they have to stay in place until the core has stopped.
 * Opening a level resets the profile, the clock and the random generator before the scene is
 * created. The art is loaded separately, through engine singletons alone, so another host can use
 * the same routine.
 */
#include "tools/levelbot/HeadlessGame.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "pawpop/TextureKey.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingContent.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

namespace {

// Every game starts at the same moment of the same day; a seed moves it on by that many
// seconds, since the game scene draws its colours from the clock.
constexpr int kStartYear = 2024;
constexpr int kStartMonth = 3;
constexpr int kStartDay = 1;
constexpr int kStartHour = 12;

}  // namespace

HeadlessGame::HeadlessGame(const std::string& assetRoot) {
    // Installed first, so that lines logged while the core starts are kept too.
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    clock.set(kStartYear, kStartMonth, kStartDay, kStartHour);
    engine::HostSetup setup;
    setup.assets = engine::openAssetSource(assetRoot);
    // The plain folder is tried only when the first call yields nothing.
    if (!setup.assets)
        setup.assets = engine::openAssetFolder(assetRoot);
    setup.store = &store;
    setup.audio = &audio;
    setup.peer = &peer;
    setup.clock = &clock;
    setup.seedFromTime = false;  // each level draws its colours from its own seed
    setup.frameSize = {kScreenWidth, kScreenHeight};
    setup.renderer = &backend;
    core.start(std::move(setup));
    AudioMgr::gameRun = false;

    engine::TextureContainer::registerDecoder();
    engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                               pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
}

HeadlessGame::~HeadlessGame() {
    // The core stops while the log sink still works; the sink is then emptied because it captures
    // this object.
    core.stop();
    engine::setLogSink({});
}

bool HeadlessGame::hasBuiltAssets() const {
    // The first sheet's frame list stands for all of them; a later one that is missing only shows
    // when the art is loaded.
    return engine::FileUtils::getInstance()->isFileExist(loading_content::kSheets[0].frameList);
}

bool HeadlessGame::loadArtAtOnce() {
    // The sheets are encrypted with the build's key, as the loading scene reads them.
    engine::TextureContainer::registerDecoder();
    engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                               pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
    bool loaded = true;
    // The load stands before the && so that it runs even after an earlier failure, and one pass
    // tries every sheet and animation.
    for (const auto& sheet : loading_content::kSheets)
        loaded = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frameList) && loaded;
    for (const char* name : loading_content::kArmatures) {
        const auto files = loading_content::armatureFiles(name);
        loaded = engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                     files.texture, files.frameList, files.data) &&
                 loaded;
    }
    return loaded;
}

GameScene* HeadlessGame::openLevel(int mode, int levelInMode, int chapter, std::uint32_t seed, int cat) {
    // The old level takes its last frame before the profile and clock it was using are reset.
    closeLevel();
    // Assigned in place: the core holds this member's address.
    store = engine::MemorySettingsStore();
    store.setIntegerForKey(profile::kCurrentCat, cat);
    clock.set(kStartYear, kStartMonth, kStartDay, kStartHour);
    clock.advance(seed);
    engine::Random::seed(seed);
    engine::Director* director = engine::Director::getInstance();
    // The root is made for the first level only; later levels are added to the same one.
    if (!root) {
        root = engine::Scene::create();
        director->runWithScene(root);
        director->step(0);
    }
    level = GameScene::create(mode, levelInMode, chapter);
    if (level)
        root->addChild(level);
    return level;
}

void HeadlessGame::closeLevel() {
    if (!level)
        return;
    // The parent held the level, so the pointer is dropped with it, and a frame of zero length
    // follows without moving time on.
    level->removeFromParent();
    level = nullptr;
    step(0);
}

void HeadlessGame::step(float dt) {
    // Waiting first keeps the loading speed of the machine from deciding in which frame an asset
    // arrives.
    engine::AsyncLoader::getInstance()->waitUntilIdle();
    engine::Director::getInstance()->step(dt);
}
