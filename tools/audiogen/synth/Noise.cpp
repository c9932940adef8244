/*
 * Generates repeatable white noise by stepping a 32-bit state that is never zero, since zero would
 * map to itself for ever.
 */
#include "synth/Noise.h"

namespace audiogen {

double Noise::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^32 keeps the result above 0 and below 1.
    return static_cast<double>(state_) / 4294967296.0;
}

float Noise::next() {
    return static_cast<float>(2.0 * unit() - 1.0);
}

Samples whiteNoise(double seconds, std::uint32_t seed) {
    Noise noise(seed);
    Samples out(samplesFor(seconds));
    for (float& sample : out)
        sample = noise.next();
    return out;
}

}  // namespace audiogen
