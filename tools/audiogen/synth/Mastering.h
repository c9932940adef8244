#pragma once

#include "synth/Sound.h"

namespace audiogen {

/// The common loudness of effects and notes: their loudest 50 ms sit at this level (dBFS).
constexpr double kEffectLoudnessDb = -15.0;
/// The loudness of the tunes over the whole loop (dBFS), below the effects they carry.
constexpr double kTuneLoudnessDb = -20.0;
/// No sample of any sound goes above this (dBFS): headroom for the lossy encoders.
constexpr double kPeakCeilingDb = -1.0;

/// Finishes a one-shot effect: trims its silent tail, keeps it within 1.5 s, fades its ends
/// against clicks, and brings it to the common loudness unless that would push a peak past
/// the ceiling.
void masterEffect(Sound& sound);
/// Brings a tune to the tune loudness with the same headroom, by one gain for the whole
/// loop (so its seam stays seamless).
void masterTune(Sound& sound);

}  // namespace audiogen
