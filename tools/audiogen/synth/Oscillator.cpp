/*
 * Generates waves by reading a shape at the current phase and then moving the phase on by
 * frequency over sample rate. Because the phase is accumulated, the pitch may change at each
 * sample without a jump in the wave.
 */
#include "synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "synth/SampleOps.h"

namespace audiogen {

namespace {
// The polynomial correction that rounds off a jump of the wave at phase 0.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Oscillator::next(double hz) {
    double dt = std::fabs(hz) / kSampleRate;
    double t = phase_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
        case Wave::Square:
            // The wave jumps up at phase 0 and down at 0.5, so the second correction is shifted by
            // half a cycle and subtracted.
            value = (t < 0.5 ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Wave::Saw:
            // The saw drops from 1 to −1 at the wrap, hence the minus sign; at phase 0 the result
            // is 0, midway.
            value = 2.0 * t - 1.0 - polyBlep(t, dt);
            break;
    }
    phase_ += dt;
    // Keeps the phase in 0 … 1, which the shapes and the correction rely on.
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

Samples tone(Wave wave, double seconds, Sweep hz) {
    Samples out(samplesFor(seconds));
    Oscillator oscillator(wave);
    double last = out.empty() ? 1.0 : static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = oscillator.next(hz.at(i / last));
    return out;
}

Samples toneWith(Wave wave, double seconds, const std::function<double(double)>& hzAt) {
    Samples out(samplesFor(seconds));
    Oscillator oscillator(wave);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = oscillator.next(hzAt(timeOf(i)));
    return out;
}

double midiToHz(double note) {
    // Twelve notes double the frequency: 57 gives 220 Hz. Fractions are allowed, for detuning.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace audiogen
