/*
 * Turns game events into calls on the engine's audio player, mostly through two private helpers,
 * playMusic and playEffect, that consult the stored switches at the moment of the call. Two
 * file-local strings hold the music state: playMusic records what the scene wants, startTune
 * records what was handed to the player, and resumeBgMusic compares them to choose between
 * starting and resuming. The gameRun flag ties three effects together: a throw sets it, the win
 * sound clears it, and bucket notes depend on it.
 */
#include "utility/AudioMgr.h"

#include <array>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr const char* kMapMusic = "audio/mapmusic.ogg";
constexpr const char* kTitleMusic = "audio/bgmusic1.ogg";
constexpr std::array<const char*, 3> kGameMusic = {"audio/bgmusic1.ogg", "audio/bgmusic2.ogg",
                                                   "audio/bgmusic3.ogg"};
constexpr std::array<const char*, 3> kThrowSounds = {"audio/catshoot1a.ogg", "audio/catshoot1b.ogg",
                                                     "audio/catshoot1c.ogg"};
constexpr const char* kThroughSound = "audio/throught.ogg";
// Bucket notes are numbered from 0, so 22 of them run from audio/piano0.ogg to audio/piano21.ogg.
constexpr int kBucketNotes = 22;

// What the loading scene preloads, in its order: a tune or an effect each.
struct Preload {
    const char* path;
    bool music;
};
// The size is written out, so it must change with the list: too many entries fail to compile,
// while too few leave trailing ones with a null path.
constexpr std::array<Preload, 26> kPreloads = {{
    {"audio/bgmusic1.ogg", true},
    {"audio/bgmusic2.ogg", true},
    {"audio/bgmusic3.ogg", true},
    {"audio/break.ogg", false},
    {"audio/bubblebomb.ogg", false},
    {"audio/bubblelight.ogg", false},
    {"audio/catshoot1a.ogg", false},
    {"audio/catshoot1b.ogg", false},
    {"audio/catshoot1c.ogg", false},
    {"audio/dockover.ogg", false},
    {"audio/egg.ogg", false},
    {"audio/exchange.ogg", false},
    {kMapMusic, true},
    {"audio/mist.ogg", false},
    {"audio/pullslingshot.ogg", false},
    {"audio/rocket.ogg", false},
    {"audio/shoot.ogg", false},
    {kThroughSound, false},
    {"audio/woodgear.ogg", false},
    {"audio/cry.ogg", false},
    {"audio/fail.ogg", false},
    {"audio/rabbit.ogg", false},
    {"audio/winbom.ogg", false},
    {"audio/energy.ogg", false},
    {"audio/energyfull.ogg", false},
    {"audio/success.ogg", false},
}};

std::string bucketNote(int n) {
    return "audio/piano" + std::to_string(n) + ".ogg";
}

// The tune the current scene asked for, and the one last handed to the player (cleared by a
// stop). They differ when a scene opened with music off.
std::string sceneTune;
// Compared by path, so two scenes that share a file, such as the title screen and game background
// 1, count as having the same tune.
std::string startedTune;

// Each start goes through here, which keeps startedTune in step with what the player was last
// given.
void startTune(const std::string& path) {
    engine::AudioPlayer::get().playBackgroundMusic(path, true);
    startedTune = path;
}

}  // namespace

bool AudioMgr::m_musicOn = false;
bool AudioMgr::m_soundOn = false;
bool AudioMgr::gameRun = false;

// Refreshes the public copy as well as returning the value, so m_musicOn is only as recent as the
// last call.
bool AudioMgr::readMusicSwitch() {
    m_musicOn = engine::SettingsStore::get().getBoolForKey(profile::kMusicOn);
    return m_musicOn;
}

bool AudioMgr::readSoundSwitch() {
    m_soundOn = engine::SettingsStore::get().getBoolForKey(profile::kSoundOn);
    return m_soundOn;
}

void AudioMgr::playMusic(const char* path) {
    // Stored before the switch is checked; otherwise a scene opened with music off would leave
    // resumeBgMusic nothing to start.
    sceneTune = path;
    if (readMusicSwitch())
        startTune(sceneTune);
}

