#include "scenes/MapScene.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ChapterTable.h"
#include "scenes/GameScene.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr const char* kBackgroundPicture = "map/mapbg.jpg";
constexpr int kBackgroundZ = -3;
// The map's level path, shown from its first level; its buttons wait for the real map.
constexpr const char* kMapLayout = "csb/maplayer.csb";
constexpr const char* kMapScroll = "mapscroll";
// A touch that moves farther than this is a scroll of the path, not a tap.
constexpr float kTapSlop = 20;
// The last played chapter is reopened once the map has settled.
constexpr float kReopenDelay = 1.0f;
constexpr const char* kReopenKey = "moveCatTag";
constexpr int kLastPlayedDefault = 1;

}  // namespace

engine::Scene* MapScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    MapScene* map = MapScene::create();
    if (!scene || !map)
        return nullptr;
    scene->addChild(map);
    return scene;
}

MapScene* MapScene::create() {
    return engine::createAndInit<MapScene>();
}

bool MapScene::init() {
    if (!Layer::init())
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::Sprite* meadow = engine::Sprite::create(kBackgroundPicture)) {
        meadow->setPosition(visible.width / 2, visible.height / 2);
        meadow->setScale(visible.width / engine::Director::kDesignWidth);
        addChild(meadow, kBackgroundZ);
    }
    addLevelPath();
    engine::log("MapScene: map opened at chapter %d", engine::SettingsStore::get().getIntegerForKey(
                                                          profile::kLastPlayedChapter, kLastPlayedDefault));
    AudioMgr::playMapSceneMusic();
    scheduleOnce([this](float dt) { moveCatTag(dt); }, kReopenDelay, kReopenKey);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch) {
        if (touch->getLocation().distance(touch->getStartLocation()) <= kTapSlop)
            playLastChapter();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    return true;
}

void MapScene::addLevelPath() {
    if (!engine::FileUtils::getInstance()->isFileExist(kMapLayout))
        return;
    engine::Node* layout = engine::CSLoader::createNode(kMapLayout);
    if (!layout)
        return;
    addChild(layout);
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(layout->findDescendantByName(kMapScroll)))
        scroll->jumpToBottom();
}

void MapScene::playLastChapter() {
    const int chapter =
        engine::SettingsStore::get().getIntegerForKey(profile::kLastPlayedChapter, kLastPlayedDefault);
    const auto level = ChapterTable::levelOf(chapter);
    if (!level) {
        engine::log("MapScene: chapter %d is not on the map; no level to play", chapter);
        return;
    }
    if (engine::Scene* game = GameScene::createScene(level->mode, level->levelInMode, chapter))
        engine::Director::getInstance()->replaceScene(game);
}

void MapScene::moveCatTag(float) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    if (!store.getBoolForKey(profile::kPopLastPlayedChapter, false))
        return;
    store.setBoolForKey(profile::kPopLastPlayedChapter, false);
    const int chapter = store.getIntegerForKey(profile::kLastPlayedChapter, kLastPlayedDefault);
    if (chapter > kChapterCount) {
        engine::log("MapScene: chapter %d is past the last one; no level-start popup", chapter);
        return;
    }
    openLevelStart(chapter);
}

void MapScene::openLevelStart(int chapter) {
    // The level-start popup lands with the real map; it starts the game scene from here.
    engine::log("MapScene: would open the level-start popup of chapter %d", chapter);
}
