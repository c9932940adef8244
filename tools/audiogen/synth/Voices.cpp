/*
 * Renders single notes as mono buffers with several kinds of synthesis: summed partials, FM, a
 * plucked delay line and filtered oscillators. The usual path is to size the buffer, fill it with
 * a raw tone, shape it with filters and envelopes, and scale it by velocity. Struck voices size
 * the buffer by their decay, so a short note still rings out, while sustained ones add a release
 * to the held time. Noise is seeded from the pitch and no state outlives a call.
 */
#include "synth/Voices.h"

#include <algorithm>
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
constexpr double kHighestPartialHz = 16000.0;  // overtones above this are left out

// A seed that differs per pitch, so repeated notes of one pitch sound the same.
std::uint32_t seedFor(double hz) {
    // Setting the lowest bit keeps the seed from being zero: 440 Hz gives 440001.
    return static_cast<std::uint32_t>(hz * 1000.0) | 1u;
}

// A decaying sine partial added into `out`.
void addPartial(Samples& out, double hz, double level, double tau) {
    // The limit lies below half the sample rate, 22050 Hz, above which a sine would fold back to a
    // wrong pitch. The marimba's 9.54 partial drops out from about 1677 Hz up.
    if (hz >= kHighestPartialHz)
        return;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        out[i] += static_cast<float>(level * std::exp(-t / tau) * std::sin(kTwoPi * hz * t));
    }
}
}  // namespace

Samples fmTone(double hz, double seconds, double ratio, double index, double indexTau, double tau) {
    Samples out(samplesFor(seconds));
    double modHz = hz * ratio;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The modulation is added to the carrier's phase, so `index` is in radians. When
        // `indexTau` is shorter than `tau`, as in both bells below, the strike is bright and the
        // tail nears a plain sine.
        double modulation = index * std::exp(-t / indexTau) * std::sin(kTwoPi * modHz * t);
        out[i] = static_cast<float>(std::exp(-t / tau) * std::sin(kTwoPi * hz * t + modulation));
    }
    return out;
}

Samples marimba(double hz, double held, float velocity) {
    // Low notes ring longer, within limits: 440 Hz gives 0.32 s, 880 Hz about 0.23 s.
    double tau = std::clamp(0.32 * std::pow(440.0 / hz, 0.45), 0.12, 0.7);
    // After five time constants the fundamental is below 1 % of its level, so the closing fade
    // cuts off little.
    Samples out(samplesFor(std::max(held, 5.0 * tau)));
    addPartial(out, hz, 1.0, tau);
    // Velocity scales the overtones here and the whole note later, so a soft strike is duller as
    // well as quieter.
    addPartial(out, hz * 3.93, 0.3 * velocity, tau * 0.22);  // a tuned bar's second mode
    addPartial(out, hz * 9.54, 0.08 * velocity, tau * 0.08);
    Samples mallet = whiteNoise(0.012, seedFor(hz));
    applyFilter(mallet, FilterMode::LowPass, Sweep::constant(std::min(4.0 * hz, 6000.0)));
    applyStrike(mallet, 0.0005, 0.003);
    mixInto(out, mallet, 0, 0.25f);
    applyStrike(out, 0.0015, 1e9);  // soften the onset without changing the decay
    scale(out, velocity);
    fadeOut(out, 0.03);
    return out;
}

Samples glockenspiel(double hz, double held, float velocity) {
    double tau = std::clamp(0.6 * std::pow(880.0 / hz, 0.3), 0.25, 1.2);
    // With a ratio of 2 the sidebands fall on odd multiples of `hz`, which keeps the tone
    // harmonic. Velocity raises the index and with it the brightness.
    Samples out = fmTone(hz, std::max(held, 4.0 * tau), 2.0, 1.2 * velocity, 0.08, tau);
    addPartial(out, hz * 5.4, 0.12, tau * 0.15);
    applyStrike(out, 0.001, 1e9);
    scale(out, 0.8f * velocity);
    fadeOut(out, 0.05);
    return out;
}

Samples chime(double hz, double held, float velocity) {
    double tau = std::clamp(0.5 * std::pow(880.0 / hz, 0.3), 0.2, 1.0);
    // A ratio of 3.5 puts the first sidebands at 2.5 and 4.5 times `hz`, off the harmonic series.
    Samples out = fmTone(hz, std::max(held, 4.0 * tau), 3.5, 2.0 * velocity, 0.12, tau);
    applyStrike(out, 0.001, 1e9);
    scale(out, 0.7f * velocity);
    fadeOut(out, 0.05);
    return out;
}

