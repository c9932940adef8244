// Sound and music: the switches read on every call, each event's file, the throw sounds,
// the bucket notes around a win, the preload list and the greyed pictures.
#include <map>

#include "GameFixture.h"
#include "engine/core/Sprite.h"
#include "utility/AudioMgr.h"

namespace game::testing {
namespace {

// Calls the static AudioMgr functions and checks the requests that reach the fixture's recording
// player, together with the flags left behind. A test writes the SoundOn and MusicOn switches to
// the store, makes its calls and compares the recorded strings; effects appear as plain file
// names, while music requests carry a prefix such as "music:". AudioMgr keeps its state between
// calls, so the order within a test matters: a throw opens the bucket notes, a win closes them,
// and the tune of the current scene decides what a resume does. Clearing the recorder between
// steps drops the requests but not that state.
struct EffectCase {
    const char* name;
    void (*play)();
    const char* file;
};

// Static functions convert to plain pointers, so a row needs no wrapper. The file has to be taken
// from the row and not guessed from the event: "break" plays throught.ogg while "clear" plays
// break.ogg, and frozen, ice cake and egg all share egg.ogg.
const EffectCase kEffects[] = {
    {"break", AudioMgr::playBubbleBreakSound, "audio/throught.ogg"},
    {"clear", AudioMgr::playBubbleClearSound, "audio/break.ogg"},
    {"dock", AudioMgr::playBubbleDockSound, "audio/dockover.ogg"},
    {"collision", AudioMgr::playBubbleCollisionSound, "audio/cat.wav"},
    {"rocket", AudioMgr::playRocketSound, "audio/rocket.ogg"},
    {"frozen", AudioMgr::playFrozenSound, "audio/egg.ogg"},
    {"ice cake", AudioMgr::playIcecakeSound, "audio/egg.ogg"},
    {"wood gear", AudioMgr::playWoodgearSound, "audio/woodgear.ogg"},
    {"egg", AudioMgr::playEggSound, "audio/egg.ogg"},
    {"light", AudioMgr::playBubblelightSound, "audio/bubblelight.ogg"},
    {"bomb", AudioMgr::playBubblebombSound, "audio/bubblebomb.ogg"},
    {"colourful", AudioMgr::playColorfulSound, "audio/winbom.ogg"},
    {"sling", AudioMgr::playPullSlingSound, "audio/pullslingshot.ogg"},
    {"fail", AudioMgr::failSound, "audio/fail.ogg"},
    {"win", AudioMgr::winSound, "audio/success.ogg"},
    {"rabbit", AudioMgr::rabbitSound, "audio/rabbit.ogg"},
    {"cry", AudioMgr::crySound, "audio/cry.ogg"},
    {"energy", AudioMgr::energySound, "audio/energy.ogg"},
    {"energy full", AudioMgr::energyfulSound, "audio/energyfull.ogg"},
    {"exchange", AudioMgr::exchageSound, "audio/exchange.ogg"},
    {"mist", AudioMgr::mistSound, "audio/mist.ogg"},
    {"good", AudioMgr::goodSound, "audio/so.wav"},
    {"animal", AudioMgr::animalSound, "audio/animal.mp3"},
    {"coin", AudioMgr::coinSound, "audio/rewardcoin.mp3"},
};

using AudioMgrTest = GameFixture;

TEST_F(AudioMgrTest, EachEventPlaysItsFileOnceWhenSoundIsOn) {
    store.setBoolForKey("SoundOn", true);
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        audio.clear();
        effect.play();
        // Comparing the whole vector catches a second effect as well as a wrong file.
        EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{effect.file});
        EXPECT_TRUE(AudioMgr::m_soundOn);
    }
    audio.clear();
    // These three accept the call but request nothing even with sound on, which is why they have
    // no row in the table.
    AudioMgr::playBubbleFallSound();
    AudioMgr::playIcebreakSound();
    AudioMgr::playCatSkillSound(2);
    EXPECT_TRUE(audio.getRequests().empty());
}

