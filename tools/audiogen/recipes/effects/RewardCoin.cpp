/*
 * Joins a short square note to a longer one a fourth higher, then filters and scales them
 * together.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderRewardCoin() {
    Samples first = tone(Wave::Square, 0.08, Sweep::constant(midiToHz(83)));   // B5
    Samples second = tone(Wave::Square, 0.45, Sweep::constant(midiToHz(88)));  // E6
    applyAdsr(first, Adsr{0.002, 0.0, 1.0, 0.01}, 0.07);
    applyStrike(second, 0.002, 0.14);
    Samples coin = first;
    // Enters at 0.075 s, inside the first note's release from 0.07 to 0.08 s, so no gap opens.
    mixInto(coin, second, samplesFor(0.075));
    applyFilter(coin, FilterMode::LowPass, Sweep::constant(5000.0));
    scale(coin, 0.6f);
    return monoSound(coin);
}

}  // namespace audiogen
