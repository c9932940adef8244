/*
 * Sets three noise cracks at uneven times and then a bell note at 0.11 s.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderEgg() {
    Samples egg;
    const double crackTimes[] = {0.0, 0.045, 0.085};
    const double crackPitch[] = {2600.0, 3200.0, 2900.0};
    for (int i = 0; i < 3; ++i) {
        // Each crack has its own seed. At 30 ms each is shorter than the smallest gap, 40 ms, so
        // they do not overlap.
        Samples crack = whiteNoise(0.03, 1100 + i);
        applyFilter(crack, FilterMode::BandPass, Sweep::constant(crackPitch[i]), 1.3);
        applyStrike(crack, 0.0003, 0.004);
        mixInto(egg, crack, samplesFor(crackTimes[i]), 0.9f);
    }
    mixInto(egg, glockenspiel(midiToHz(91), 0.1, 0.7f), samplesFor(0.11), 0.6f);  // G6
    endAt(egg, 0.7, 0.2);
    return monoSound(egg);
}

}  // namespace audiogen
