#include "scenes/StartScene.h"

#include <algorithm>
#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CSLoader.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "utility/ProfileKeys.h"

namespace {

// The title's picture and layout; the layout's own animation runs from frame 0 to 45, looping.
constexpr const char* kBackgroundPicture = "map/bj3.jpg";
constexpr int kBackgroundZ = -5;
constexpr engine::Color4B kBackgroundColour{118, 196, 236, 255};  // under the picture, or instead of it
constexpr const char* kTitleLayout = "csb/MainScene.csb";
constexpr int kTitleFirstFrame = 0;
constexpr int kTitleLastFrame = 45;

constexpr const char* kSparkles = "plist/bombfire_1.plist";
constexpr float kSparklesHeightShare = 0.3f;  // of the visible height, from the bottom
constexpr float kSparklesScale = 3;           // made for a bomb on the board; the title is larger

/// The level the next title opens at once.
struct LevelRequest {
    int mode;
    int levelInMode;
    int chapter;
};
std::optional<LevelRequest> requestedLevel;

/// True when an optional file of the title is in the asset tree.
bool present(const char* file) {
    return engine::FileUtils::getInstance()->isFileExist(file);
}

}  // namespace

engine::Scene* StartScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    StartScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

StartScene* StartScene::create() {
    return engine::createAndInit<StartScene>();
}

bool StartScene::init() {
    if (!Layer::init())
        return false;
    addBackground();
    addTitleLayout();
    addSparkles();
    listenForTaps();
    openRequestedLevel();
    return true;
}

void StartScene::playLevelOnEntry(int mode, int levelInMode, int chapter) {
    requestedLevel = LevelRequest{mode, levelInMode, chapter};
}

void StartScene::openRequestedLevel() {
    if (!requestedLevel)
        return;
    const LevelRequest level = *requestedLevel;
    requestedLevel.reset();
    // Pushed over the title as the map would be, so leaving the level leads back to the title.
    scheduleOnce(
        [level](float) {
            engine::Scene* game = GameScene::createScene(level.mode, level.levelInMode, level.chapter);
            if (!game) {
                engine::log("StartScene: level %d of board kind %d could not be opened", level.levelInMode,
                            level.mode);
                return;
            }
            engine::Director::getInstance()->pushScene(game);
        },
        0, "openRequestedLevel");
}

void StartScene::addBackground() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(kBackgroundColour), kBackgroundZ - 1);
    if (!present(kBackgroundPicture))
        return;
    engine::Sprite* picture = engine::Sprite::create(kBackgroundPicture);
    if (!picture)
        return;
    // Covers the whole screen: the larger of the two fits, as the real title will.
    const float cover = std::max(visible.width / engine::Director::kDesignWidth,
                                 visible.height / engine::Director::kDesignHeight);
    picture->setScale(cover);
    picture->setPosition(visible.width / 2, visible.height / 2);
    addChild(picture, kBackgroundZ);
}

void StartScene::addTitleLayout() {
    if (!present(kTitleLayout))
        return;
    engine::Node* layout = engine::CSLoader::createNode(kTitleLayout);
    if (!layout)
        return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(visible.width / 2, visible.height / 2);
    addChild(layout);
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kTitleLayout)) {
        layout->runAction(timeline);
        timeline->gotoFrameAndPlay(kTitleFirstFrame, kTitleLastFrame, true);
    }
}

void StartScene::addSparkles() {
    if (!present(kSparkles))
        return;
    engine::ParticleSystem* sparkles = engine::ParticleSystem::create(kSparkles);
    if (!sparkles)
        return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    sparkles->setPosition(visible.width / 2, visible.height * kSparklesHeightShare);
    sparkles->setScale(kSparklesScale);
    addChild(sparkles);
}

void StartScene::listenForTaps() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    // Until the title's buttons exist, a tap anywhere goes on to the map, as "play" will.
    listener->onTouchEnded = [this](engine::Touch*) {
        if (engine::Scene* map = MapScene::createScene())
            engine::Director::getInstance()->pushScene(map);
        if (engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, 0) == 1)
            addScreenEvents(UserMoment::TitleStartOnFirstLevel);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}
