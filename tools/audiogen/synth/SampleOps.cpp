/*
 * Basic operations on sample buffers: mixing, cutting, fading, scaling and measuring level.
 * Lengths in seconds are turned into sample counts by one shared rounding function, and both fades
 * use one curve. The measuring functions leave the buffer alone and work in linear levels, with
 * separate conversions to and from decibels.
 */
#include "synth/SampleOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

std::size_t samplesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void mixInto(Samples& into, const Samples& part, std::size_t at, float gain) {
    // If `at` lies past the end, the gap is filled with silence.
    if (into.size() < at + part.size())
        into.resize(at + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[at + i] += gain * part[i];
}

void mixWrapped(Samples& into, const Samples& part, std::size_t at, float gain) {
    if (into.empty())
        return;
    // The loop never grows. With 10 samples, a 4-sample part at 8 lands on 8, 9, 0 and 1; a part
    // longer than the loop goes round again.
    std::size_t index = at % into.size();
    for (float sample : part) {
        into[index] += gain * sample;
        if (++index == into.size())
            index = 0;
    }
}

void endAt(Samples& samples, double seconds, double fade) {
    if (samples.size() > samplesFor(seconds))
        samples.resize(samplesFor(seconds));
    // The fade is applied even when nothing was cut.
    fadeOut(samples, fade);
}

void scale(Samples& samples, float gain) {
    for (float& sample : samples)
        sample *= gain;
}

namespace {
float raisedCosine(double u) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * u));
}
}  // namespace

void fadeIn(Samples& samples, double seconds) {
    std::size_t count = std::min(samplesFor(seconds), samples.size());
    // A count of 4 gives factors of about 0, 0.15, 0.5 and 0.85: the first sample is silent and
    // the first one after the fade is at full level.
    for (std::size_t i = 0; i < count; ++i)
        samples[i] *= raisedCosine(static_cast<double>(i) / count);
}

void fadeOut(Samples& samples, double seconds) {
    std::size_t count = std::min(samplesFor(seconds), samples.size());
    std::size_t start = samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // The mirror image of `fadeIn`, so the very last sample is exactly zero. A fade longer
        // than the buffer covers all of it.
        samples[start + i] *= raisedCosine(static_cast<double>(count - 1 - i) / count);
    }
}

float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

double rmsOf(const Samples& samples, std::size_t begin, std::size_t count) {
    // Also catches an empty buffer, so the division below always has at least one sample.
    if (begin >= samples.size())
        return 0.0;
    std::size_t end = count == 0 ? samples.size() : std::min(samples.size(), begin + count);
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double shortTermLoudness(const Samples& samples, double windowSeconds) {
    std::size_t window = std::max<std::size_t>(1, samplesFor(windowSeconds));
    // A sound no longer than the window is averaged over its own length, not diluted with silence.
    if (samples.size() <= window)
        return rmsOf(samples);
    double loudest = 0.0;
    for (std::size_t begin = 0; begin + window <= samples.size(); begin += window / 4) {
        loudest = std::max(loudest, rmsOf(samples, begin, window));
    }
    return loudest;
}

std::size_t audibleLength(const Samples& samples, float floor) {
    std::size_t length = samples.size();
    // Scans back from the end, so quiet gaps inside the sound are kept. A floor of 0 trims
    // nothing, as no magnitude is below it.
    while (length > 0 && std::fabs(samples[length - 1]) < floor)
        --length;
    return length;
}

double fromDecibels(double db) {
    // Dividing by 20 is right for amplitudes: −20 dB gives 0.1.
    return std::pow(10.0, db / 20.0);
}

double toDecibels(double level) {
    // The cut-off avoids the logarithm of zero and meets the curve exactly, as 1e-10 is −200 dB.
    return level <= 1e-10 ? -200.0 : 20.0 * std::log10(level);
}

}  // namespace audiogen
