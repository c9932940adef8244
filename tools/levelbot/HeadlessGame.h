#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/backends/null/NullAudioPlayer.h"
#include "engine/backends/null/NullRenderBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Clock.h"
#include "engine/host/HostCore.h"
#include "engine/store/MemorySettingsStore.h"

namespace engine {
class Scene;
}
class GameScene;

/// The game without a window or sound, on a built asset tree: an in-memory profile, a silent
/// audio player, a clock that stands still, a peer that takes the platform requests, the
/// null render backend on a 720 × 1280 screen, and the log kept in memory. Frames are
/// stepped by the caller, each one after the background loads asked for have finished, so a
/// run is the same every time.
///
/// One lives at a time: the host core installs its services into the engine's singletons and
/// takes them out when it goes.
class HeadlessGame {
public:
    /// Width and height of the screen the game runs on, as a typical phone's.
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    /// Sets the engine up on the asset tree at `assetRoot`: a folder, or a zip archive of it.
    explicit HeadlessGame(const std::string& assetRoot);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// True when the asset root holds the built sheets (the build writes them).
    bool hasBuiltAssets() const;
    /// Loads the six sprite sheets and the 18 animations at once, as the loading scene does
    /// one by one; false when one is missing or damaged (the engine logs which).
    bool loadArt() { return loadArtAtOnce(); }
    /// The same for any host whose engine is up (the level editor).
    static bool loadArtAtOnce();

    /// Opens level `level` of board kind `mode` as `chapter` in a fresh profile, played by cat
    /// `cat`, its colours drawn from `seed`; nothing when the level cannot be made. Closes the
    /// one before.
    GameScene* openLevel(int mode, int level, int chapter, std::uint32_t seed, int cat = 1);
    /// Removes the open level and lets the engine release it.
    void closeLevel();

    /// One frame of `dt` seconds, after the background loads asked for have finished.
    void step(float dt);

    /// The lines logged since the last clearLog.
    const std::vector<std::string>& getLog() const { return logLines; }
    void clearLog() { logLines.clear(); }
    /// The profile, the clock and the audio player the game uses.
    engine::MemorySettingsStore& getStore() { return store; }
    engine::FakeClock& getClock() { return clock; }
    engine::NullAudioPlayer& getAudio() { return audio; }

private:
    /// Takes every request and answers none: the platform's side is not part of a level.
    class SilentPeer : public engine::BridgePeer {
    public:
        void receive(const std::string&) override {}
    };

    engine::MemorySettingsStore store;
    engine::NullAudioPlayer audio;
    engine::FakeClock clock;
    engine::NullRenderBackend backend;
    SilentPeer peer;
    std::vector<std::string> logLines;
    engine::HostCore core{engine::HostCore::Sound::Silent};  // after what it installs: it goes first
    engine::Scene* root = nullptr;                           // held by the director
    GameScene* level = nullptr;                              // held by the root scene
};
