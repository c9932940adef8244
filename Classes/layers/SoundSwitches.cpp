/*
 * Keeps two on/off switches in step with their pictures and the stored settings. The stored values
 * are read once in init; after that each flip changes the member, the pictures and the store
 * together. Call init before a flip, or the flip starts from the default "on" instead of the
 * stored value.
 */
#include "layers/SoundSwitches.h"

#include "engine/core/Node.h"
#include "engine/store/SettingsStore.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

namespace {

// The switches show a value that was never written as on.
constexpr bool kSwitchDefault = true;

}  // namespace

void SoundSwitches::init(engine::Node* soundOnNode, engine::Node* soundOffNode, engine::Node* musicOnNode,
                         engine::Node* musicOffNode) {
    soundOnPicture = soundOnNode;
    soundOffPicture = soundOffNode;
    musicOnPicture = musicOnNode;
    musicOffPicture = musicOffNode;
    AudioMgr::spriteToGrey2(soundOffPicture);
    AudioMgr::spriteToGrey2(musicOffPicture);
    // Only reads the settings and sets the pictures; the tune is left as it is.
    const engine::SettingsStore& store = engine::SettingsStore::get();
    soundOn = store.getBoolForKey(profile::kSoundOn, kSwitchDefault);
    musicOn = store.getBoolForKey(profile::kMusicOn, kSwitchDefault);
    show(soundOnPicture, soundOffPicture, soundOn);
    show(musicOnPicture, musicOffPicture, musicOn);
}

// Unlike the music flip, this makes no audio call; it only updates the pictures and the setting.
void SoundSwitches::flipSound() {
    soundOn = !soundOn;
    show(soundOnPicture, soundOffPicture, soundOn);
    engine::SettingsStore::get().setBoolForKey(profile::kSoundOn, soundOn);
}

void SoundSwitches::flipMusic() {
    musicOn = !musicOn;
    // Written first: the tune plays only while the stored switch says music is on.
    engine::SettingsStore::get().setBoolForKey(profile::kMusicOn, musicOn);
    if (musicOn)
        AudioMgr::resumeBgMusic();
    else
        AudioMgr::pauseBgMusic();
    show(musicOnPicture, musicOffPicture, musicOn);
}

// Each picture is checked by itself, so a layout with just one of the pair still shows or hides
// that one.
void SoundSwitches::show(engine::Node* onPicture, engine::Node* offPicture, bool on) {
    if (onPicture)
        onPicture->setVisible(on);
    if (offPicture)
        offPicture->setVisible(!on);
}
