/*
 * Imitates a voice: a saw wave with a rising and falling pitch feeds two resonances side by side,
 * and their sum is low-passed and shaped. vowelAt supplies the moving resonance frequencies.
 */
#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
// Where the mouth's two main resonances sit as the meow moves from "mee" through "ah" to "ow".
struct Vowel {
    double first;
    double second;
};
// Expects u from 0 to 1. Both branches give kAh at 0.45, so there is no jump; u = 0.225 gives 575
// and 1750 Hz.
Vowel vowelAt(double u) {
    constexpr Vowel kEe{350.0, 2200.0}, kAh{800.0, 1300.0}, kOw{520.0, 900.0};
    auto blend = [](Vowel a, Vowel b, double k) {
        return Vowel{a.first + (b.first - a.first) * k, a.second + (b.second - a.second) * k};
    };
    return u < 0.45 ? blend(kEe, kAh, u / 0.45) : blend(kAh, kOw, (u - 0.45) / 0.55);
}
}  // namespace

Sound renderCat() {
    constexpr double kLength = 0.65;
    Samples throat = toneWith(Wave::Saw, kLength, [](double t) {
        double u = t / kLength;
        // Runs from 480 Hz through 715 Hz at the middle to 390 Hz at the end.
        double contour = 480.0 + 280.0 * std::sin(std::numbers::pi * u) - 90.0 * u;  // up, then down
        return contour * (1.0 + 0.015 * std::sin(2.0 * std::numbers::pi * 7.0 * t));
    });
    Samples meow(throat.size(), 0.0f);
    // These live outside the loop because each carries its state from one sample to the next.
    StateVariableFilter first, second;
    for (std::size_t i = 0; i < throat.size(); ++i) {
        // Retuning every eighth sample saves work, and i = 0 counts, so both filters are tuned
        // before their first sample.
        if (i % 8 == 0) {
            Vowel vowel = vowelAt(timeOf(i) / kLength);
            first.tune(vowel.first, 5.0);
            second.tune(vowel.second, 7.0);
        }
        meow[i] = first.process(throat[i]).band + 0.6f * second.process(throat[i]).band;
    }
    applyFilter(meow, FilterMode::LowPass, Sweep{900.0, 5000.0});  // the closed "m" opens
    applyAdsr(meow, Adsr{0.05, 0.1, 0.85, 0.18}, kLength - 0.18);
    return monoSound(meow);
}

}  // namespace audiogen
