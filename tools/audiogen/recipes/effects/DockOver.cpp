/*
 * Blends a falling sine with a quiet triangle about an octave above, then adds a 15 ms noise tap.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderDockOver() {
    Samples tock = tone(Wave::Sine, 0.11, Sweep{720.0, 500.0});
    Samples overtone = tone(Wave::Triangle, 0.11, Sweep{1460.0, 1020.0});
    mixInto(tock, overtone, 0, 0.2f);
    // Struck after the blend so both tones share one decay; the knock joins later with its own
    // shorter one.
    applyStrike(tock, 0.0008, 0.028);
    Samples knock = whiteNoise(0.015, 202);
    applyFilter(knock, FilterMode::BandPass, Sweep::constant(3000.0), 1.2);
    applyStrike(knock, 0.0003, 0.004);
    mixInto(tock, knock, 0, 0.4f);
    return monoSound(tock);
}

}  // namespace audiogen
