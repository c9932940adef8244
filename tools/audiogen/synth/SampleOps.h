#pragma once

#include <cstddef>

#include "synth/Sound.h"

namespace audiogen {

/// Adds `part` times `gain` into `into` starting at sample `at`, growing `into` as needed.
void mixInto(Samples& into, const Samples& part, std::size_t at, float gain = 1.0f);
/// Adds `part` times `gain` into the loop `into` starting at `at`; what runs past the end
/// wraps round to the start, so tails of late notes ring on into the first bar.
void mixWrapped(Samples& into, const Samples& part, std::size_t at, float gain = 1.0f);
/// Cuts `samples` to at most `seconds`, fading the last `fade` seconds out.
void endAt(Samples& samples, double seconds, double fade);
/// Multiplies every sample by `gain`.
void scale(Samples& samples, float gain);
/// Ramps the first `seconds` up from silence (raised cosine).
void fadeIn(Samples& samples, double seconds);
/// Ramps the last `seconds` down to silence (raised cosine).
void fadeOut(Samples& samples, double seconds);
/// The largest absolute sample value.
float peakOf(const Samples& samples);
/// The root mean square of `count` samples from `begin` (of all samples when count is 0).
double rmsOf(const Samples& samples, std::size_t begin = 0, std::size_t count = 0);
/// The loudest root mean square over windows of `windowSeconds`: how loud a short sound seems.
double shortTermLoudness(const Samples& samples, double windowSeconds = 0.05);
/// The number of samples up to and including the last one at least `floor` loud.
std::size_t audibleLength(const Samples& samples, float floor);

/// Converts a level in decibels relative to full scale to a linear gain.
double fromDecibels(double db);
/// Converts a linear level to decibels relative to full scale (−200 for silence).
double toDecibels(double level);

}  // namespace audiogen
