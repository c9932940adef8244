#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderSuccess() {
    // Up the C major chord, then the chord itself under a high C.
    Samples fanfare;
    constexpr int kRun[] = {72, 76, 79};  // C5 E5 G5
    constexpr double kStep = 0.11;
    for (int i = 0; i < 3; ++i) {
        mixInto(fanfare, squareLead(midiToHz(kRun[i]), 0.09, 0.9f), samplesFor(kStep * i));
        mixInto(fanfare, glockenspiel(midiToHz(kRun[i] + 12), 0.09, 0.6f), samplesFor(kStep * i), 0.4f);
    }
    double top = 3 * kStep;
    mixInto(fanfare, squareLead(midiToHz(84), 0.75, 1.0f), samplesFor(top));
    for (int note : {72, 76, 79})
        mixInto(fanfare, pluck(midiToHz(note), 0.9, 0.8f), samplesFor(top), 0.5f);
    mixInto(fanfare, glockenspiel(midiToHz(96), 0.3, 0.8f), samplesFor(top), 0.4f);
    endAt(fanfare, 1.5, 0.3);
    return monoSound(fanfare);
}

}  // namespace audiogen
