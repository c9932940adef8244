/*
 * Runs samples one at a time through a two-state filter that yields low, band and high pass
 * together, and lets a buffer helper keep one of them. Tuning sets only the coefficients while the
 * signal history lives in the two states, so the cutoff can be changed in mid-sound without a
 * restart. Tune before the first sample: until then the low and band outputs stay at zero.
 */
#include "synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

void StateVariableFilter::tune(double cutoffHz, double q) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    double cutoff = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
    // Damping is the inverse of Q: 0.5 gives 2, 20 gives 0.05.
    k_ = 1.0 / std::clamp(q, 0.5, 20.0);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::process(float input) {
    double v3 = input - s2_;
    double v1 = a1_ * s1_ + a2_ * v3;
    double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    // Both states must be updated after v1 and v2 are worked out, since those use the old values.
    s1_ = 2.0 * v1 - s1_;
    s2_ = 2.0 * v2 - s2_;
    // The three outputs add up to the input, apart from rounding.
    return {static_cast<float>(v2), static_cast<float>(k_ * v1), static_cast<float>(input - k_ * v1 - v2)};
}

void applyFilter(Samples& samples, FilterMode mode, Sweep cutoffHz, double q) {
    StateVariableFilter filter;
    bool moving = cutoffHz.from != cutoffHz.to;
    // A constant cutoff is tuned only here; a moving one is tuned again inside the loop.
    filter.tune(cutoffHz.from, q);
    double last = samples.empty() ? 1.0 : static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (moving && i % 8 == 0)
            filter.tune(cutoffHz.at(i / last), q);  // every 8 samples is smooth enough
        StateVariableFilter::Outputs out = filter.process(samples[i]);
        samples[i] = mode == FilterMode::LowPass    ? out.low
                     : mode == FilterMode::BandPass ? out.band
                                                    : out.high;
    }
}

}  // namespace audiogen
