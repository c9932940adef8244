/*
 * Drops a triangle from 1400 to 320 Hz with a puff of noise whose band falls alongside it.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderShoot() {
    Samples thwip = tone(Wave::Triangle, 0.16, Sweep{1400.0, 320.0});
    applyStrike(thwip, 0.002, 0.05);
    Samples air = whiteNoise(0.1, 404);
    applyFilter(air, FilterMode::BandPass, Sweep{4000.0, 1500.0}, 1.0);
    applyStrike(air, 0.004, 0.03);
    mixInto(thwip, air, 0, 0.4f);
    return monoSound(thwip);
}

}  // namespace audiogen
