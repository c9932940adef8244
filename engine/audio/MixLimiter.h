#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Brings a mix made with headroom back to full loudness without ever clipping. Voices are
/// mixed at 1 / kHeadroom of their level, so several can add up without reaching full scale;
/// the limiter then raises each block of the mix by up to kHeadroom, as far as its loudest
/// sample allows: at once when a block is loud, back up over kReleaseBlocks when it is quiet.
class MixLimiter {
public:
    static constexpr float kHeadroom = 4.0f;
    /// The loudest sample the limiter lets out, as a share of full scale.
    static constexpr float kCeiling = 0.97f;
    /// Blocks of the mixer's 256 frames: about a quarter of a second at 44.1 kHz.
    static constexpr int kReleaseBlocks = 48;

    /// Raises one block of the mix (samples in 16-bit units) into 16-bit samples.
    void process(const float* mix, std::int16_t* out, std::size_t count);
    /// The gain the last block ended with.
    float getGain() const { return gain_; }

private:
    float gain_ = kHeadroom;
};

}  // namespace engine
