/*
 * Repeats a wood block six times, lower and softer each time, then ends on a deep knock.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderWoodGear() {
    constexpr int kTeeth = 6;
    constexpr double kToothGap = 0.065;
    Samples ratchet;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Force falls from 0.9 to 0.5 while the pitch falls from 1250 to 1100 Hz.
        float force = 0.9f - 0.08f * tooth;
        mixInto(ratchet, woodBlock(1250.0 - 30.0 * tooth, 0.0, force), samplesFor(kToothGap * tooth));
    }
    // Comes at 0.42 s, a longer wait than between teeth.
    mixInto(ratchet, woodBlock(620.0, 0.0, 1.0f), samplesFor(kToothGap * kTeeth + 0.03));  // it settles
    return monoSound(ratchet);
}

}  // namespace audiogen
