#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

void MixLimiter::process(std::int16_t* samples, std::size_t count) {
    if (count == 0)
        return;
    int loudest = 0;
    for (std::size_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    const float allowed =
        loudest == 0 ? kHeadroom : std::min(kHeadroom, kCeiling * 32767.0f / static_cast<float>(loudest));
    // Down at once (this block already needs it); up by a share of the way each block, in a
    // ramp across the block so the rise makes no click.
    const float start = std::min(gain_, allowed);
    const float end = allowed < gain_ ? allowed : gain_ + (allowed - gain_) / kReleaseBlocks;
    for (std::size_t i = 0; i < count; ++i) {
        const float gain = start + (end - start) * static_cast<float>(i) / static_cast<float>(count);
        const float value = std::round(static_cast<float>(samples[i]) * std::min(gain, allowed));
        samples[i] = static_cast<std::int16_t>(std::clamp(value, -32767.0f, 32767.0f));
    }
    gain_ = end;
}

}  // namespace engine
