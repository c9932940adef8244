/*
 * Stacks a falling sine, noise that darkens under a closing low-pass, and a brief high-passed
 * crack. Each layer gets its own strike before mixing, so they die away at different speeds.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderBubbleBomb() {
    constexpr double kLength = 1.1;
    Samples boom = tone(Wave::Sine, kLength, Sweep{95.0, 36.0});
    applyStrike(boom, 0.003, 0.3);
    Samples blast = whiteNoise(kLength, 808);
    applyFilter(blast, FilterMode::LowPass, Sweep{3200.0, 150.0}, 0.8);
    applyStrike(blast, 0.002, 0.2);
    mixInto(boom, blast, 0, 0.8f);
    Samples crack = whiteNoise(0.05, 809);
    applyFilter(crack, FilterMode::HighPass, Sweep::constant(1800.0));
    applyStrike(crack, 0.0005, 0.008);
    mixInto(boom, crack, 0, 0.5f);
    // Applied to the finished mix, so the layers reach the end together.
    fadeOut(boom, 0.2);
    return monoSound(boom);
}

}  // namespace audiogen