// No key is written in this test, so an absent switch has to read as off, for sound and for music.
TEST_F(AudioMgrTest, NothingPlaysWhileTheSwitchWasNeverWritten) {
    for (const EffectCase& effect : kEffects)
        effect.play();
    // The throw comes first so that the run flag is set; the bucket note after it is then held
    // back by the switch alone.
    AudioMgr::playThrowBubbleSound();
    AudioMgr::playBucketTouchSound(3);
    AudioMgr::playMapSceneMusic();
    AudioMgr::playGameSceneMusic(1);
    EXPECT_TRUE(audio.getRequests().empty());
    EXPECT_FALSE(AudioMgr::m_soundOn);
    EXPECT_FALSE(AudioMgr::m_musicOn);
}

TEST_F(AudioMgrTest, SwitchIsReadAnewOnEveryCall) {
    store.setBoolForKey("SoundOn", true);
    AudioMgr::playBubbleDockSound();
    store.setBoolForKey("SoundOn", false);
    AudioMgr::playBubbleDockSound();
    EXPECT_FALSE(AudioMgr::m_soundOn);
    store.setBoolForKey("SoundOn", true);
    AudioMgr::playBubbleDockSound();
    // Three calls with the switch on, off and on again leave two sounds. A value remembered from
    // the first call would have given three.
    EXPECT_EQ(audio.getPlayedEffects().size(), 2u);

    store.setBoolForKey("MusicOn", true);
    AudioMgr::playMapSceneMusic();
    store.setBoolForKey("MusicOn", false);
    AudioMgr::playMapSceneMusic();
    // The call with music off sends nothing, not even a stop, so the tune from the first call is
    // still the last request.
    EXPECT_EQ(audio.getRequests().back(), "music:audio/mapmusic.ogg");
    EXPECT_FALSE(AudioMgr::m_musicOn);
}

TEST_F(AudioMgrTest, BucketNotesAreSilentAfterTheWinSoundUntilTheNextThrow) {
    store.setBoolForKey("SoundOn", true);
    // Sound is on, so only the run flag holds this note back. The check needs that flag to be
    // false when the test starts, whatever ran before.
    AudioMgr::playBucketTouchSound(1);  // no shot yet
    EXPECT_TRUE(audio.getPlayedEffects().empty());

    AudioMgr::playThrowBubbleSound();
    // Drops the two effects of the throw itself, so that the next check sees the note alone.
    audio.clear();
    // The number goes straight into the file name. 21 and, further down, 0 are the two ends of the
    // range of notes that preloadAudios() loads.
    AudioMgr::playBucketTouchSound(21);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/piano21.ogg"});

    AudioMgr::winSound();
    audio.clear();
    AudioMgr::playBucketTouchSound(4);
    EXPECT_TRUE(audio.getPlayedEffects().empty());

    AudioMgr::playThrowBubbleSound();
    AudioMgr::failSound();  // a lost level keeps the notes
    audio.clear();
    AudioMgr::playBucketTouchSound(0);
    EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/piano0.ogg"});
}

// The flag follows the events and not the switch. If it were set only while sound is on, a player
// who turned sound on after a throw would hear no bucket notes until the next one.
TEST_F(AudioMgrTest, ThrowAndWinSetTheRunFlagEvenWithSoundOff) {
    AudioMgr::playThrowBubbleSound();
    EXPECT_TRUE(AudioMgr::gameRun);
    AudioMgr::winSound();
    EXPECT_FALSE(AudioMgr::gameRun);
    EXPECT_TRUE(audio.getRequests().empty());
}

// The choice is predicted, not replaced: for each seed the test draws a value itself and expects
// AudioMgr to draw the same one. This holds only while playThrowBubbleSound() takes its first
// value from the generator, uses it modulo 3 and keeps the files in the order a, b, c.
TEST_F(AudioMgrTest, ThrowSoundIsDrawnFromTheRandomGeneratorThenTheWhoosh) {
    store.setBoolForKey("SoundOn", true);
    const char* throws[] = {"audio/catshoot1a.ogg", "audio/catshoot1b.ogg", "audio/catshoot1c.ogg"};
    std::map<std::string, int> counts;
    for (int shot = 0; shot < 300; ++shot) {
        engine::Random::seed(static_cast<std::uint32_t>(shot));
        const int k = engine::Random::next() % 3;
        // Seeding again rewinds the generator. Without it AudioMgr would get the second value of
        // the sequence, and k would name the wrong file.
        engine::Random::seed(static_cast<std::uint32_t>(shot));
        audio.clear();
        AudioMgr::playThrowBubbleSound();
        ASSERT_EQ(audio.getPlayedEffects(), (std::vector<std::string>{throws[k], "audio/throught.ogg"}));
        ++counts[throws[k]];
    }
    for (const char* name : throws) {
        // 300 shots over three files average 100 each, and 71 to 129 are accepted. The seeds are
        // fixed at 0 to 299, so a run repeats the same counts and the limits cannot fail by
        // chance.
        EXPECT_GT(counts[name], 70) << name;
        EXPECT_LT(counts[name], 130) << name;
    }
}

