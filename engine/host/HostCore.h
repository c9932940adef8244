#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Geometry.h"

namespace engine {

class AssetSource;
class AudioPlayer;
class BridgePeer;
class Clock;
class FileSettingsStore;
class Mixer;
class RenderBackend;
class SettingsStore;

/// What a host gives the engine for one run of the game (docs/hosts.md).
struct HostSetup {
    /// The asset tree: a folder, or an archive such as the phone's package.
    std::shared_ptr<AssetSource> assets;
    /// The folder the game may write (made when missing); the profile is its settings file.
    /// Empty: the folder stays as it is, and `store` is the host's.
    std::string writableFolder;
    /// Runs once the writable folder exists, before the profile is read from it, with the
    /// folder's path; false refuses the start (the desktop locks the folder against a second
    /// program). Empty: nothing to claim.
    std::function<bool(const std::string& folder)> claimFolder;
    /// The host's own profile (the level bot's, in memory); nullptr reads and writes the
    /// settings file of the writable folder.
    SettingsStore* store = nullptr;
    /// The host's own player where the core does not mix (the bot's silent one, which keeps
    /// what it was asked); nullptr leaves the engine's silent player.
    AudioPlayer* audio = nullptr;
    /// Opens what pulls the core's mixer (the desktop's sound device). Empty where the
    /// platform pulls it through getMixer (the phone's audio thread) or nothing does.
    std::function<std::unique_ptr<SoundDevice>(Mixer&)> openSoundDevice;
    /// Receives the game's requests to the platform.
    BridgePeer* peer = nullptr;
    /// The clock the run reads (the bot's standing one); nullptr keeps the one installed.
    const Clock* clock = nullptr;
    /// Seeds the random generator from the time; false leaves it to the host (seeded runs).
    bool seedFromTime = true;
    /// The screen in pixels and what draws it; nothing draws without a renderer (a headless
    /// run), and a host may give one later through the director (a window, a GL context).
    Size frameSize;
    RenderBackend* renderer = nullptr;
};

/// The engine's bring-up and shut-down, the same for every host (the desktop program, the
/// phone's library, the level bot): file roots and asset source, the profile, the sound and
/// its device, the platform bridge, the director, and the caches emptied at the end. A host
/// adapts its platform's calls to it and launches its Application in between.
///
/// One core runs at a time: start installs the run's services into the engine's
/// process-wide singletons and stop takes them out again.
class HostCore {
public:
    /// Silent: the game's sound goes to the setup's player. Mixed: the engine's mixer, made
    /// now and kept as long as the core, since a platform's audio thread may pull it at any
    /// moment, also between runs (it is silent then).
    enum class Sound { Silent, Mixed };

    explicit HostCore(Sound sound);
    /// Stops a run still going.
    ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    /// Brings the engine up for one run; false (logged) when the setup has no assets, the
    /// folder's claim fails, or a run is going already.
    bool start(HostSetup setup);
    /// Ends the run: no load finishes after it, every scene goes (saving what scenes save as
    /// they leave), the caches empty, the profile is made durable and closed, the sound
    /// stops, and the engine gets back the asset source it had before start.
    void stop();
    /// True between a successful start and stop.
    bool isStarted() const { return started_; }
    /// Ends every scene and reads the profile afresh, as a player starting the game again
    /// after leaving it; the host then launches its Application again.
    void restartGame();

    /// The mixer of a Mixed core (nullptr when silent): the platform's audio thread pulls it.
    Mixer* getMixer() const { return mixer_.get(); }
    /// The run's profile: the settings file the core opened, or the host's own store.
    SettingsStore& getStore() const;
    /// The settings file of the writable folder, or nullptr when the host gave its store.
    FileSettingsStore* getProfileFile() const { return profileFile_.get(); }

private:
    void openProfile();

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SoundDevice> soundDevice_;  // pulls mixer_: made after it, gone before it
    std::unique_ptr<FileSettingsStore> profileFile_;
    SettingsStore* hostStore_ = nullptr;
    std::shared_ptr<AssetSource> assetsBefore_;
    bool clockInstalled_ = false;
    bool started_ = false;
};

}  // namespace engine
