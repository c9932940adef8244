#pragma once

#include "synth/Sound.h"

namespace audiogen {

// Drum voices share the instrument signature (see Voice); most ignore the pitch and the
// held time, since a drum rings for as long as it rings.

/// A soft, round kick drum.
Samples kick(double hz, double held, float velocity);
/// A light snare: a tuned body and a burst of band-passed noise.
Samples snare(double hz, double held, float velocity);
/// A short closed hi-hat tick.
Samples hiHat(double hz, double held, float velocity);
/// A shaker: a short swell of bright noise.
Samples shaker(double hz, double held, float velocity);
/// A hand clap: a few noise bursts close together.
Samples clap(double hz, double held, float velocity);
/// A wood block knock at `hz` (900 Hz when hz is 0).
Samples woodBlock(double hz, double held, float velocity);

}  // namespace audiogen
