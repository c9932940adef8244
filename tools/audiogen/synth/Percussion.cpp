/*
 * Synthesises drum hits from filtered noise and short sine tones, each shaped by a strike
 * envelope, mixed, faded at the end and scaled by velocity last, so that all layers follow it
 * alike. Noise seeds are fixed, so a drum played twice with the same arguments gives the same
 * samples. Lengths are fixed too, and the held time is ignored throughout.
 */
#include "synth/Percussion.h"

#include <cmath>
#include <numbers>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"
#include "synth/SampleOps.h"

namespace audiogen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Noise through a filter, struck with the given decay.
Samples noiseHit(double seconds, std::uint32_t seed, FilterMode mode, double cutoffHz, double q, double tau) {
    // Filtering comes before the strike, so the filter can't smear the sharp attack.
    Samples out = whiteNoise(seconds, seed);
    applyFilter(out, mode, Sweep::constant(cutoffHz), q);
    applyStrike(out, 0.0008, tau);
    fadeOut(out, 0.01);
    return out;
}
}  // namespace

Samples kick(double, double, float velocity) {
    Samples out(samplesFor(0.32));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // Starts at 48 + 110 = 158 Hz and is near 88 Hz after 0.03 s. Summing the phase keeps the
        // sine continuous while the pitch falls.
        phase += (48.0 + 110.0 * std::exp(-t / 0.03)) / kSampleRate;  // the pitch drops fast
        out[i] = static_cast<float>(std::sin(kTwoPi * phase));
    }
    applyStrike(out, 0.002, 0.11);
    // A brief noise click at the front marks the attack; it is shorter than the body, so the
    // length stays 0.32 s.
    mixInto(out, noiseHit(0.02, 11, FilterMode::LowPass, 3000.0, 0.7, 0.004), 0, 0.15f);
    fadeOut(out, 0.02);
    scale(out, velocity);
    return out;
}

Samples snare(double, double, float velocity) {
    Samples out = noiseHit(0.22, 23, FilterMode::BandPass, 2200.0, 0.8, 0.06);
    Samples body = tone(Wave::Sine, 0.22, Sweep{210.0, 170.0});
    applyStrike(body, 0.001, 0.045);
    mixInto(out, body, 0, 0.5f);
    fadeOut(out, 0.02);
    scale(out, 0.8f * velocity);
    return out;
}

Samples hiHat(double, double, float velocity) {
    Samples out = noiseHit(0.07, 37, FilterMode::HighPass, 7500.0, 0.7, 0.015);
    scale(out, 0.5f * velocity);
    return out;
}

Samples shaker(double, double, float velocity) {
    Samples out = whiteNoise(0.1, 41);
    applyFilter(out, FilterMode::BandPass, Sweep::constant(6500.0), 1.2);
    // The rise takes 12 ms against 0.8 ms in `noiseHit`, which makes a swell rather than a tick.
    applyStrike(out, 0.012, 0.03);
    fadeOut(out, 0.02);
    scale(out, 0.6f * velocity);
    return out;
}

Samples clap(double, double, float velocity) {
    Samples out;
    for (int burst = 0; burst < 3; ++burst) {
        double tau = burst == 2 ? 0.05 : 0.008;
        // Each burst has its own seed, so the three aren't copies of one another.
        Samples hit = noiseHit(0.15, 53 + burst, FilterMode::BandPass, 1300.0, 1.0, tau);
        // Bursts start at 0, 11 and 22 ms and the buffer grows to fit, ending at 0.172 s. The last
        // one is louder and decays more slowly, as the tail of the clap.
        mixInto(out, hit, samplesFor(0.011 * burst), burst == 2 ? 1.0f : 0.7f);
    }
    fadeOut(out, 0.02);
    scale(out, 0.8f * velocity);
    return out;
}

Samples woodBlock(double hz, double, float velocity) {
    double pitch = hz > 0.0 ? hz : 900.0;
    Samples out = tone(Wave::Sine, 0.12, Sweep{pitch * 1.04, pitch});
    Samples overtone = tone(Wave::Sine, 0.12, Sweep::constant(pitch * 2.71));
    mixInto(out, overtone, 0, 0.25f);
    // Struck after the overtone is mixed in, so both die away together; the noise click comes
    // later because it has its own, faster decay.
    applyStrike(out, 0.0008, 0.022);
    mixInto(out, noiseHit(0.01, 61, FilterMode::BandPass, pitch * 3.0, 1.0, 0.002), 0, 0.3f);
    fadeOut(out, 0.01);
    scale(out, velocity);
    return out;
}

}  // namespace audiogen
