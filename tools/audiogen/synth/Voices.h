#pragma once

#include <functional>

#include "synth/Sound.h"

namespace audiogen {

/// An instrument: renders one note of `hz`, held for `held` seconds, at `velocity` (0 … 1),
/// including whatever rings on after it is let go. Every voice starts from silence and ends
/// in silence, so notes never click.
using Voice = std::function<Samples(double hz, double held, float velocity)>;

/// A struck wooden bar: a warm fundamental with the bar's inharmonic overtones and a mallet tick.
Samples marimba(double hz, double held, float velocity);
/// A small bright bell (two-operator FM, harmonic ratio): glockenspiel and music box.
Samples glockenspiel(double hz, double held, float velocity);
/// A shimmering bell with inharmonic FM overtones: sparkles and chimes.
Samples chime(double hz, double held, float velocity);
/// A plucked string (Karplus-Strong): guitar and harp arpeggios.
Samples pluck(double hz, double held, float velocity);
/// A round, soft bass.
Samples softBass(double hz, double held, float velocity);
/// A slow, warm pad of detuned saws under a low-pass filter.
Samples pad(double hz, double held, float velocity);
/// A breathy flute-like lead with delayed vibrato.
Samples flute(double hz, double held, float velocity);
/// A soft square-wave lead, a little like an old handheld console.
Samples squareLead(double hz, double held, float velocity);

/// A two-operator FM tone: a sine carrier at `hz` modulated by a sine at `ratio` × hz whose
/// index falls from `index` with time constant `indexTau`; the level decays with `tau`.
Samples fmTone(double hz, double seconds, double ratio, double index, double indexTau, double tau);

}  // namespace audiogen
