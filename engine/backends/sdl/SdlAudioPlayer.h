#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixLimiter.h"
#include "engine/audio/VoiceBudget.h"

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer names it so
struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

/// Music and effects through SDL_mixer. Files are asset names resolved by FileUtils and
/// kept loaded once read. Without an audio device it logs one line and stays silent; a
/// missing or unreadable file is logged once by name and otherwise ignored.
///
/// The device opens on a thread of its own, so a slow or absent device does not hold up the
/// first frames; the first call that needs it waits for it. The same thread then decodes the
/// effects asked for with preloadEffect, so preloading costs the frame nothing; playing an
/// effect still on its way waits for it. The mix never clips: voices are mixed with headroom
/// and kept within it by a voice budget, and a limiter brings the mix back to full loudness.
class SdlAudioPlayer : public AudioPlayer {
public:
    /// Effects that can sound at once (bucket notes overlap freely).
    static constexpr int kEffectChannels = 16;
    static constexpr int kSampleRate = 44100;

    /// Starts opening the default audio device (SDL_AUDIODRIVER picks the driver).
    SdlAudioPlayer();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    /// True when a device is open and sound can be heard (waits for the opening).
    bool hasDevice() const;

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
    /// The audio thread: opens the device, then decodes the effects queued for preloading.
    void work();
    void open();
    /// Waits until the device is open (or known to be missing).
    void ready() const;
    /// Decodes an effect's file (any thread); nullptr (reported once) when it cannot be.
    Mix_Chunk* decode(const std::string& path);
    static void limit(void* player, std::uint8_t* stream, int length);
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    void reportOnce(const std::string& path, const char* what);

    // One of SDL's own threads: SDL frees what it keeps per thread when they end.
    SDL_Thread* worker_ = nullptr;
    // Guards what the audio thread shares: the device's state, the queue, the effects and
    // their peaks, the files reported.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool opened_ = false;  // the device's opening is over, open or not
    bool stopping_ = false;
    std::deque<std::string> queued_;            // effects to decode, in order
    std::unordered_set<std::string> decoding_;  // queued or being decoded
    bool deviceOpen_ = false;
    float headroom_ = 1;  // voices and music play at 1 / headroom_, the limiter restores it
    VoiceBudget budget_;
    MixLimiter limiter_;
    std::unordered_map<const Mix_Chunk*, float> peaks_;  // each effect's loudest sample, 0 … 1
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
