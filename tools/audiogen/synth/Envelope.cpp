/*
 * Turns the time since a note began into a loudness factor and multiplies the samples by it in
 * place. Held notes go through the four-stage envelope, struck sounds through a rise and an
 * exponential decay, and other shapes through a caller's function.
 */
#include "synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

// With the default times, a note held 0.055 s has decayed to 1 − 0.3 × 0.05 / 0.1 = 0.85.
double Adsr::level(double t, double held) const {
    auto beforeRelease = [this](double time) {
        // Strict comparisons skip a stage of zero length, so its division by zero is never
        // reached.
        if (time < attack)
            return time / attack;
        if (time < attack + decay)
            return 1.0 - (1.0 - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < 0.0)
        return 0.0;
    if (t < held)
        return beforeRelease(t);
    // A zero release means silence at once.
    double fall = release > 0.0 ? 1.0 - (t - held) / release : 0.0;
    // The fall starts from the level reached at `held`, not from sustain, so a note let go during
    // its attack doesn't jump.
    return beforeRelease(held) * std::max(0.0, fall);
}

void applyAdsr(Samples& samples, const Adsr& envelope, double held) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= static_cast<float>(envelope.level(timeOf(i), held));
    }
}

void applyCurve(Samples& samples, const std::function<double(double)>& levelAt) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(levelAt(timeOf(i)));
}

// The decay clock starts when the attack ends, so the level peaks at 1 there. `tau` must be above
// zero.
void applyStrike(Samples& samples, double attack, double tau) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = timeOf(i);
        double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        samples[i] *= static_cast<float>(rise * std::exp(-std::max(0.0, t - attack) / tau));
    }
}

}  // namespace audiogen
