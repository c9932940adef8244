#include <cmath>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderMist() {
    constexpr double kLength = 0.6;
    Samples fizz = whiteNoise(kLength, 909);
    applyFilter(fizz, FilterMode::BandPass, Sweep{4500.0, 6000.0}, 0.8);
    // Crackle: the level jumps every 4 ms, mostly low with a few sparks.
    Noise sparks(910);
    double level = 0.3;
    std::size_t block = samplesFor(0.004);
    for (std::size_t i = 0; i < fizz.size(); ++i) {
        if (i % block == 0)
            level = 0.25 + 0.75 * std::pow(sparks.unit(), 3.0);
        fizz[i] *= static_cast<float>(level);
    }
    applyFilter(fizz, FilterMode::LowPass, Sweep::constant(9000.0));  // smooth the level steps
    applyAdsr(fizz, Adsr{0.04, 0.1, 0.8, 0.18}, kLength - 0.18);
    return monoSound(fizz);
}

}  // namespace audiogen
