/*
 * Places two short chirps in one buffer, the second higher. It starts at 0.17 s, after the 0.13 s
 * first one has ended, so they stay apart.
 */
#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
// One chirp: up, over and a little down, with a quick flutter.
Samples chirp(double baseHz) {
    constexpr double kLength = 0.13;
    Samples squeak = toneWith(Wave::Sine, kLength, [=](double t) {
        // Half a sine wave, 0 at both ends and 1 in the middle: 1300 Hz peaks near 1950 Hz before
        // the flutter.
        double arc = std::sin(std::numbers::pi * t / kLength);
        return baseHz * (1.0 + 0.5 * arc) * (1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 40.0 * t));
    });
    Samples overtone = squeak;
    // Since 2 sin² x − 1 = −cos 2x, this doubles the pitch and follows every glide. It needs the
    // bare full-scale sine, so it comes before the mix and the envelope.
    for (std::size_t i = 0; i < overtone.size(); ++i)
        overtone[i] = 2.0f * squeak[i] * squeak[i] - 1.0f;  // an octave up
    mixInto(squeak, overtone, 0, 0.15f);
    applyFilter(squeak, FilterMode::HighPass, Sweep::constant(200.0));
    applyAdsr(squeak, Adsr{0.01, 0.03, 0.8, 0.04}, kLength - 0.04);
    return squeak;
}
}  // namespace

Sound renderAnimal() {
    Samples squeaks;
    mixInto(squeaks, chirp(1300.0), 0);
    mixInto(squeaks, chirp(1550.0), samplesFor(0.17));
    return monoSound(squeaks);
}

}  // namespace audiogen
