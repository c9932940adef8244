#pragma once

#include <cstdint>

namespace assetgen::art {

/// A small fixed-seed random source for scattering decorations (xorshift32). Its own, so
/// the pictures never depend on the game's generator or on the machine.
class Scatter {
public:
    /// A source that always yields the same sequence for the same seed.
    explicit Scatter(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// The next value in [0, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ >> 8) / 16777216.0;
    }
    /// The next value in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

}  // namespace assetgen::art
