/*
 * Shows the popup of a lost level and leads back to the map. init() loads the layout, puts the cat
 * and its caption over the frame, starts animation and sound, and connects the buttons. Close,
 * menu, retry and the back key all end in leaveToMap(), which disables the buttons so that one
 * choice counts. Retry differs by a flag stored in the settings beforehand.
 */
#include "layers/FailureLayer.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/LevelEndCat.h"
#include "scenes/MapScene.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr const char* kLayoutFile = "csb/failurelayer.csb";
constexpr const char* kPopFrameName = "pop_frame";
constexpr const char* kMenuName = "btn_menu";
constexpr const char* kCloseName = "btn_close";
constexpr const char* kRetryName = "btn_retry";
constexpr const char* kCatBackgroundName = "frame_cat_bg";
constexpr const char* kRibbonCaptionFrame = "font_try_again.png";

constexpr const char* kOpeningAnimation = "show";

}  // namespace

FailureLayer* FailureLayer::create(int chapter) {
    return engine::createAndInit<FailureLayer>(chapter);
}

bool FailureLayer::init(int chapterLost) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;

    chapter = chapterLost;
    if (!layout.load(this, kLayoutFile, PopupLayout::heightScale()))
        return false;
    popFrame = layout.find(kPopFrameName);
    // The cat and the caption need a parent, so the layout's root stands in when the frame is
    // missing.
    if (!popFrame)
        popFrame = layout.getRoot();
    btnMenu = layout.find(kMenuName);
    btnClose = layout.find(kCloseName);
    btnRetry = layout.find(kRetryName);

    // The crying cat, over its round background, with a word of comfort on its ribbon.
    const engine::Vec2 ribbon =
        LevelEndCat::add(popFrame, layout.find(kCatBackgroundName), LevelEndCat::kCrying);
    if (engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(kRibbonCaptionFrame)) {
        caption->setPosition(ribbon);
        // The ribbon point is in the frame's coordinates, so the caption has to be a child of the
        // same node. Its order, 10 + 1 = 11, draws it over the cat at 10.
        popFrame->addChild(caption, LevelEndCat::kOverFrameZ + 1);
    }

    layout.play(kOpeningAnimation);
    AudioMgr::crySound();

    buttons.setPressOrder({btnMenu, btnRetry, btnClose});
    buttons.setReleaseOrder({{btnClose, [this] { clickBtnClose(); }},
                             {btnMenu, [this] { clickBtnMenu(); }},
                             {btnRetry, [this] { clickBtnRetry(); }}});
    buttons.listenForTouches(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); });
    // The back key closes the popup as its close button does, with its click, once.
    PopupButtons::listenForBack(this, [this] {
        // Disabling the buttons does not silence the key listener, so the key tests the state
        // itself; otherwise a second press would click and replace the scene again.
        if (!buttons.isEnabled())
            return;
        AudioMgr::playBubbleDockSound();
        clickBtnClose();
    });

    addScreenEvents(UserMoment::FailureEntry, std::to_string(chapter));
    return true;
}

void FailureLayer::clickBtnClose() {
    leaveToMap();
}

void FailureLayer::clickBtnMenu() {
    leaveToMap();
}

void FailureLayer::clickBtnRetry() {
    // Stored before leaveToMap() creates the new map, so the flag is already set when that scene
    // is built.
    engine::SettingsStore::get().setBoolForKey(profile::kPopLastPlayedChapter, true);
    leaveToMap();
}

void FailureLayer::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
}

void FailureLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}

void FailureLayer::leaveToMap() {
    // Once disabled, a button still held down returns to its resting size on release but runs no
    // action.
    buttons.setEnabled(false);  // the level is left once, whatever is pressed next
    engine::Director::getInstance()->replaceScene(MapScene::createScene());
    AudioMgr::resumeBgMusic();
}
