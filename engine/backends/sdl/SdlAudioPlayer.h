#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioPlayer.h"

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer names it so
struct Mix_Chunk;

namespace engine {

/// Music and effects through SDL_mixer. Files are asset names resolved by FileUtils and
/// kept loaded once read. Without an audio device it logs one line and stays silent; a
/// missing or unreadable file is logged once by name and otherwise ignored.
class SdlAudioPlayer : public AudioPlayer {
public:
    /// Effects that can sound at once (bucket notes overlap freely).
    static constexpr int kEffectChannels = 16;
    static constexpr int kSampleRate = 44100;

    /// Opens the default audio device (SDL_AUDIODRIVER picks the driver).
    SdlAudioPlayer();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    /// True when a device is open and sound can be heard.
    bool hasDevice() const { return deviceOpen_; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    /// Plays an effect; SDL_mixer cannot change pitch, so `pitch` is ignored.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;

private:
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    void reportOnce(const std::string& path, const char* what);

    bool deviceOpen_ = false;
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
