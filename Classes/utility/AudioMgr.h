#pragma once

#include <string>

namespace engine {
class Node;
}

/// The one place that plays music and sound effects, one operation per game event.
///
/// Every operation reads its switch from the profile anew ("MusicOn" for music, "SoundOn"
/// for effects, never-written counting as off) and plays nothing while it is off.
///
/// A scene's tune is remembered even while music is off, so switching music on later
/// plays the tune of the scene the player is in.
class AudioMgr {
public:
    /// "MusicOn" as the last music operation read it.
    static bool m_musicOn;
    /// "SoundOn" as the last effect operation read it.
    static bool m_soundOn;
    /// True from a level's first shot until the win sound; bucket notes sound only then.
    static bool gameRun;

    /// Preloads the game's tunes and effects, in the order the loading scene wants them.
    static void preloadAudios();

    /// Reads the music switch; the start page has no tune.
    static void playStartPageMusic();
    /// The title screen's tune (the first level tune), looping.
    static void playTitleMusic();
    /// The level map's tune, looping.
    static void playMapSceneMusic();
    /// The tune of the game scene's background picture n (1, 2, any other 3), looping.
    static void playGameSceneMusic(int n);
    /// Stops the tune (it stays loaded). Stops whatever the switch says.
    static void stopBgMusic();
    /// Pauses the tune where it is (a popup covers the level). Pauses whatever the switch says.
    static void pauseBgMusic();
    /// Resumes the tune, only while the music switch is on: a tune the player paused by
    /// switching music off stays silent. When the current scene's tune was never started (the
    /// scene opened with music off), it starts now.
    static void resumeBgMusic();
    /// The tune the current scene asked for, started or not ("" before any).
    static const std::string& getSceneTune();
    /// Forgets the scene's tune and the started one (a fresh start of the game).
    static void resetMusicState();

    /// A frangible bubble breaks; also map and bonus taps.
    static void playBubbleBreakSound();
    /// A cleared bubble pops, or a shot bursts without docking.
    static void playBubbleClearSound();
    /// A shot docks; also the button click.
    static void playBubbleDockSound();
    /// The shooter is filled at the start of a level.
    static void playBubbleCollisionSound();
    /// A rocket launches.
    static void playRocketSound();
    /// The board's frozen step of a shattered ice cake.
    static void playFrozenSound();
    /// The mist of a thawing ice cake.
    static void playIcecakeSound();
    /// A wood gear turns.
    static void playWoodgearSound();
    /// An egg hatches; the paint pen paints.
    static void playEggSound();
    /// A light bubble flashes; the bomb item, the hammer and a cat skill hit.
    static void playBubblelightSound();
    /// A bomb explodes.
    static void playBubblebombSound();
    /// A colourful bubble's animation; the shine at the cat; the bonus popup.
    static void playColorfulSound();
    /// A fallen bubble lands in a bucket: note n (0 … 21), only while gameRun is true.
    static void playBucketTouchSound(int n);
    /// Every shot: one of three throws at random, then the whoosh. Sets gameRun.
    static void playThrowBubbleSound();
    /// The slingshot is pulled; the level-start popup and the game scene open.
    static void playPullSlingSound();
    /// The failure popup opens.
    static void failSound();
    /// The success popup opens. Clears gameRun, so later bucket notes stay silent.
    static void winSound();
    /// The success popup is built.
    static void rabbitSound();
    /// The failure popup is built.
    static void crySound();
    /// A cat skill, the level-start play button, extra bubbles.
    static void energySound();
    /// The daily reward is taken; the lives become full; a cat's skill is charged.
    static void energyfulSound();
    /// The shooter swaps its two bubbles.
    static void exchageSound();
    /// A bomb is lit.
    static void mistSound();
    /// The out-of-bubbles offer is shown.
    static void goodSound();
    /// A creature falls or the rabbit is freed.
    static void animalSound();
    /// Peas are bought or spent.
    static void coinSound();
    /// Reads the sound switch; falling bubbles make no sound of their own.
    static void playBubbleFallSound();
    /// Reads the sound switch; a cracking ice cake makes no sound of its own.
    static void playIcebreakSound();
    /// Reads the sound switch; cat skills have no sound of their own here.
    static void playCatSkillSound(int skill);

    /// Draws a sprite greyed out (luminance with the NTSC weights, alpha kept); any other
    /// node is left as it is.
    static void spriteToGrey2(engine::Node* node);

private:
    static bool readMusicSwitch();
    static bool readSoundSwitch();
    static void playMusic(const char* path);
    static void playEffect(const char* path);
};
