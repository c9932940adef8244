/*
 * Builds the title screen and leads from it to the map or to a requested level. init measures the
 * screen, adds the picture and the layout, sets up the switches and then listens, in that order
 * because later steps use the scales and node pointers set by earlier ones. Touches go to the
 * button list, which runs the handler of the button released, and the switches' "on" icons are
 * matched afterwards. The map and a requested level are pushed over the title, so it waits
 * underneath and onEnter readies it when it shows again.
 */
#include "scenes/StartScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ActionTimeline.h"
#include "layers/ButtonNote.h"
#include "layers/PopupLayout.h"
#include "layers/QuitLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "utility/AudioMgr.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"

namespace {

namespace names = layout_names::title;

// The title's picture and layout; the layout's own animation runs from frame 0 to 45, looping.
constexpr const char* kBackgroundPicture = "map/bj3.jpg";
constexpr int kBackgroundZ = -5;
constexpr engine::Color4B kBackgroundColour{118, 196, 236, 255};  // under the picture, or instead of it
constexpr int kTitleFirstFrame = 0;
constexpr int kTitleLastFrame = 45;

// Presses shrink a button to 0.9 of its rest scale; below 0.95 of it, it counts as pressed.
constexpr float kPressShare = 0.9f;
constexpr float kReleaseShare = 0.95f;

// Starting from a profile whose highest won level is this one tells analytics a player began.
constexpr int kFirstLevelWon = 1;

constexpr int kQuitPopupZ = 200;

/// The level the next title opens at once.
struct LevelRequest {
    int mode;
    int levelInMode;
    int chapter;
};
// Lives outside any StartScene, so it can be set before the title that takes it exists; a second
// request replaces one not yet taken.
std::optional<LevelRequest> requestedLevel;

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

void StartScene::goBackToTitle() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* below = director->getPreviousScene()) {
        // The title is recognised by a StartScene among the scene's direct children, which is
        // where createScene puts it. Nested any deeper, it would be missed and a second title
        // pushed.
        for (engine::Node* child : below->getChildren()) {
            if (dynamic_cast<StartScene*>(child)) {
                director->popScene();
                return;
            }
        }
    }
    director->pushScene(createScene());
}

std::vector<std::string> StartScene::pictures() {
    return {kBackgroundPicture};
}

bool StartScene::init() {
    if (!Layer::init())
        return false;
    quitOpen = false;
    AudioMgr::playTitleMusic();

    measure(engine::Director::getInstance()->getVisibleSize());
    addBackground();
    addTitleLayout();
    // Must follow addTitleLayout, which finds the four icons; if the layout did not load, null
    // pointers are passed here.
    switches.init(soundOnIcon, soundOffIcon, musicOnIcon, musicOffIcon);
    listen();
    // The play button leads to the map: its pictures are decoded while the title shows.
    engine::TextureCache::getInstance()->setPicturesAhead(MapScene::pictures());
    openRequestedLevel();
    return true;
}

// The larger ratio lets the picture cover the whole area, the smaller keeps the buttons within it.
// For an area 1.5 times the design width and 1.2 times the design height, coverScale is 1.5 and
// fitScale 1.2, so the buttons get 1.2 × 0.9 = 1.08 when pressed, 1.2 × 0.95 = 1.14 as the limit
// and 1.2 at rest.
void StartScene::measure(const engine::Size& visible) {
    const float widthFit = visible.width / engine::Director::kDesignWidth;
    const float heightFit = visible.height / engine::Director::kDesignHeight;
    coverScale = std::max(widthFit, heightFit);
    fitScale = std::min(widthFit, heightFit);
    buttons.setScales(fitScale * kPressShare, fitScale * kReleaseShare, fitScale);
}

void StartScene::restButtons() {
    // The buttons rest at the screen's fit, so a release leaves a button as it was before.
    for (engine::Node* button : {startButton, moreButton, rateButton, rankButton, soundOnIcon, soundOffIcon,
                                 musicOnIcon, musicOffIcon}) {
        // The pointers stay null when the layout did not load.
        if (button)
            button->setScale(fitScale);
    }
}

