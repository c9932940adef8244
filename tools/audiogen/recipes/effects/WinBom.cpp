/*
 * Runs seven chimes up a C major chord over a faint high-passed hiss.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderWinBom() {
    constexpr double kLength = 1.1;
    constexpr int kArpeggio[] = {84, 88, 91, 96, 100, 103, 108};  // C6 E6 G6 C7 E7 G7 C8
    Samples glitter;
    for (int i = 0; i < 7; ++i) {
        // Notes come 45 ms apart and soften from 0.9 to 0.6, the last at 0.27 s.
        mixInto(glitter, chime(midiToHz(kArpeggio[i]), 0.1, 0.9f - 0.05f * i), samplesFor(0.045 * i), 0.5f);
    }
    Samples shimmer = whiteNoise(kLength, 1300);
    applyFilter(shimmer, FilterMode::HighPass, Sweep::constant(6000.0));
    // Hold and release end at 1.05 s, inside the 1.1 s of noise.
    applyAdsr(shimmer, Adsr{0.25, 0.2, 0.5, 0.55}, 0.5);
    mixInto(glitter, shimmer, 0, 0.12f);
    endAt(glitter, 1.2, 0.3);
    return monoSound(glitter);
}

}  // namespace audiogen
