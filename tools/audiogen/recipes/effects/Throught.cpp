/*
 * Shapes one noise burst with a band-pass that climbs from 500 to 3500 Hz.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderThrought() {
    constexpr double kLength = 0.3;
    Samples air = whiteNoise(kLength, 303);
    applyFilter(air, FilterMode::BandPass, Sweep{500.0, 3500.0}, 1.4);
    // Hold and release end at 0.29 s, just inside kLength.
    applyAdsr(air, Adsr{0.08, 0.0, 1.0, kLength - 0.1}, 0.09);
    return monoSound(air);
}

}  // namespace audiogen
