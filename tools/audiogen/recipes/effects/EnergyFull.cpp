/*
 * Lifts a triangle two octaves in 0.25 s, then rolls four bell notes over a pad.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderEnergyFull() {
    constexpr double kRise = 0.25;
    Samples full = tone(Wave::Triangle, kRise, Sweep{400.0, 1600.0});
    applyAdsr(full, Adsr{0.03, 0.0, 1.0, 0.05}, kRise - 0.05);
    scale(full, 0.5f);
    constexpr int kChord[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        // The bells enter at 0.25, 0.275, 0.3 and 0.325 s.
        mixInto(full, glockenspiel(midiToHz(kChord[i]), 0.4, 0.8f), samplesFor(kRise + 0.025 * i), 0.45f);
    }
    // Starts at 0.15 s, still under the sweep, so it bridges the rise and the chord.
    mixInto(full, pad(midiToHz(72), 0.45, 0.8f), samplesFor(kRise - 0.1), 0.5f);
    endAt(full, 1.2, 0.3);
    return monoSound(full);
}

}  // namespace audiogen
