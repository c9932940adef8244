/*
 * Opens a low-pass over noise while a quieter saw climbs beneath it.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderRocket() {
    constexpr double kLength = 0.9;
    Samples roar = whiteNoise(kLength, 707);
    applyFilter(roar, FilterMode::LowPass, Sweep{300.0, 6000.0}, 1.1);
    Samples engine = tone(Wave::Saw, kLength, Sweep{140.0, 900.0});
    applyFilter(engine, FilterMode::LowPass, Sweep::constant(2000.0));
    mixInto(roar, engine, 0, 0.3f);
    // The 0.45 s hold and 0.45 s release add up to kLength, so change them together.
    applyAdsr(roar, Adsr{0.15, 0.2, 0.7, 0.45}, 0.45);
    return monoSound(roar);
}

}  // namespace audiogen
