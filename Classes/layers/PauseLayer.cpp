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

// The pause popup shows a switch that was never written as on.
constexpr bool kSwitchDefault = true;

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
    btnSoundOff = layout.find(kSoundOffName);
    btnMusicOff = layout.find(kMusicOffName);
    AudioMgr::spriteToGrey2(btnSoundOff);
    AudioMgr::spriteToGrey2(btnMusicOff);

    const engine::SettingsStore& store = engine::SettingsStore::get();
    soundOn = store.getBoolForKey(profile::kSoundOn, kSwitchDefault);
    musicOn = store.getBoolForKey(profile::kMusicOn, kSwitchDefault);
    showSwitch(btnMusic, btnMusicOff, musicOn);
    showSwitch(btnSound, btnSoundOff, soundOn);

    layout.play(kOpeningAnimation);

    buttons.setPressOrder({btnResume, btnRetry, btnQuit, btnSound, btnMusic});
    buttons.setReleaseOrder({{btnResume, [this] { closeThen(&PauseLayer::resumeToGame); }},
                             {btnRetry, [this] { closeThen(&PauseLayer::clickBtnRetry); }},
                             {btnQuit, [this] { closeThen(&PauseLayer::quitGame); }},
                             {btnSound, [this] { soundClicked(); }},
                             {btnMusic, [this] { musicClicked(); }}});
    PopupButtons::listen(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); },
        [this](engine::Touch*) { buttons.restoreAll(); });

    addScreenEvents(UserMoment::PauseEntry);
    return true;
}

void PauseLayer::resumeToGame() {
    if (resumeCallback)
        resumeCallback();
    removeFromParent();
}

void PauseLayer::clickBtnRetry() {
    engine::SettingsStore::get().setBoolForKey(profile::kPopLastPlayedChapter, true);
    quitGame();
}

void PauseLayer::quitGame() {
    engine::Director::getInstance()->replaceScene(MapScene::createScene());
}

void PauseLayer::soundClicked() {
    soundOn = !soundOn;
    showSwitch(btnSound, btnSoundOff, soundOn);
    engine::SettingsStore::get().setBoolForKey(profile::kSoundOn, soundOn);
}

void PauseLayer::musicClicked() {
    musicOn = !musicOn;
    // Written first: the tune comes back only while the stored switch says music is on.
    engine::SettingsStore::get().setBoolForKey(profile::kMusicOn, musicOn);
    if (musicOn)
        AudioMgr::resumeBgMusic();
    else
        AudioMgr::pauseBgMusic();
    showSwitch(btnMusic, btnMusicOff, musicOn);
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
    scheduleOnce([this, leave](float) { (this->*leave)(); }, kCloseDelay, kCloseKey);
}

void PauseLayer::showSwitch(engine::Node* onPicture, engine::Node* offPicture, bool on) {
    if (onPicture)
        onPicture->setVisible(on);
    if (offPicture)
        offPicture->setVisible(!on);
}
