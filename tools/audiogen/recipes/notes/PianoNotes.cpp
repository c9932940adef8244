#include "recipes/Notes.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
constexpr int kLowestNote = 48;                      // C3
constexpr int kPentatonicSteps[] = {0, 2, 4, 7, 9};  // C D E G A
constexpr double kNoteSeconds = 1.2;
}  // namespace

double pianoNoteHz(int index) {
    int octave = index / 5;
    return midiToHz(kLowestNote + 12 * octave + kPentatonicSteps[index % 5]);
}

Sound renderPianoNote(int index) {
    double hz = pianoNoteHz(index);
    Samples note = marimba(hz, 0.2, 0.9f);
    mixInto(note, glockenspiel(hz, 0.2, 0.5f), 0, 0.25f);
    if (note.size() > samplesFor(kNoteSeconds))
        note.resize(samplesFor(kNoteSeconds));
    fadeOut(note, 0.3);
    return monoSound(note);
}

}  // namespace audiogen
