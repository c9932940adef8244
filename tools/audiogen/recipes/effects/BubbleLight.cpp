/*
 * Scatters three chimes over a triangle zap that rises two octaves.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderBubbleLight() {
    Samples zap = tone(Wave::Triangle, 0.3, Sweep{800.0, 3200.0});
    applyStrike(zap, 0.002, 0.1);
    // Filtering comes before the chimes are mixed in, so they keep their full brightness.
    applyFilter(zap, FilterMode::LowPass, Sweep::constant(6000.0));
    const double sparkle[] = {midiToHz(88), midiToHz(95), midiToHz(100)};  // E6, B6, E7
    // The chimes enter at 0.06, 0.11 and 0.16 s, all within the 0.3 s zap.
    for (int i = 0; i < 3; ++i)
        mixInto(zap, chime(sparkle[i], 0.1, 0.8f), samplesFor(0.06 + 0.05 * i), 0.5f);
    endAt(zap, 0.8, 0.25);
    return monoSound(zap);
}

}  // namespace audiogen
