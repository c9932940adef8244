#pragma once

#include <functional>

#include "synth/Sound.h"

namespace audiogen {

/// Attack, decay, sustain, release: the loudness outline of a held note. Times are in
/// seconds; the release starts when the note is let go.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    /// The level at time t of a note held for `held` seconds.
    double level(double t, double held) const;
};

/// Shapes `samples` by the envelope of a note held for `held` seconds.
void applyAdsr(Samples& samples, const Adsr& envelope, double held);
/// Multiplies each sample by `levelAt(t)`, t in seconds: for swells, tremolo and one-off shapes.
void applyCurve(Samples& samples, const std::function<double(double)>& levelAt);
/// Shapes `samples` as a struck sound: a short linear attack, then exponential decay with
/// time constant `tau` (the level falls to 37 % every tau seconds).
void applyStrike(Samples& samples, double attack, double tau);

}  // namespace audiogen
