/*
 * Brings up one run of the game on the engine's process-wide services and takes it down again.
 * start puts in the assets, profile, sound, bridge and clock, then sets up the director; stop ends
 * the scenes while those services still stand, and then removes them. restartGame stays within a
 * run: it resets the director and reopens the profile file. started_ guards both ends, so start
 * refuses while it is set and stop does nothing while it is clear.
 */
#include "engine/host/HostCore.h"

#include <cstdint>
#include <ctime>
#include <utility>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsStore.h"

namespace engine {

HostCore::HostCore(Sound sound) {
    if (sound == Sound::Mixed)
        mixer_ = std::make_unique<Mixer>();
}

HostCore::~HostCore() {
    if (started_)
        stop();
}

SettingsStore& HostCore::getStore() const {
    // Outside a run both members are empty, and the store installed in the engine answers.
    return profileFile_ ? *profileFile_ : hostStore_ ? *hostStore_ : SettingsStore::get();
}

bool HostCore::start(HostSetup setup) {
    if (started_) {
        log("HostCore: start while a run is going; ignored");
        return false;
    }
    if (!setup.assets) {
        log("HostCore: start needs an asset source; the game does not start");
        return false;
    }
    // Anything the engine queued for a game that has gone must not reach this one.
    MainThreadQueue::getInstance()->clear();

    FileUtils* files = FileUtils::getInstance();
    // Kept so that stop, or a refused claim below, can put the earlier source back.
    assetsBefore_ = files->getAssetSource();
    files->setAssetSource(std::move(setup.assets));
    if (!setup.writableFolder.empty())
        files->setWritablePath(setup.writableFolder);
    // The claim comes before openProfile, so a refused start has not opened the settings file.
    if (setup.claimFolder && !setup.claimFolder(files->getWritablePath())) {
        files->setAssetSource(std::exchange(assetsBefore_, nullptr));
        return false;  // the claim said why
    }
    hostStore_ = setup.store;
    if (!hostStore_)
        openProfile();
    SettingsStore::install(&getStore());

    if (mixer_) {
        mixer_->resumeOutput();  // a run stopped while away starts with its sound on
        AudioPlayer::install(mixer_.get());
        if (setup.openSoundDevice)
            soundDevice_ = setup.openSoundDevice(*mixer_);
    } else {
        AudioPlayer::install(setup.audio);
    }
    registerPictureDecoders();
    MessageBridge::get().setPeer(setup.peer);
    // Remembered so that stop takes out a clock this run installed and leaves one it found in
    // place.
    clockInstalled_ = setup.clock != nullptr;
    if (clockInstalled_)
        Clock::install(setup.clock);
    if (setup.seedFromTime)
        Random::seed(static_cast<std::uint32_t>(std::time(nullptr)));

    Director* director = Director::getInstance();
    director->reset();
    director->setFrameSize(setup.frameSize);
    director->setRenderBackend(setup.renderer);
    started_ = true;
    return true;
}

void HostCore::openProfile() {
    profileFile_ =
        FileSettingsStore::open(FileUtils::getInstance()->getWritablePath() + FileSettingsStore::kFileName);
}

void HostCore::restartGame() {
    AsyncLoader::getInstance()->waitUntilIdle();
    Director::getInstance()->reset();
    // A store given by the host stays installed as it is; there is no file to reopen.
    if (!profileFile_)
        return;
    // Uninstalled before the object is destroyed, so the engine is not left pointing at a dead
    // store. The old file object is also gone before the new one reads the file.
    SettingsStore::install(nullptr);
    profileFile_.reset();
    openProfile();
    SettingsStore::install(profileFile_.get());
}

void HostCore::stop() {
    if (!started_)
        return;
    // No load may finish after this: its completion would reach a game that is gone.
    AsyncLoader::getInstance()->shutdown();
    MainThreadQueue::getInstance()->clear();
    // The scenes go while the profile is still in: what they save on their way out (the
    // claws' countdown, the moment the game was left) is kept.
    Director* director = Director::getInstance();
    director->setRenderBackend(nullptr);
    director->reset();
    // The caches empty after the scenes, whose sprites hold frames and textures, and frames go
    // before the textures they refer to.
    ArmatureDataManager::getInstance()->removeAll();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();

    // Flushed after the reset above, so that what the scenes saved while leaving is included, and
    // before the store is taken out.
    SettingsStore::get().flush();
    SettingsStore::install(nullptr);
    profileFile_.reset();
    hostStore_ = nullptr;

    AudioPlayer::install(nullptr);
    if (mixer_) {
        mixer_->stopAllEffects();
        mixer_->stopBackgroundMusic();
    }
    soundDevice_.reset();
    if (clockInstalled_)
        Clock::install(nullptr);
    clockInstalled_ = false;
    // The exchange also empties assetsBefore_, so the core does not keep that source alive between
    // runs.
    FileUtils::getInstance()->setAssetSource(std::exchange(assetsBefore_, nullptr));
    MessageBridge::get().setPeer(nullptr);
    started_ = false;
}

}  // namespace engine