void StartScene::onVisibleSizeChanged(const engine::Size& visible) {
    // Comes first because the picture and the buttons both take their new scales from it. A button
    // held down at this moment returns to its rest scale too.
    measure(visible);
    if (background)
        background->setScale(coverScale);
    restButtons();
    Layer::onVisibleSizeChanged(visible);  // the picture and the layout stay centred
}

void StartScene::onEnter() {
    Layer::onEnter();
    // startClicked disables the buttons when it pushes the map; without this line the title would
    // come back unable to take a press.
    buttons.setEnabled(true);
    // Back from the map it covered: the title's tune again (init started it the first time),
    // and the map's pictures kept for the next tap on play.
    if (enteredBefore) {
        AudioMgr::playTitleMusic();
        engine::TextureCache::getInstance()->setPicturesAhead(MapScene::pictures());
    }
    enteredBefore = true;
}

void StartScene::addBackground() {
    addChild(engine::LayerColor::create(kBackgroundColour), kBackgroundZ - 1);
    // Without the file the plain colour is the whole background, and the background pointer stays
    // null, which onVisibleSizeChanged allows for.
    if (!engine::FileUtils::getInstance()->isFileExist(kBackgroundPicture))
        return;
    background = engine::Sprite::create(kBackgroundPicture);
    if (background) {
        background->setScale(coverScale);
        background->pinToVisibleArea({0.5f, 0.5f});
        addChild(background, kBackgroundZ);
    }
}

void StartScene::addTitleLayout() {
    PopupLayout layout;
    // A layout that fails to load does not fail init: the title shows without buttons, their
    // pointers stay null and neither button list is filled.
    if (!layout.load(this, names::kFile, 1.0f))
        return;
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->gotoFrameAndPlay(kTitleFirstFrame, kTitleLastFrame, true);
    startButton = layout.find(names::kStart);
    moreButton = layout.find(names::kMore);
    rateButton = layout.find(names::kRate);
    rankButton = layout.find(names::kRank);
    soundOnIcon = layout.find(names::kSoundOn);
    soundOffIcon = layout.find(names::kSoundOff);
    musicOnIcon = layout.find(names::kMusicOn);
    musicOffIcon = layout.find(names::kMusicOff);
    restButtons();
    // The switches take their presses on the "off" icons, shown or not.
    buttons.setPressOrder({startButton, moreButton, soundOffIcon, rateButton, musicOffIcon, rankButton});
    // A button must be in both lists: the one above lets a touch press it, this one says what its
    // release does.
    buttons.setReleaseOrder({{startButton, [this] { startClicked(); }},
                             {moreButton, [this] { moreClicked(); }},
                             {soundOffIcon, [this] { soundClicked(); }},
                             {rateButton, [this] { starClicked(); }},
                             {musicOffIcon, [this] { musicClicked(); }},
                             {rankButton, [this] { rankClicked(); }}});
}

void StartScene::listen() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touches->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    // A cancelled touch goes to restoreAll and not to release, the call that runs the handlers.
    touches->onTouchCancelled = [this](engine::Touch*) {
        buttons.restoreAll();
        matchSwitchIcons();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = engine::EventListenerKeyboard::forBackKey([this] { onBackKey(); }, false);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

bool StartScene::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
    matchSwitchIcons();
    return true;
}

void StartScene::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
    matchSwitchIcons();
}

// The flag is set only once the popup exists, so a failed creation leaves the key able to try
// again. Nothing in this class clears it after that: the popup is given its address for the
// purpose. The click sounds on every press, even when a popup is already open.
void StartScene::onBackKey() {
    if (!quitOpen) {
        if (QuitLayer* popup = QuitLayer::create()) {
            quitOpen = true;
            popup->setPtrSelf(&quitOpen);
            addChild(popup, kQuitPopupZ);
        }
    }
    playClickSound();
}

