// The host core: a run gives the engine back what it found and leaves no picture cached, keeps
// what scenes save as they leave, refuses a start the host's claim turns down before the
// profile is read, reads the profile afresh on a restart, and starts again after a stop.
#include "engine/host/HostCore.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/backends/null/NullAudioPlayer.h"
#include "engine/backends/null/NullRenderBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

/// Writes a key to the installed profile as it leaves the screen, as the claws' bar does.
class SavesOnExit : public Node {
public:
    static SavesOnExit* create() { return createAndInit<SavesOnExit>(); }
    // The value goes through SettingsStore::get() at the moment of leaving, so it lands in
    // whichever store is installed then. If a stop put the earlier store back before ending the
    // scenes, the 7 would miss the profile's file and savedValue would answer -1.
    void onExit() override {
        SettingsStore::get().setIntegerForKey("left", 7);
        Node::onExit();
    }
};

// HostSetup takes a pointer to a peer; this one drops each message, as no test here looks at them.
class SilentPeer : public BridgePeer {
public:
    void receive(const std::string&) override {}
};

// The fixture owns what a setup points to: assets, peer and renderer. Each test makes its HostCore
// as a local, so the core is gone before TearDown runs and before these members are destroyed.
class HostCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        assets = openAssetFolder(folder.file("assets"));
    }
    // The sink holds `this`, so it has to be taken out before the fixture goes.
    void TearDown() override { setLogSink({}); }

    // Setups differ only in the profile's folder, a name under the temporary folder. Audio, clock
    // and claim keep their defaults unless a test sets them.
    HostSetup setupIn(const std::string& profile) {
        HostSetup setup;
        setup.assets = assets;
        setup.writableFolder = folder.file(profile);
        setup.peer = &peer;
        setup.frameSize = {720, 1280};
        setup.renderer = &renderer;
        return setup;
    }
    // Opens a second store on the file, so it sees what was written to disk and not what a core
    // still holds in memory. A missing key gives -1, so a test must save some other value.
    int savedValue(const std::string& profile, const std::string& key) {
        auto store = FileSettingsStore::open(folder.file(profile) + "/" + FileSettingsStore::kFileName);
        return store->getIntegerForKey(key, -1);
    }

    // Declared first and so destroyed last, after the asset source opened inside it.
    TempFolder folder;
    std::shared_ptr<AssetSource> assets;
    SilentPeer peer;
    NullRenderBackend renderer;
    std::vector<std::string> logLines;
};

