#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

/// Every sound and tune is rendered and written at this rate.
constexpr int kSampleRate = 44100;

/// One channel of samples in −1 … 1.
using Samples = std::vector<float>;

/// A rendered sound: one channel (mono) or two (left, right), all of the same length.
struct Sound {
    std::vector<Samples> channels;

    /// The number of sample frames (samples per channel).
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    /// The length in seconds.
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

/// A mono sound holding the given samples.
inline Sound monoSound(Samples samples) {
    return Sound{{std::move(samples)}};
}

/// The number of samples that last the given time (rounded to the nearest sample).
std::size_t samplesFor(double seconds);

/// The time of a sample index, in seconds.
inline double timeOf(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

}  // namespace audiogen