void StartScene::startClicked() {
    engine::Scene* map = MapScene::createScene();
    if (!map) {
        engine::log("StartScene: the map could not be made; the title stays");
        return;
    }
    // Done only after the map has been made, so a failed attempt leaves the play button working;
    // onEnter enables the buttons again.
    buttons.setEnabled(false);  // one map per press, however fast the taps come
    engine::Director::getInstance()->pushScene(map);
    // A missing value reads as 0 and sends nothing, and neither does 2 or more; only a stored 1
    // reports the moment.
    if (engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, 0) == kFirstLevelWon)
        addScreenEvents(UserMoment::TitleStartOnFirstLevel);
}

void StartScene::soundClicked() {
    switches.flipSound();
}

void StartScene::musicClicked() {
    switches.flipMusic();
}

void StartScene::moreClicked() {
    addScreenEvents(UserMoment::TitleMore);
    button_note::showIfNoPhone(moreButton);
}

void StartScene::starClicked() {
    addScreenEvents(UserMoment::TitleRate);
    button_note::showIfNoPhone(rateButton);
}

void StartScene::rankClicked() {
    const int highest = engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, 0);
    // The level goes along as text: a profile with no stored value sends "0", one with 37 sends
    // "37".
    addScreenEvents(UserMoment::TitleRank, std::to_string(highest));
    button_note::showIfNoPhone(rankButton);
}

void StartScene::playClickSound() {
    AudioMgr::playBubbleDockSound();
}

// Only the "off" icons are in the button lists, so a press scales them alone; copying their scale
// makes the "on" icons move with them. At a fit of 1.2, an "off" icon pressed to 1.08 takes its
// "on" icon to 1.08. This has to follow every press, release and restore, or the two icons of a
// switch drift apart. A pair with a missing icon is skipped.
void StartScene::matchSwitchIcons() {
    if (soundOnIcon && soundOffIcon)
        soundOnIcon->setScale(soundOffIcon->getScaleX());
    if (musicOnIcon && musicOffIcon)
        musicOnIcon->setScale(musicOffIcon->getScaleX());
}

// Only stores the request: init of the next title picks it up. A title that already exists does
// not look at it, not even when it is shown again.
void StartScene::playLevelOnEntry(int mode, int levelInMode, int chapter) {
    requestedLevel = LevelRequest{mode, levelInMode, chapter};
}

void StartScene::openRequestedLevel() {
    if (!requestedLevel)
        return;
    const LevelRequest level = *requestedLevel;
    // Cleared before anything can fail, so a level that cannot be played is not tried again by the
    // next title.
    requestedLevel.reset();
    // Pushed over the title as the map would be, so leaving the level leads back to the title;
    // once its pictures are decoded, so the level's first frame decodes none.
    const int levelBackground = GameScene::chooseBackground();
    // The background is chosen once and used both here and in createScene; a second choice could
    // decode one picture and draw another.
    engine::TextureCache::getInstance()->setPicturesAhead(GameScene::pictures(levelBackground));
    // The callback may run after the title has been left, so it holds a reference that keeps the
    // layer alive for the isRunning check.
    engine::RefPtr<StartScene> self(this);
    engine::AsyncLoader::getInstance()->whenDone([self, level, levelBackground] {
        // The player may have opened the map while the pictures were decoding; pushing now would
        // put the level over that screen.
        if (!self->isRunning())
            return;
        const std::string problem = GameScene::unplayable(level.mode, level.levelInMode);
        engine::Scene* game = problem.empty() ? GameScene::createScene(level.mode, level.levelInMode,
                                                                       level.chapter, levelBackground)
                                              : nullptr;
        // Two failures end here: unplayable gave a reason and no scene was tried, or the reason is
        // empty and createScene returned null. The log tells them apart.
        if (!game) {
            engine::log("Level %d of board kind %d cannot be played (%s); the title stays", level.levelInMode,
                        level.mode, problem.empty() ? "its screen could not be set up" : problem.c_str());
            return;
        }
        engine::Director::getInstance()->pushScene(game);
    });
}
