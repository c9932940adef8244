#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MixLimiter::process(const float* mix, std::int16_t* out, std::size_t count) {
    if (count == 0)
        return;
    float loudest = 0;
    for (std::size_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::fabs(mix[i]));
    const float allowed = loudest == 0 ? kHeadroom : std::min(kHeadroom, kCeiling * 32767.0f / loudest);
    // Down at once (this block already needs it); up by a share of the way each block, in a
    // ramp across the block so the rise makes no click.
    const float start = std::min(gain_, allowed);
    const float end = allowed < gain_ ? allowed : gain_ + (allowed - gain_) / kReleaseBlocks;
    for (std::size_t i = 0; i < count; ++i) {
        const float gain = start + (end - start) * static_cast<float>(i) / static_cast<float>(count);
        const float value = std::round(mix[i] * std::min(gain, allowed));
        out[i] = static_cast<std::int16_t>(std::clamp(value, -32767.0f, 32767.0f));
    }
    gain_ = end;
}

}  // namespace engine
