// The game scene's creation, in the order its design gives, and what it shows.
#include "scenes/GameScene.h"

#include <string>

#include "board/BoardKinds.h"
#include "board/BubbleClear.h"
#include "board/LevelFile.h"
#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "scenes/MapScene.h"
#include "shooter/Cats.h"
#include "targets/TaskSlidingTag.h"
#include "utility/AudioMgr.h"
#include "utility/GameItems.h"

using namespace scene_layout;

engine::Scene* GameScene::createScene(int mode, int levelInMode, int chapter, int background) {
    engine::Scene* scene = engine::Scene::create();
    GameScene* level = create(mode, levelInMode, chapter, background);
    if (!scene || !level)
        return nullptr;
    scene->addChild(level);
    return scene;
}

GameScene* GameScene::create(int mode, int levelInMode, int chapter, int background) {
    return engine::createAndInit<GameScene>(mode, levelInMode, chapter, background);
}

std::string GameScene::unplayable(int mode, int levelInMode) {
    // The kind the scene would build: an unknown mode plays on the classic board.
    const BoardKind* kind = BoardKinds::of(mode);
    if (!kind)
        kind = BoardKinds::of(BoardKinds::kClassic);
    return LevelFile::unplayable(std::string(kind->levelFile), levelInMode);
}

int GameScene::chooseBackground() {
    // The level reseeds as it opens and draws its background first.
    return engine::Random::peekAfterReseed(kBackgroundCount);
}

std::vector<std::string> GameScene::pictures(int background) {
    std::vector<std::string> names{kSideFrame, kBottomFrame, kTopFrame, kGrassFrame};
    if (background >= 0 && background < kBackgroundCount)
        names.push_back(kBackgrounds[static_cast<std::size_t>(background)]);
    return names;
}

GameScene::~GameScene() {
    // The board keeps the world's address for its falling sprites; the world goes first.
    if (board)
        board->setPhysicsWorld(nullptr);
}

bool GameScene::init(int kind, int level, int chapterNumber, int backgroundChosen) {
    if (!Layer::init())
        return false;
    scheduleUpdate();
    // Every way out of a level leads to the map.
    engine::TextureCache::getInstance()->setPicturesAhead(MapScene::pictures());
    engine::Random::reseedFromClock();

    engine::Director* director = engine::Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    mode = kind;
    levelInMode = level;
    chapter = chapterNumber;
    background = backgroundChosen;
    uiScale = visibleSize.height / engine::Director::kDesignHeight;
    aimLength = kAimLength * uiScale;

    launchPoint = {visibleSize.width / 2, kLaunchHeightShare * visibleSize.height};
    leftEdge = visibleSize.width / 2 - kPlayFieldWidth * uiScale / 2;
    rightEdge = visibleSize.width / 2 + kPlayFieldWidth * uiScale / 2;

    initLayout();
    initCat();
    initGameZone();
    initAimingLine();
    initBubbles();
    addEdges();
    addCanBodys();

    runTaskBanner();
    listenForTouches();
    sendEntryActions();
    return true;
}

void GameScene::runTaskBanner() {
    taskBanner = TaskSlidingTag::create(chapter);
    if (!taskBanner)
        return;
    const float middleX = visibleSize.width / 2;
    taskBanner->setPosition(middleX, kBannerStartYShare * visibleSize.height);
    addChild(taskBanner, kBannerZ);
    taskBanner->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kBannerMoveSeconds, {middleX, visibleSize.height / 2})));
    AudioMgr::playPullSlingSound();
    taskBanner->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBannerMoveSeconds),
                                 engine::EaseElasticIn::create(engine::MoveTo::create(
                                     kBannerMoveSeconds, {middleX, kBannerEndYShare * visibleSize.height})),
                                 engine::RemoveSelf::create()));
}

void GameScene::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);

    // The back key does what the pause button does. A popup over the level that takes the key
    // (the pause popup, the shop) hears it first; while the level is paused this hears nothing.
    auto* keys = engine::EventListenerKeyboard::forBackKey([this] { onBackKey(); }, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

bool GameScene::canPause() const {
    // The pause button takes no press once the level has ended, nor while a popup over the
    // level takes the touches.
    return shootingEnabled && offerReady && !shopOpen && !peasShopOpen;
}

void GameScene::onBackKey() {
    if (!canPause())
        return;
    AudioMgr::playBubbleDockSound();
    pauseAllActions();
}

void GameScene::sendEntryActions() {
    addScreenEvents(UserMoment::GameEntry, std::to_string(chapter));
}

GameItems* GameScene::getItemButton(int index) const {
    if (index < 1 || index > static_cast<int>(itemButtons.size()))
        return nullptr;
    return itemButtons[static_cast<std::size_t>(index - 1)];
}
