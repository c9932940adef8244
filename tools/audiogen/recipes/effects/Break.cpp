/*
 * Layers a sine that leaps in pitch and levels off with a much shorter burst of high-passed noise.
 */
#include <cmath>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderBreak() {
    // The pitch starts at 420 Hz, passes about 989 Hz at 18 ms and approaches 1320 Hz.
    Samples pop =
        toneWith(Wave::Sine, 0.12, [](double t) { return 420.0 + 900.0 * (1.0 - std::exp(-t / 0.018)); });
    applyStrike(pop, 0.001, 0.028);
    Samples click = whiteNoise(0.02, 101);
    applyFilter(click, FilterMode::HighPass, Sweep::constant(2500.0));
    applyStrike(click, 0.0003, 0.003);
    mixInto(pop, click, 0, 0.35f);
    return monoSound(pop);
}

}  // namespace audiogen
