/*
 * Plays a rising tone and then its mirror image, with a quiet noise swish beneath them.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderExchange() {
    Samples up = tone(Wave::Triangle, 0.08, Sweep{600.0, 1100.0});
    Samples down = tone(Wave::Triangle, 0.08, Sweep{1100.0, 600.0});
    applyAdsr(up, Adsr{0.004, 0.03, 0.6, 0.02}, 0.06);
    applyAdsr(down, Adsr{0.004, 0.03, 0.6, 0.02}, 0.06);
    Samples swap = up;
    // The second starts at 0.09 s, 10 ms after the first has run out, so two blips are heard.
    mixInto(swap, down, samplesFor(0.09));
    Samples swish = whiteNoise(0.18, 2000);
    applyFilter(swish, FilterMode::BandPass, Sweep{2000.0, 4500.0}, 1.0);
    applyAdsr(swish, Adsr{0.04, 0.0, 1.0, 0.1}, 0.06);
    mixInto(swap, swish, 0, 0.25f);
    return monoSound(swap);
}

}  // namespace audiogen
