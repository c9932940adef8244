#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderPullSlingshot() {
    constexpr double kLength = 0.45;
    Samples stretch = tone(Wave::Saw, kLength, Sweep{110.0, 270.0});
    applyFilter(stretch, FilterMode::LowPass, Sweep{600.0, 1600.0}, 2.0);
    // The rubber creaks: a fast tremolo that quickens as it tightens.
    applyCurve(stretch,
               [](double t) { return 0.7 + 0.3 * std::sin(2.0 * std::numbers::pi * (24.0 + 20.0 * t) * t); });
    applyAdsr(stretch, Adsr{0.05, 0.0, 1.0, 0.09}, kLength - 0.09);
    return monoSound(stretch);
}

}  // namespace audiogen
