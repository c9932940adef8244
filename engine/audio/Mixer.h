#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixLimiter.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SpscRing.h"
#include "engine/audio/VoiceBudget.h"

namespace engine {

/// The engine's mixer, on every platform: music streamed from its file, effects decoded once
/// and kept, each voice played at its own pitch (by resampling), pan and gain, through the
/// voice budget and the limiter, into 16-bit stereo that the platform's sound thread pulls.
///
/// Three threads meet here. The game's thread calls the player's methods. A worker of the
/// mixer's own decodes the preloaded effects and keeps each tune decoded a second ahead.
/// The sound thread (SDL's callback, the phone's AudioTrack) calls pull, which takes no lock
/// and allocates nothing: the game's requests reach it through a lock-free ring of commands,
/// decoded music through another, and what it reports back (a voice ended, a tune let go) is
/// in atomics the game's side reads on its next call. No lock is held across a decode.
class Mixer : public AudioPlayer {
public:
    /// Effects that can sound at once.
    static constexpr int kVoices = 16;
    static constexpr int kDefaultRate = 44100;
    /// The mix is made in blocks of this many frames, whatever the sound thread asks for, so
    /// the limiter and the fades keep their timing on every device.
    static constexpr std::size_t kBlockFrames = 256;
    /// A stop, a pause or a resume fades over this many frames instead of clicking.
    static constexpr int kFadeFrames = 128;

    /// A mixer whose output runs at `outputRate` frames a second.
    explicit Mixer(int outputRate = kDefaultRate);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Fills `frames` frames of interleaved 16-bit stereo at the output rate. For the sound
    /// thread, one at a time: it never blocks and never allocates.
    void pull(std::int16_t* out, std::size_t frames);
    /// The output's frames a second.
    int getOutputRate() const { return outputRate_; }
    /// Fades the whole mix to silence within one block and holds every sound where it is
    /// (the app left); resumeOutput brings it back.
    void pauseOutput();
    void resumeOutput();
    /// Nothing will ever pull (no sound device): from now on nothing plays or is decoded.
    void setNoOutput();
    /// Times the sound thread found the music not yet decoded (the worker fell behind).
    std::uint32_t getMusicUnderruns() const { return underruns_.load(std::memory_order_relaxed); }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;

private:
    /// What the game's side asks of the sound thread.
    struct Command {
        enum class Kind : std::uint8_t {
            Play,
            Stop,
            StopAll,
            Music,
            MusicStop,
            MusicPause,
            MusicResume,
            Pause,
            Resume
        };
        Kind kind = Kind::StopAll;
        int voice = 0;
        std::uint32_t serial = 0;
        const Sound* sound = nullptr;
        MusicStream* stream = nullptr;
        bool loop = false;
        std::uint64_t step = 0;  // source frames per output frame, 32.32 fixed point
        float left = 0;
        float right = 0;
    };
    /// A gain that moves to its target over kFadeFrames.
    struct Fade {
        float level = 1;
        float target = 1;
        float next();
        bool silent() const { return level == 0 && target == 0; }
    };
    /// An effect as the sound thread plays it.
    struct Voice {
        const Sound* sound = nullptr;
        std::uint64_t position = 0;  // in source frames, 32.32 fixed point
        std::uint64_t step = 0;
        bool loop = false;
        float left = 0;
        float right = 0;
        Fade fade;
        std::uint32_t serial = 0;
    };
    /// A tune as the sound thread plays it.
    struct Tune {
        MusicStream* stream = nullptr;
        std::uint64_t position = 0;  // 32.32, from the ring's next frame
        std::uint64_t step = 0;
        Fade fade;
        bool stopping = false;  // fading out, then let go
        bool started = false;   // a frame has played: a ring found empty now is an underrun
    };
    /// An effect's slot as the game's side sees it.
    struct Slot {
        std::uint32_t serial = 0;
        bool busy = false;
    };

    // The game's side.
    /// Sends a command to the sound thread; false (logged once) when its ring is full.
    bool post(const Command& command);
    /// Takes in what the sound thread reported: voices ended, tunes let go.
    void collect();
    void wake();
    /// An effect's sound, decoded now unless the worker has it on its way; nullptr (reported
    /// once) when it cannot be.
    std::shared_ptr<const Sound> effect(const std::string& path);
    /// The bytes of an asset, or nullptr (FileUtils logs why).
    static AudioBytes read(const std::string& path);
    /// Remembers a file that cannot be played (its reader or decoder logged why), so it is
    /// not tried again.
    void markFailed(const std::string& path);
    bool outputMissing() const { return noOutput_.load(std::memory_order_acquire); }

    // The worker.
    void work();

    // The sound thread.
    void renderBlock(std::int16_t* out);
    void apply(const Command& command);
    void mixVoice(Voice& voice, int slot);
    void mixTune(Tune& tune);
    void endVoice(int slot);
    void release(Tune& tune);

    const int outputRate_;

    // Shared by the game's side and the worker; the sound thread never takes it.
    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::deque<std::string> queued_;            // effects for the worker to decode, in order
    std::unordered_set<std::string> decoding_;  // queued or being decoded
    std::unordered_map<std::string, std::shared_ptr<const Sound>> effects_;
    std::unordered_map<std::string, AudioBytes> tunes_;
    std::unordered_set<std::string> reported_;
    std::shared_ptr<MusicStream> filling_;              // the tune the worker keeps ahead
    std::vector<std::shared_ptr<MusicStream>> posted_;  // sent to the sound thread, not yet let go
    bool stopping_ = false;
    bool fullReported_ = false;

    // The game's side alone.
    VoiceBudget budget_;
    std::array<Slot, kVoices> slots_{};
    std::uint32_t nextSerial_ = 0;
    int nextSlot_ = 0;
    enum class Music { None, Playing, Paused };
    Music music_ = Music::None;
    std::shared_ptr<MusicStream> current_;

    // Between the threads.
    SpscRing<Command> commands_;
    std::array<std::atomic<std::uint32_t>, kVoices> ended_{};  // the serial of the voice each slot last ended
    std::atomic<std::uint32_t> wake_{0};                       // the worker's event count
    std::atomic<bool> refillAsked_{false};
    std::atomic<bool> noOutput_{false};
    std::atomic<std::uint32_t> underruns_{0};
    std::thread worker_;

    // The sound thread alone.
    std::array<Voice, kVoices> voices_{};
    Tune tune_;
    Tune outgoing_;  // the tune before, fading out under the new one
    Fade master_;
    MixLimiter limiter_;
    std::vector<float> mix_;
    std::vector<std::int16_t> block_;
    std::size_t blockLeft_ = 0;  // frames of block_ not yet handed out, at its end
};

}  // namespace engine
