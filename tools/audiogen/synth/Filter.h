#pragma once

#include "synth/Sound.h"
#include "synth/Sweep.h"

namespace audiogen {

/// A state-variable filter (trapezoidal, after Zavalishin): low, band and high pass at once,
/// and stable while its cutoff moves, so it can sweep.
class StateVariableFilter {
public:
    /// The three outputs of one step.
    struct Outputs {
        float low;
        float band;  ///< normalised: unity gain at the centre frequency
        float high;
    };

    /// Sets the cutoff (Hz, kept below Nyquist) and the resonance Q (0.5 … 20).
    void tune(double cutoffHz, double q);
    /// Filters one sample.
    Outputs process(float input);

private:
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
    double s1_ = 0.0, s2_ = 0.0;
};

/// Which output of the filter a whole-buffer helper keeps.
enum class FilterMode { LowPass, BandPass, HighPass };

/// Filters `samples` in place with a cutoff that follows `cutoffHz` over their length.
void applyFilter(Samples& samples, FilterMode mode, Sweep cutoffHz, double q = 0.7071);

}  // namespace audiogen