TEST_F(HostCoreTest, ARunGivesTheEngineBackWhatItFound) {
    // A source different from the run's own, so that putting it back can be told from leaving the
    // run's in place or clearing it to null.
    const std::shared_ptr<AssetSource> before = openAssetFolder(folder.path());
    FileUtils::getInstance()->setAssetSource(before);
    NullAudioPlayer player;
    FakeClock clock;
    // Kept as a bare address: once the core is gone it is only compared, never followed.
    const SettingsStore* profile = nullptr;
    {
        // The inner block ends the run through the core's destructor. The player and the clock are
        // declared outside it because the run uses them until then.
        HostCore core(HostCore::Sound::Silent);
        HostSetup setup = setupIn("profile");
        setup.audio = &player;
        setup.clock = &clock;
        ASSERT_TRUE(core.start(std::move(setup)));
        profile = core.getProfileFile();
        EXPECT_EQ(FileUtils::getInstance()->getAssetSource(), assets);
        EXPECT_EQ(&SettingsStore::get(), profile);
        EXPECT_EQ(&AudioPlayer::get(), &player);
        EXPECT_EQ(&Clock::get(), &clock);
        EXPECT_EQ(Director::getInstance()->getRenderBackend(), &renderer);
        EXPECT_EQ(Director::getInstance()->getFrameSize(), (Size{720, 1280}));
        EXPECT_FALSE(core.start(setupIn("other"))) << "one run at a time";

        Texture2D* picture = Texture2D::create(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
        TextureCache::getInstance()->addTexture("held.png", picture);
        // Cut from the same picture, so both caches have an entry to lose when the run ends.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(picture, {0, 0, 4, 4}),
                                                        "cut.png");
    }  // the core stops as it goes
    EXPECT_EQ(FileUtils::getInstance()->getAssetSource(), before);
    // For the store, the player and the clock the test asks only that the run's own are no longer
    // installed, not what stands in their place.
    EXPECT_NE(&SettingsStore::get(), profile);
    EXPECT_NE(&AudioPlayer::get(), &player);
    EXPECT_NE(&Clock::get(), &clock);
    EXPECT_EQ(Director::getInstance()->getRenderBackend(), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("held.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("cut.png"));
    // FileUtils is shared by the whole process; without this it would keep a source on this test's
    // temporary folder.
    FileUtils::getInstance()->setAssetSource(nullptr);
}

TEST_F(HostCoreTest, WhatTheScenesSaveAsTheyLeaveIsInTheProfileAfterTheStop) {
    HostCore core(HostCore::Sound::Silent);
    ASSERT_TRUE(core.start(setupIn("profile")));
    Scene* scene = Scene::create();
    scene->addChild(SavesOnExit::create());
    Director::getInstance()->runWithScene(scene);
    // Stopped by hand and not by the destructor, so the core can still be asked for its state and
    // the file is read only after the stop.
    core.stop();
    EXPECT_FALSE(core.isStarted());
    EXPECT_EQ(savedValue("profile", "left"), 7);
}

TEST_F(HostCoreTest, AClaimTurnedDownRefusesTheStartBeforeTheProfileIsRead) {
    const std::shared_ptr<AssetSource> before = FileUtils::getInstance()->getAssetSource();
    HostCore core(HostCore::Sound::Silent);
    HostSetup setup = setupIn("locked");
    std::string claimed;
    // Noting the path shows that the claim was asked at all, and for which folder; returning false
    // turns the start down.
    setup.claimFolder = [&](const std::string& path) {
        claimed = path;
        return false;
    };
    EXPECT_FALSE(core.start(std::move(setup)));
    EXPECT_FALSE(core.isStarted());
    // The claim gets the folder with a slash at its end, though the setup named it without one:
    // "locked" arrives as "locked/".
    EXPECT_EQ(claimed, folder.file("locked") + "/");
    EXPECT_FALSE(std::filesystem::exists(folder.file("locked") + "/" + FileSettingsStore::kFileName));
    EXPECT_EQ(FileUtils::getInstance()->getAssetSource(), before);
    EXPECT_TRUE(core.start(setupIn("free"))) << "a later start may still succeed";
}

TEST_F(HostCoreTest, ARestartEndsTheScenesAndReadsTheProfileAfresh) {
    HostCore core(HostCore::Sound::Silent);
    ASSERT_TRUE(core.start(setupIn("profile")));
    Director::getInstance()->runWithScene(Scene::create());
    {
        // Another writer changes the file meanwhile, as a replay's starting profile does.
        auto other = FileSettingsStore::open(folder.file("profile") + "/" + FileSettingsStore::kFileName);
        // The second store is closed at the end of this block, before the restart reads the file.
        other->setIntegerForKey("written", 3);
    }
    // The core still answers from what it read at its start, so the 3 seen after the restart can
    // only come from reading the file again.
    EXPECT_EQ(core.getStore().getIntegerForKey("written", -1), -1);
    core.restartGame();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(core.getStore().getIntegerForKey("written", -1), 3);
    EXPECT_EQ(&SettingsStore::get(), &core.getStore());
}

TEST_F(HostCoreTest, AMixingCoreKeepsItsMixerAcrossRuns) {
    HostCore core(HostCore::Sound::Mixed);
    // Asked for before the first start: the mixer belongs to the core, not to a run. The setups
    // below name no player, which is why the mixer is the one installed.
    Mixer* mixer = core.getMixer();
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(core.start(setupIn("profile")));
    EXPECT_EQ(&AudioPlayer::get(), mixer);
    core.stop();
    EXPECT_NE(&AudioPlayer::get(), mixer);
    EXPECT_EQ(core.getMixer(), mixer) << "a platform's audio thread may still pull it";
    ASSERT_TRUE(core.start(setupIn("profile")));
    EXPECT_EQ(&AudioPlayer::get(), mixer);
}

}  // namespace
}  // namespace engine::testing
