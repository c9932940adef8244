/*
 * Feeds one falling saw with vibrato through two band-pass filters side by side, then sums them
 * with the upper one at half level.
 */
#include <cmath>
#include <numbers>

#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderCry() {
    constexpr double kLength = 0.9;
    Sweep fall{560.0, 360.0};
    Samples voice = toneWith(Wave::Saw, kLength, [&](double t) {
        // The vibrato swings 2% either way, about 11 Hz at the 560 Hz start.
        return fall.at(t / kLength) * (1.0 + 0.02 * std::sin(2.0 * std::numbers::pi * 6.5 * t));
    });
    // Two vowel resonances of a soft "aw".
    Samples low = voice, high = voice;
    // The filter works in place, which is why each resonance has its own copy of the voice.
    applyFilter(low, FilterMode::BandPass, Sweep{850.0, 650.0}, 4.0);
    applyFilter(high, FilterMode::BandPass, Sweep{1300.0, 1000.0}, 5.0);
    Samples aw = low;
    mixInto(aw, high, 0, 0.5f);
    applyAdsr(aw, Adsr{0.06, 0.2, 0.8, 0.3}, kLength - 0.3);
    return monoSound(aw);
}

}  // namespace audiogen