Samples pluck(double hz, double held, float velocity) {
    // A delay line one period long, fed back through a two-point average that dulls the
    // tone a little more on every trip round, as a real string does.
    double period = static_cast<double>(kSampleRate) / hz;
    double delay = period - 0.5;  // the average itself delays by half a sample
    // The loss per trip is set so that the level falls to 0.001 in the clamped time, before the
    // averaging dulls it further. At 220 Hz that is 1.4 s or 308 trips, a factor of about 0.978.
    double loss = std::pow(0.001, 1.0 / (hz * std::clamp(1.4 * std::pow(220.0 / hz, 0.5), 0.4, 2.0)));
    // The ring stops at 2 s however long the note is held. The extra 0.12 s leaves room for the
    // 0.1 s fade at the end.
    double length = std::min(held, 2.0) + 0.12;
    Samples out(samplesFor(length));
    Samples excitation = whiteNoise(period / kSampleRate, seedFor(hz));
    // Harder plucks let more overtones in: the cutoff is 9 × hz at velocity 1 and 6 × hz at 0.5.
    applyFilter(excitation, FilterMode::LowPass, Sweep::constant(hz * (3.0 + 6.0 * velocity)));
    // The two spare slots keep both interpolation reads clear of the slot about to be written. At
    // 441 Hz the delay is 99.5 samples and the line has 102 slots.
    std::size_t history = static_cast<std::size_t>(std::ceil(delay)) + 2;
    Samples line(history, 0.0f);
    std::size_t write = 0;
    float previous = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Adding `history` keeps the position positive before the modulo. At 441 Hz it is write +
        // 2.5, halfway between the samples written 100 and 99 steps ago.
        double readPosition = static_cast<double>(write) + static_cast<double>(history) - delay;
        std::size_t whole = static_cast<std::size_t>(readPosition);
        double fraction = readPosition - static_cast<double>(whole);
        float a = line[whole % history];
        float b = line[(whole + 1) % history];
        float delayed = static_cast<float>(a + (b - a) * fraction);
        float averaged = 0.5f * (delayed + previous);
        // Keeps the raw delayed value, and must come after the average, which needs the one from
        // the step before.
        previous = delayed;
        float input = i < excitation.size() ? excitation[i] : 0.0f;
        float sample = input + static_cast<float>(loss) * averaged;
        line[write] = sample;
        write = (write + 1) % history;
        out[i] = sample;
    }
    applyFilter(out, FilterMode::HighPass, Sweep::constant(30.0));  // no drift off zero
    fadeIn(out, 0.002);
    fadeOut(out, 0.1);
    scale(out, 0.9f * velocity);
    return out;
}

Samples softBass(double hz, double held, float velocity) {
    // The 0.1 s tail covers the envelope's 0.09 s release.
    Samples out(samplesFor(held + 0.1));
    Oscillator fundamental(Wave::Sine);
    Oscillator second(Wave::Sine);
    Oscillator edge(Wave::Triangle);
    for (float& sample : out) {
        sample = fundamental.next(hz) + 0.25f * second.next(2.0 * hz) + 0.15f * edge.next(hz);
    }
    // Below 50 Hz the cutoff stays at 250 Hz, so very low notes keep some overtones.
    applyFilter(out, FilterMode::LowPass, Sweep::constant(std::max(250.0, 5.0 * hz)));
    applyAdsr(out, Adsr{0.006, 0.25, 0.55, 0.09}, held);
    scale(out, 0.8f * velocity);
    return out;
}

Samples pad(double hz, double held, float velocity) {
    constexpr Adsr kEnvelope{0.3, 0.5, 0.75, 0.6};
    Samples out(samplesFor(held + kEnvelope.release));
    Oscillator low(Wave::Saw, 0.0), mid(Wave::Saw, 0.33), high(Wave::Saw, 0.71);
    // The factor is about 1.004, so at 440 Hz the outer saws run near 438.2 and 441.8 Hz and beat
    // slowly against the middle one.
    double detune = std::pow(2.0, 7.0 / 1200.0);  // seven cents either side
    for (float& sample : out)
        sample = (low.next(hz / detune) + mid.next(hz) + high.next(hz * detune)) / 3.0f;
    applyFilter(out, FilterMode::LowPass, Sweep::constant(std::min(2000.0, 5.0 * hz)), 0.6);
    applyAdsr(out, kEnvelope, held);
    scale(out, 0.6f * velocity);
    return out;
}

Samples flute(double hz, double held, float velocity) {
    constexpr Adsr kEnvelope{0.04, 0.12, 0.8, 0.12};
    Samples out(samplesFor(held + kEnvelope.release));
    Oscillator body(Wave::Sine), octave(Wave::Sine), twelfth(Wave::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The depth is 0 until 0.18 s and reaches its full 0.4 %, about 7 cents, at 0.38 s.
        double depth = 0.004 * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);  // vibrato sets in after a moment
        double pitch = hz * (1.0 + depth * std::sin(kTwoPi * 5.2 * t));
        out[i] = body.next(pitch) + 0.18f * octave.next(2.0 * pitch) + 0.06f * twelfth.next(3.0 * pitch);
    }
    // The breath is as long as the tone and is mixed in before the envelope, so both swell and die
    // together.
    Samples breath = whiteNoise(timeOf(out.size()), seedFor(hz));
    applyFilter(breath, FilterMode::BandPass, Sweep::constant(std::min(2.0 * hz, 8000.0)), 2.0);
    mixInto(out, breath, 0, 0.08f);
    applyAdsr(out, kEnvelope, held);
    scale(out, 0.7f * velocity);
    return out;
}

Samples squareLead(double hz, double held, float velocity) {
    constexpr Adsr kEnvelope{0.004, 0.08, 0.55, 0.07};
    Samples out(samplesFor(held + kEnvelope.release));
    Oscillator oscillator(Wave::Square);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        out[i] = oscillator.next(hz * (1.0 + 0.003 * std::sin(kTwoPi * 6.0 * t)));
    }
    // The cutoff lies between the square's third and fifth harmonics until the 7000 Hz cap takes
    // over at 2000 Hz.
    applyFilter(out, FilterMode::LowPass, Sweep::constant(std::min(3.5 * hz, 7000.0)));
    applyAdsr(out, kEnvelope, held);
    scale(out, 0.35f * velocity);
    return out;
}

}  // namespace audiogen