void AudioMgr::playEffect(const char* path) {
    if (readSoundSwitch())
        engine::AudioPlayer::get().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void AudioMgr::preloadAudios() {
    engine::AudioPlayer& player = engine::AudioPlayer::get();
    for (const Preload& entry : kPreloads) {
        if (entry.music) {
            player.preloadBackgroundMusic(entry.path);
        } else {
            player.preloadEffect(entry.path);
        }
    }
    for (int n = 0; n < kBucketNotes; ++n)
        player.preloadEffect(bucketNote(n));
}

void AudioMgr::playStartPageMusic() {
    readMusicSwitch();
}

void AudioMgr::playTitleMusic() {
    playMusic(kTitleMusic);
}

void AudioMgr::playMapSceneMusic() {
    playMusic(kMapMusic);
}

void AudioMgr::playGameSceneMusic(int n) {
    // Folds any number into the table's range: 1 gives index 0, 2 gives 1, and 0, 3 or 9 all give
    // 2.
    const std::size_t index = n == 1 ? 0 : n == 2 ? 1 : 2;
    playMusic(kGameMusic[index]);
}

// Turning the music off must be able to silence a tune that is playing, so the stop does
// not depend on the switch it has just read.
void AudioMgr::stopBgMusic() {
    readMusicSwitch();
    engine::AudioPlayer::get().stopBackgroundMusic();
    // With this empty, a later resumeBgMusic starts the scene's tune from its file instead of
    // resuming one that was stopped.
    startedTune.clear();
}

// Leaves startedTune alone, unlike a stop, so resumeBgMusic finds the two tunes equal and
// continues the paused one.
void AudioMgr::pauseBgMusic() {
    readMusicSwitch();
    engine::AudioPlayer::get().pauseBackgroundMusic();
}

void AudioMgr::resumeBgMusic() {
    if (!readMusicSwitch())
        return;
    // If the map opened with music off, sceneTune is "audio/mapmusic.ogg" and startedTune is empty
    // or an older tune, so the map's tune starts now. When both match, or no scene has asked for a
    // tune, the player is only told to resume.
    if (!sceneTune.empty() && startedTune != sceneTune)
        startTune(sceneTune);
    else
        engine::AudioPlayer::get().resumeBackgroundMusic();
}

const std::string& AudioMgr::getSceneTune() {
    return sceneTune;
}

// Clears only the two remembered paths; the player itself is not told to stop.
void AudioMgr::resetMusicState() {
    sceneTune.clear();
    startedTune.clear();
}

void AudioMgr::playBubbleBreakSound() {
    playEffect(kThroughSound);
}
void AudioMgr::playBubbleClearSound() {
    playEffect("audio/break.ogg");
}
void AudioMgr::playBubbleDockSound() {
    playEffect("audio/dockover.ogg");
}
void AudioMgr::playBubbleCollisionSound() {
    playEffect("audio/cat.wav");
}
void AudioMgr::playRocketSound() {
    playEffect("audio/rocket.ogg");
}
void AudioMgr::playFrozenSound() {
    playEffect("audio/egg.ogg");
}
void AudioMgr::playIcecakeSound() {
    playEffect("audio/egg.ogg");
}
void AudioMgr::playWoodgearSound() {
    playEffect("audio/woodgear.ogg");
}
void AudioMgr::playEggSound() {
    playEffect("audio/egg.ogg");
}
void AudioMgr::playBubblelightSound() {
    playEffect("audio/bubblelight.ogg");
}
void AudioMgr::playBubblebombSound() {
    playEffect("audio/bubblebomb.ogg");
}
void AudioMgr::playColorfulSound() {
    playEffect("audio/winbom.ogg");
}

void AudioMgr::playBucketTouchSound(int n) {
    // The switch is read first so that m_soundOn is refreshed even when gameRun is false and the
    // note is skipped.
    if (readSoundSwitch() && gameRun)
        engine::AudioPlayer::get().playEffect(bucketNote(n), false, 1.0f, 0.0f, 1.0f);
}

void AudioMgr::playThrowBubbleSound() {
    // Set ahead of the switch check, so a player who shoots with sound off and turns it on
    // mid-level still hears bucket notes.
    gameRun = true;
    if (!readSoundSwitch())
        return;
    // The draw takes its bound from the table, so a sound added to kThrowSounds joins it without a
    // change here.
    const auto k = static_cast<std::size_t>(engine::Random::nextInt(static_cast<int>(kThrowSounds.size())));
    engine::AudioPlayer& player = engine::AudioPlayer::get();
    // Both effects go straight to the player under the single switch read above, so a shot sounds
    // both or neither.
    player.playEffect(kThrowSounds[k], false, 1.0f, 0.0f, 1.0f);
    player.playEffect(kThroughSound, false, 1.0f, 0.0f, 1.0f);
}

void AudioMgr::playPullSlingSound() {
    playEffect("audio/pullslingshot.ogg");
}
void AudioMgr::failSound() {
    playEffect("audio/fail.ogg");
}

void AudioMgr::winSound() {
    // Cleared whatever the sound switch says, so the flag follows the level and not the setting.
    gameRun = false;
    playEffect("audio/success.ogg");
}

void AudioMgr::rabbitSound() {
    playEffect("audio/rabbit.ogg");
}
void AudioMgr::crySound() {
    playEffect("audio/cry.ogg");
}
void AudioMgr::energySound() {
    playEffect("audio/energy.ogg");
}
void AudioMgr::energyfulSound() {
    playEffect("audio/energyfull.ogg");
}
void AudioMgr::exchageSound() {
    playEffect("audio/exchange.ogg");
}
void AudioMgr::mistSound() {
    playEffect("audio/mist.ogg");
}
void AudioMgr::goodSound() {
    playEffect("audio/so.wav");
}
void AudioMgr::animalSound() {
    playEffect("audio/animal.mp3");
}
void AudioMgr::coinSound() {
    playEffect("audio/rewardcoin.mp3");
}
void AudioMgr::playBubbleFallSound() {
    readSoundSwitch();
}
void AudioMgr::playIcebreakSound() {
    readSoundSwitch();
}
void AudioMgr::playCatSkillSound(int) {
    readSoundSwitch();
}

void AudioMgr::spriteToGrey2(engine::Node* node) {
    // The cast yields null for a null pointer as well as for a node of another type, so both fall
    // through without effect.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setGreyed(true);
}
