#include "recipes/Notes.h"
#include "synth/Synth.h"

namespace audiogen {

namespace {
constexpr int kLowestNote = 55;                      // G3: lower notes are lost on a phone's speaker
constexpr int kPentatonicSteps[] = {0, 2, 5, 7, 9};  // G A C D E: the C major pentatonic from G
constexpr double kNoteSeconds = 1.2;
}  // namespace

double pianoNoteHz(int index) {
    int octave = index / 5;
    return midiToHz(kLowestNote + 12 * octave + kPentatonicSteps[index % 5]);
}

Sound renderPianoNote(int index) {
    double hz = pianoNoteHz(index);
    Samples note = marimba(hz, 0.2, 0.9f);
    mixInto(note, glockenspiel(hz, 0.2, 0.5f), 0, 0.3f);
    if (note.size() > samplesFor(kNoteSeconds))
        note.resize(samplesFor(kNoteSeconds));
    fadeOut(note, 0.3);
    return monoSound(note);
}

}  // namespace audiogen
