#pragma once

#include <string>

namespace engine {

/// Plays background music (one looping tune at a time) and sound effects.
/// A player with no audio device is silent and harmless.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Loads a tune so that playing it later starts at once.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    /// Plays a tune, replacing the current one.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    /// Stops the tune (it stays loaded).
    virtual void stopBackgroundMusic() = 0;
    /// Pauses the tune where it is.
    virtual void pauseBackgroundMusic() = 0;
    /// Resumes a paused tune.
    virtual void resumeBackgroundMusic() = 0;
    /// True while a tune plays (not paused, not stopped).
    virtual bool isBackgroundMusicPlaying() const = 0;

    /// Loads an effect so that playing it later starts at once.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Plays an effect; returns an id (0 when nothing plays).
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    /// Stops every effect.
    virtual void stopAllEffects() = 0;

    /// The installed player (a silent one until the host installs another).
    static AudioPlayer& get();
    /// Installs a player; nullptr restores the silent default. The caller keeps it alive.
    static void install(AudioPlayer* player);
};

}  // namespace engine
