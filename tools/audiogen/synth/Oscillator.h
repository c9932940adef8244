#pragma once

#include <functional>

#include "synth/Sound.h"
#include "synth/Sweep.h"

namespace audiogen {

/// The basic wave shapes.
enum class Wave { Sine, Triangle, Square, Saw };

/// A phase-accumulating oscillator; square and saw are band-limited (polyBLEP) so high
/// notes and fast sweeps do not alias into harsh whistles.
class Oscillator {
public:
    /// An oscillator of the given shape starting at `phase` (in cycles, 0 … 1).
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

    /// The next sample at frequency `hz`; the phase then moves on by one sample.
    float next(double hz);

private:
    Wave wave_;
    double phase_;
};

/// `seconds` of a wave whose pitch follows `hz` (unshaped: full level throughout).
Samples tone(Wave wave, double seconds, Sweep hz);
/// `seconds` of a wave whose pitch at time t (seconds) is `hzAt(t)`: for glides and wobbles.
Samples toneWith(Wave wave, double seconds, const std::function<double(double)>& hzAt);

/// Hz of a MIDI note number (69 is A4 = 440 Hz).
double midiToHz(double note);

}  // namespace audiogen
