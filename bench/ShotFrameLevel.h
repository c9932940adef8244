#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/render/RenderQueue.h"
#include "engine/store/MemorySettingsStore.h"

namespace engine {
class Director;
}
class GameScene;
class ScriptedPlayer;

/// A level of the built asset tree with its own classic level file: 12 full rows of random
/// colours and a shooter that never runs dry, played by the level bot's scripted player; the
/// busy level frame the benchmarks measure. Sets up the engine's singletons (files, store,
/// clock, sheets, director) and takes them down again.
class ShotFrameLevel {
public:
    /// Cleared bubbles kept falling through the pegs.
    static constexpr int kFallingBubbles = 100;

    ShotFrameLevel();
    ~ShotFrameLevel();
    ShotFrameLevel(const ShotFrameLevel&) = delete;
    ShotFrameLevel& operator=(const ShotFrameLevel&) = delete;

    /// Gets a shot into the air and tops the falling bubbles up to 100, high above the pegs.
    void prepareFrame();
    /// One frame of the game and the walk of its scene into getQueue().
    void frame();
    bool shotInFlight() const;
    /// The render queue of the last frame.
    const engine::RenderQueue& getQueue() const { return queue; }

private:
    std::filesystem::path folder;
    engine::MemorySettingsStore store;
    engine::FakeClock clock;
    engine::Director* director = nullptr;
    GameScene* game = nullptr;
    std::unique_ptr<ScriptedPlayer> player;
    engine::RenderQueue queue;
    bool nextAimLeft = true;
};
