// The SDL_mixer player: music and effects on the dummy device, silence without a device,
// and missing files reported once by name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlAudioPlayer.h"

namespace engine::testing {
namespace {

/// A mono 16-bit WAV file holding a short tone.
std::vector<std::uint8_t> toneWav(float seconds) {
    const std::uint32_t rate = 22050;
    // The product is truncated to whole samples: 0.2 seconds gives 4410 samples and 2 seconds
    // gives 44100.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::uint8_t> bytes;
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    // Writes the low byte first, as WAV wants, whatever the byte order of the machine: 22050 is
    // 0x5622, so four bytes come out as 22 56 00 00.
    auto number = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data header and two per sample. A 0.2 second tone gives 36 + 8820 = 8856.
    number(36 + samples * 2, 4);
    text("WAVE");
    text("fmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16. It must change if a
    // field is added.
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // one channel of two bytes and must agree with each other.
    number(rate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Steps of 0.1 radian make a wave of about 63 samples, near 351 Hz, and the 8000 peak
        // stays well inside the 16-bit range.
        const auto value = static_cast<std::int16_t>(8000 * std::sin(static_cast<float>(i) * 0.1f));
        // Going through the unsigned type keeps the two's complement bits of a negative sample, so
        // -2 is written as FE FF.
        number(static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

class SdlAudioPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The asset root belongs to a shared instance, so the old one is kept here before it is
        // replaced and put back in TearDown.
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder.path());
        folder.write("tune.wav", toneWav(2));
        folder.write("beep.wav", toneWav(0.2f));
    }
    void TearDown() override {
        // Restored while the folder still exists: the folder is a member and is removed only when
        // the fixture is destroyed, after TearDown.
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    TempFolder folder;
    std::string previousRoot;
};

TEST_F(SdlAudioPlayerTest, MusicPlaysPausesResumesAndStops) {
    SdlAudioPlayer player;
    ASSERT_TRUE(player.hasDevice()) << "the tests run with SDL_AUDIODRIVER=dummy";
    player.preloadBackgroundMusic("tune.wav");
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.playBackgroundMusic("tune.wav", true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    // Paused music has to report as not playing, just like stopped music; only the resume below
    // tells the two apart.
    player.pauseBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    // Without looping the tune would end by itself, but it lasts two seconds, so the check right
    // after still finds it playing.
    player.playBackgroundMusic("tune.wav", false);  // a stopped tune plays again
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlAudioPlayerTest, EffectsPlayOnTheirOwnChannels) {
    SdlAudioPlayer player;
    ASSERT_TRUE(player.hasDevice());
    player.preloadEffect("beep.wav");
    // Zero is the answer for an effect that did not start, so a real effect needs a nonzero id.
    const unsigned first = player.playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    const unsigned second = player.playEffect("beep.wav", false, 1.0f, -1.0f, 0.5f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);  // two effects overlap
    player.stopAllEffects();
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlAudioPlayerTest, PreloadsAreDecodedBesideTheGameAndPlayWhenAsked) {
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("effect" + std::to_string(i) + ".wav");
        // The files have to be on disk before the player is asked for them, as a missing one would
        // add a log line and break the count at the end.
        folder.write(names.back(), toneWav(0.5f));
    }
    {
        SdlAudioPlayer player;  // asked before its device is open
        for (const std::string& name : names)
            player.preloadEffect(name);
        // Preloaded twice and played once below, yet the missing file may give only one log line
        // in all.
        player.preloadEffect("audio/missing.ogg");
        player.preloadEffect("audio/missing.ogg");
        for (const std::string& name : names)
            EXPECT_NE(player.playEffect(name, false, 1, 0, 1), 0u) << name;  // waits for its decode
        EXPECT_EQ(player.playEffect("audio/missing.ogg", false, 1, 0, 1), 0u);
        player.stopAllEffects();
    }
    {
        SdlAudioPlayer quitting;  // goes while its effects are still being decoded
        for (const std::string& name : names)
            quitting.preloadEffect(name);
    }
    // Checked after both players are gone, so anything logged while they shut down counts too. The
    // one line allowed is the missing file's, which means the second player has to quit silently.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("audio/missing.ogg"), std::string::npos) << logLines[0];
}

TEST_F(SdlAudioPlayerTest, AMissingFileIsLoggedOnceByNameAndNothingPlays) {
    SdlAudioPlayer player;
    ASSERT_TRUE(player.hasDevice());
    // This file exists but holds no Ogg data, so it fails in decoding and not in opening.
    folder.write("broken.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
    // Repeating the calls shows that a failure is remembered: three rounds over three bad names
    // must leave three lines, not nine or more.
    for (int i = 0; i < 3; ++i) {
        player.preloadEffect("audio/missing.ogg");
        EXPECT_EQ(player.playEffect("audio/missing.ogg", false, 1, 0, 1), 0u);
        player.preloadBackgroundMusic("audio/nomusic.ogg");
        player.playBackgroundMusic("audio/nomusic.ogg", true);
        EXPECT_EQ(player.playEffect("broken.ogg", false, 1, 0, 1), 0u);
    }
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    ASSERT_EQ(logLines.size(), 3u);
    // The order of the lines is that of the first round: the missing effect, the missing music,
    // then the broken file. Reordering the calls in the loop means reordering these checks.
    EXPECT_NE(logLines[0].find(folder.file("audio/missing.ogg")), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find(folder.file("audio/nomusic.ogg")), std::string::npos) << logLines[1];
    EXPECT_NE(logLines[2].find("broken.ogg"), std::string::npos) << logLines[2];
}

TEST_F(SdlAudioPlayerTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change or vanish once setenv is called;
    // afterwards the pointer only tells whether the variable was set.
    const std::string saved = driver ? driver : "";
    // Set before the player exists and put back after its scope ends, so the player sees the
    // unknown driver for its whole life.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudioPlayer player;
        EXPECT_FALSE(player.hasDevice());
        player.preloadBackgroundMusic("tune.wav");
        player.playBackgroundMusic("tune.wav", true);
        EXPECT_FALSE(player.isBackgroundMusicPlaying());
        player.pauseBackgroundMusic();
        player.resumeBackgroundMusic();
        player.stopBackgroundMusic();
        player.preloadEffect("beep.wav");
        EXPECT_EQ(player.playEffect("beep.wav", false, 1, 0, 1), 0u);
        EXPECT_EQ(player.playEffect("missing.ogg", false, 1, 0, 1), 0u);
        player.stopAllEffects();
    }
    if (driver) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        // A variable that was not set is removed again, since leaving it empty would not be the
        // same state for later tests.
        unsetenv("SDL_AUDIODRIVER");
    }
    // One line covers the whole silent session: the missing effect asked for above must not add
    // its own.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no audio device"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace engine::testing
