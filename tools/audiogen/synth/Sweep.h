#pragma once

namespace audiogen {

/// A value that glides from `from` to `to` over a sound's length: a pitch or a filter
/// cutoff. Positive ends glide exponentially (even steps in pitch), others linearly.
struct Sweep {
    double from = 0.0;
    double to = 0.0;

    /// A value that stays put.
    static Sweep constant(double value) { return {value, value}; }
    /// The value at progress u in 0 … 1.
    double at(double u) const;
};

}  // namespace audiogen
