// SDL's audio device pulls the engine's mixer: a short tune played on the dummy device is
// pulled to its end; without a device it says so once and the mixer stays silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// Points the asset root at a temporary folder holding one short sound, which both tests play by
// its bare name.
class SdlAudioDeviceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The asset root belongs to a shared instance, so the old one is kept here and put back in
        // TearDown.
        previousRoot = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder.path());
        folder.write("short.wav", wavFile(cosine(441, 4410, 8000, 2), 2));
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    TempFolder folder;
    std::string previousRoot;
};

TEST_F(SdlAudioDeviceTest, TheDevicePullsTheMixer) {
    // Declared before the device, so the device, which was built on this mixer, is destroyed
    // first.
    Mixer mixer;
    SdlAudioDevice device(mixer);
    ASSERT_TRUE(device.isOpen()) << "the tests run with SDL_AUDIODRIVER=dummy";
    mixer.playBackgroundMusic("short.wav", false);
    EXPECT_TRUE(mixer.isBackgroundMusicPlaying());
    EXPECT_NE(mixer.playEffect("short.wav", false, 2, 0, 1), 0u);
    // Only the device's pulls play the tune to its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceItSaysSoOnceAndTheMixerStaysSilent) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text getenv returned. From here on `driver` only
    // tells whether the variable was set at all.
    const std::string saved = driver ? driver : "";
    // Has to be set before the device is constructed below.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        Mixer mixer;
        SdlAudioDevice device(mixer);
        EXPECT_FALSE(device.isOpen());
        mixer.preloadEffect("short.wav");
        // An effect that plays gets a nonzero id, as in the test above; without a device it is 0,
        // even after preloading.
        EXPECT_EQ(mixer.playEffect("short.wav", false, 1, 0, 1), 0u);
        mixer.playBackgroundMusic("short.wav", true);
        EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    }
    // A variable that was not set before is removed again rather than left empty.
    if (driver)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // One line in all, although the preload, the effect and the music were each asked for without
    // a device.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no audio device"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace engine::testing