TEST_F(AudioMgrTest, MusicLoopsOneTunePerBackgroundAndStopsWhateverTheSwitch) {
    store.setBoolForKey("MusicOn", true);
    // Backgrounds 1 and 2 have tunes of their own; 3 and numbers outside the range, here 0 and 7,
    // fall back to bgmusic3.
    const std::pair<int, const char*> tunes[] = {{1, "music:audio/bgmusic1.ogg"},
                                                 {2, "music:audio/bgmusic2.ogg"},
                                                 {3, "music:audio/bgmusic3.ogg"},
                                                 {0, "music:audio/bgmusic3.ogg"},
                                                 {7, "music:audio/bgmusic3.ogg"}};
    for (auto [n, request] : tunes) {
        audio.clear();
        AudioMgr::playGameSceneMusic(n);
        EXPECT_EQ(audio.getRequests(), std::vector<std::string>{request}) << n;
    }
    audio.clear();
    // Requests nothing even though music is on.
    AudioMgr::playStartPageMusic();
    EXPECT_TRUE(audio.getRequests().empty());

    // Music turned off while a tune plays: stopping must still silence it.
    store.setBoolForKey("MusicOn", false);
    AudioMgr::stopBgMusic();
    EXPECT_EQ(audio.getRequests(), std::vector<std::string>{"stop-music"});
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

// A popup pauses the tune whatever the switch says, and brings it back only while music is
// on: a player who switched music off must not hear the level's tune again on leaving.
TEST_F(AudioMgrTest, PausedTuneResumesOnlyWhileMusicIsOn) {
    store.setBoolForKey("MusicOn", true);
    AudioMgr::playGameSceneMusic(1);
    // Turned off between start and pause: the pause still goes through, while the resume is
    // dropped, which leaves a single request.
    store.setBoolForKey("MusicOn", false);
    audio.clear();
    AudioMgr::pauseBgMusic();
    AudioMgr::resumeBgMusic();
    EXPECT_EQ(audio.getRequests(), std::vector<std::string>{"pause-music"});
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(AudioMgr::m_musicOn);

    store.setBoolForKey("MusicOn", true);
    // The tune was only paused, so with music on again a resume is enough and no new "music:"
    // request may appear.
    AudioMgr::resumeBgMusic();
    EXPECT_EQ(audio.getRequests(), (std::vector<std::string>{"pause-music", "resume-music"}));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

// A scene opened with music off never started its tune; switching music on (the pause popup,
// the title) must play that scene's tune rather than resume nothing, and a tune that was only
// paused picks up where it was.
TEST_F(AudioMgrTest, SwitchingMusicOnPlaysTheTuneOfTheSceneOpenedWithMusicOff) {
    struct Case {
        const char* scene;
        // The level row passes a lambda without captures, which converts to this plain pointer and
        // fixes the background at 2.
        void (*open)();
        const char* tune;
    };
    const Case cases[] = {
        {"title", AudioMgr::playTitleMusic, "audio/bgmusic1.ogg"},
        {"map", AudioMgr::playMapSceneMusic, "audio/mapmusic.ogg"},
        {"level", [] { AudioMgr::playGameSceneMusic(2); }, "audio/bgmusic2.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        store.setBoolForKey("MusicOn", true);
        // Background 3 plays bgmusic3, which is not the tune of any row, so the tune held by the
        // player differs from the one the new scene wants.
        AudioMgr::playGameSceneMusic(3);  // the scene before plays a tune of its own
        AudioMgr::pauseBgMusic();
        store.setBoolForKey("MusicOn", false);
        // With music off this only notes the scene's tune; the player is left holding the paused
        // bgmusic3.
        c.open();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        EXPECT_EQ(AudioMgr::getSceneTune(), c.tune);

        store.setBoolForKey("MusicOn", true);
        audio.clear();
        // The noted tune is not the one the player holds, so it has to be started. A plain
        // "resume-music" would bring back bgmusic3 from the scene before.
        AudioMgr::resumeBgMusic();
        EXPECT_EQ(audio.getRequests(), std::vector<std::string>{std::string("music:") + c.tune});
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());

        // Off and on again: the started tune is paused and resumed, not restarted.
        AudioMgr::pauseBgMusic();
        audio.clear();
        AudioMgr::resumeBgMusic();
        EXPECT_EQ(audio.getRequests(), std::vector<std::string>{"resume-music"});
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        EXPECT_EQ(audio.getCurrentTune(), c.tune);
    }
}

// The test double keeps a real player's state, so a resume of nothing is not heard.
TEST_F(AudioMgrTest, TheSilentPlayerReportsMusicOnlyForATuneStartedAndNotPausedOrStopped) {
    // A separate player, so neither AudioMgr nor the fixture's recorder takes part.
    engine::NullAudioPlayer player;
    player.resumeBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.playBackgroundMusic("audio/mapmusic.ogg", true);
    player.pauseBackgroundMusic();
    // Pausing is a state and not a count: after two pauses, one resume is enough to play again.
    player.pauseBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.stopBackgroundMusic();
    // Stopping forgets the tune, so this resume has nothing to bring back and the current tune
    // reads as empty.
    player.resumeBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.getCurrentTune(), "");
}

// The switches are not written here, yet the files are requested: preloading does not depend on
// them, so sounds are ready if the player turns them on later. The order is compared exactly, so a
// change to the preload list needs the same change here.
TEST_F(AudioMgrTest, PreloadsTunesAndEffectsInOrder) {
    AudioMgr::preloadAudios();
    std::vector<std::string> expected = {
        "preload-music:audio/bgmusic1.ogg",       "preload-music:audio/bgmusic2.ogg",
        "preload-music:audio/bgmusic3.ogg",       "preload-effect:audio/break.ogg",
        "preload-effect:audio/bubblebomb.ogg",    "preload-effect:audio/bubblelight.ogg",
        "preload-effect:audio/catshoot1a.ogg",    "preload-effect:audio/catshoot1b.ogg",
        "preload-effect:audio/catshoot1c.ogg",    "preload-effect:audio/dockover.ogg",
        "preload-effect:audio/egg.ogg",           "preload-effect:audio/exchange.ogg",
        "preload-music:audio/mapmusic.ogg",       "preload-effect:audio/mist.ogg",
        "preload-effect:audio/pullslingshot.ogg", "preload-effect:audio/rocket.ogg",
        "preload-effect:audio/shoot.ogg",         "preload-effect:audio/throught.ogg",
        "preload-effect:audio/woodgear.ogg",      "preload-effect:audio/cry.ogg",
        "preload-effect:audio/fail.ogg",          "preload-effect:audio/rabbit.ogg",
        "preload-effect:audio/winbom.ogg",        "preload-effect:audio/energy.ogg",
        "preload-effect:audio/energyfull.ogg",    "preload-effect:audio/success.ogg",
    };
    // Adds the 22 bucket notes, piano0 to piano21, behind the fixed part of the list.
    for (int n = 0; n < 22; ++n)
        expected.push_back("preload-effect:audio/piano" + std::to_string(n) + ".ogg");
    EXPECT_EQ(audio.getRequests(), expected);
}

TEST_F(AudioMgrTest, GreysSpritesAndLeavesOtherNodes) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("hammer.png");
    AudioMgr::spriteToGrey2(sprite);
    EXPECT_TRUE(sprite->isGreyed());
    engine::Node* node = engine::Node::create();
    // Callers may pass a node that is not a sprite, or null; both are ignored without a log line.
    AudioMgr::spriteToGrey2(node);
    AudioMgr::spriteToGrey2(nullptr);
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace game::testing
