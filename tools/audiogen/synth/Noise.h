#pragma once

#include <cstdint>

#include "synth/Sound.h"

namespace audiogen {

/// Deterministic white noise (xorshift32): the same seed always gives the same samples.
class Noise {
public:
    /// Noise from the given seed (0 is replaced by a fixed non-zero seed).
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    /// The next sample, uniform in −1 … 1.
    float next();
    /// The next value, uniform in 0 … 1.
    double unit();

private:
    std::uint32_t state_;
};

/// `seconds` of white noise from `seed`.
Samples whiteNoise(double seconds, std::uint32_t seed);

}  // namespace audiogen
