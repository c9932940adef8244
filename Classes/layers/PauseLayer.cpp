/*
 * Runs the pause popup: three ways out of it and two switches that act at once. Resume, retry,
 * quit and the back key go through closeThen(), which disables the buttons, plays the closing
 * animation and calls the chosen method half a second later. Sound and music flip their switch and
 * leave the popup open.
 */
#include "layers/PauseLayer.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "scenes/MapScene.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr const char* kLayoutFile = "csb/pauselayer.csb";
constexpr const char* kResumeName = "btn_resume";
constexpr const char* kRetryName = "btn_retry";
constexpr const char* kQuitName = "btn_quit";
constexpr const char* kSoundName = "btn_sound";
constexpr const char* kMusicName = "btn_music";
constexpr const char* kSoundOffName = "btn_sound_1";
constexpr const char* kMusicOffName = "btn_music_1";

constexpr const char* kOpeningAnimation = "animation0";
constexpr const char* kClosingAnimation = "animation1";
// Resume, retry and quit wait for the closing animation.
constexpr float kCloseDelay = 0.5f;
constexpr const char* kCloseKey = "pauseLayerClose";

}  // namespace

PauseLayer* PauseLayer::create() {
    return engine::createAndInit<PauseLayer>();
}

bool PauseLayer::init() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, kLayoutFile, PopupLayout::heightScale()))
        return false;

    btnResume = layout.find(kResumeName);
    btnRetry = layout.find(kRetryName);
    btnQuit = layout.find(kQuitName);
    btnSound = layout.find(kSoundName);
    btnMusic = layout.find(kMusicName);
    // The switches get both pictures of each setting, but just the first of each pair is also
    // registered as a button below.
    switches.init(btnSound, layout.find(kSoundOffName), btnMusic, layout.find(kMusicOffName));

    layout.play(kOpeningAnimation);

    buttons.setPressOrder({btnResume, btnRetry, btnQuit, btnSound, btnMusic});
    buttons.setReleaseOrder({{btnResume, [this] { closeThen(&PauseLayer::resumeToGame); }},
                             {btnRetry, [this] { closeThen(&PauseLayer::clickBtnRetry); }},
                             {btnQuit, [this] { closeThen(&PauseLayer::quitGame); }},
                             {btnSound, [this] { soundClicked(); }},
                             {btnMusic, [this] { musicClicked(); }}});
    buttons.listenForTouches(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); });
    PopupButtons::listenForBack(this, [this] { onBackKey(); });

    addScreenEvents(UserMoment::PauseEntry);
    return true;
}

void PauseLayer::resumeToGame() {
    // The callback is optional; without one the popup is still removed. It runs before the removal
    // because it is a member of this layer, which the removal can release.
    if (resumeCallback)
        resumeCallback();
    removeFromParent();
}

void PauseLayer::clickBtnRetry() {
    // Has to be stored before quitGame() creates the map, so that the new scene finds it set.
    engine::SettingsStore::get().setBoolForKey(profile::kPopLastPlayedChapter, true);
    quitGame();
}

void PauseLayer::quitGame() {
    engine::Director::getInstance()->replaceScene(MapScene::createScene());
}

void PauseLayer::onBackKey() {
    // The key listener works apart from the buttons' enabled state, so without this test a press
    // during the animation would start another closing.
    if (!buttons.isEnabled())
        return;  // a way out was chosen already
    AudioMgr::playBubbleDockSound();
    closeThen(&PauseLayer::resumeToGame);
}

void PauseLayer::soundClicked() {
    switches.flipSound();
}

void PauseLayer::musicClicked() {
    switches.flipMusic();
}

void PauseLayer::onTouchBegan(engine::Touch* touch) {
    buttons.press(touch->getLocation());
}

void PauseLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}

void PauseLayer::closeThen(void (PauseLayer::*leave)()) {
    buttons.setEnabled(false);  // one way out: a second choice during the animation is ignored
    layout.play(kClosingAnimation);
    // The chosen method is kept as a member pointer and called on this layer when the time is up,
    // so the popup stays in the scene until then.
    scheduleOnce([this, leave](float) { (this->*leave)(); }, kCloseDelay, kCloseKey);
}
