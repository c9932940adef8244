#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SpscRing.h"

namespace engine {

/// One play of a tune: its decoder, run by the mixer's worker thread a little ahead of the
/// sound thread, and the decoded frames between them.
class MusicStream {
public:
    /// A stereo frame, as the ring holds it.
    struct Frame {
        std::int16_t left = 0;
        std::int16_t right = 0;
    };
    /// How far ahead of the sound thread the worker decodes, in seconds.
    static constexpr double kAheadSeconds = 1.0;

    MusicStream(std::unique_ptr<AudioDecoder> decoder, bool loop);

    /// Decodes until the ring is full or the tune has ended (the worker thread).
    void fill();

    /// The decoded frames (written by the worker, read by the sound thread).
    SpscRing<Frame>& frames() { return frames_; }
    int getRate() const { return rate_; }
    /// True once the decoder has given its last frame (the sound thread plays out the rest).
    bool isDecoded() const { return decoded_.load(std::memory_order_acquire); }

    // Told by the sound thread, read by the game's side.
    /// The last frame was played.
    std::atomic<bool> ended{false};
    /// The sound thread has let go of the stream: it can be freed.
    std::atomic<bool> released{false};

private:
    std::unique_ptr<AudioDecoder> decoder_;  // the worker's alone once the stream is posted
    bool loop_;
    int rate_;
    SpscRing<Frame> frames_;
    std::vector<std::int16_t> piece_;  // the worker's decoding space
    std::vector<Frame> stereo_;
    std::atomic<bool> decoded_{false};
};

}  // namespace engine
