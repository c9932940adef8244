/*
 * Drives a warbling square wave up to six times its starting pitch and lets a chime ring out from
 * the top.
 */
#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderEnergy() {
    constexpr double kRise = 0.45;
    Sweep climb{220.0, 1320.0};
    // The tone runs 0.05 s past kRise to leave room for the release.
    Samples charge = toneWith(Wave::Square, kRise + 0.05, [&](double t) {
        return climb.at(t / kRise) * (1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 25.0 * t));
    });
    applyFilter(charge, FilterMode::LowPass, Sweep{1200.0, 5000.0});
    applyAdsr(charge, Adsr{0.02, 0.0, 1.0, 0.06}, kRise);
    scale(charge, 0.5f);
    // Enters at 0.42 s, just before the climb peaks at 0.45 s.
    mixInto(charge, chime(midiToHz(88), 0.1, 0.9f), samplesFor(kRise - 0.03), 0.6f);  // E6 at the top
    endAt(charge, 0.8, 0.25);
    return monoSound(charge);
}

}  // namespace audiogen
