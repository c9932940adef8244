#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A sound decoded whole (an effect): 16-bit samples, interleaved when stereo.
struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    /// The loudest sample, as a share of full scale (0 … 1).
    float peak = 0;

    /// The number of frames (one sample per channel).
    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

}  // namespace engine
