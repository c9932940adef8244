/*
 * Builds the popup of a paused level and carries out what the player chooses. Resume, retry, quit
 * and the back key go through closeThen, which switches the buttons off, plays the closing
 * animation and runs the chosen method half a second later. The sound and music switches act at
 * once and leave the popup open. The resume callback has to be registered before the player
 * resumes, or the popup goes away without telling the game.
 */
#include "layers/PauseLayer.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "layers/Screens.h"
#include "utility/AudioMgr.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"

namespace {

namespace names = layout_names::pause;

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
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;

    btnResume = layout.find(names::kResume);
    btnRetry = layout.find(names::kRetry);
    btnQuit = layout.find(names::kQuit);
    btnSound = layout.find(names::kSound);
    btnMusic = layout.find(names::kMusic);
    switches.init(btnSound, layout.find(names::kSoundOff), btnMusic, layout.find(names::kMusicOff));

    layout.play(names::kOpening);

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

// The callback runs while the popup is still in place; the removal comes last because it may free
// this object.
void PauseLayer::resumeToGame() {
    if (resumeCallback)
        resumeCallback();
    removeFromParent();
}

void PauseLayer::clickBtnRetry() {
    // Has to be stored before quitGame, so that the new map finds the mark.
    engine::SettingsStore::get().setBoolForKey(profile::kPopLastPlayedChapter, true);
    quitGame();
}

void PauseLayer::quitGame() {
    screens::goToMap();
}

void PauseLayer::onBackKey() {
    if (!buttons.isEnabled())
        return;  // a way out was chosen already
    // The back key does not pass through the buttons, so its click is played here.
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
    // The wait is the fixed kCloseDelay, not the animation's own length, so a closing animation
    // longer than 0.5 s would be cut short.
    layout.play(names::kClosing);
    // leave is captured by value, since the parameter is gone by the time the timer fires.
    scheduleOnce([this, leave](float) { (this->*leave)(); }, kCloseDelay, kCloseKey);
}
