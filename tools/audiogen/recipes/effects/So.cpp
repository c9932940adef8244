/*
 * Plays a rising fourth on the marimba, with a quiet bell an octave above the second note.
 */
#include "recipes/Effects.h"
#include "synth/Synth.h"

namespace audiogen {

Sound renderSo() {
    Samples offer;
    mixInto(offer, marimba(midiToHz(79), 0.2, 0.9f), 0);                 // G5
    mixInto(offer, marimba(midiToHz(84), 0.4, 1.0f), samplesFor(0.15));  // C6
    mixInto(offer, glockenspiel(midiToHz(96), 0.3, 0.6f), samplesFor(0.15), 0.35f);
    endAt(offer, 0.8, 0.25);
    return monoSound(offer);
}

}  // namespace audiogen
