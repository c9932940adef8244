#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace audiogen {

/// One note of a tune: when it starts and how long it lasts (in beats), its pitch and force.
struct NoteEvent {
    double beat = 0.0;
    double beats = 1.0;
    double hz = 0.0;  ///< 0 for drum hits, which have a pitch of their own
    float velocity = 0.8f;
};

/// Reads a line of notes written as space-separated tokens, starting at `startBeat`:
///   "C5" a note (letter, optional # or b, octave; C4 is middle C), "C4+E4+G4" a chord,
///   "r" a rest, ":0.5" or ":1/3" after a token sets the length in beats from there on
///   (1 to begin with), "!" after a token accents it, "~" plays it softly; "|" bar lines
///   are for the reader and are skipped. A bad token is logged and skipped.
std::vector<NoteEvent> parseNotes(std::string_view text, double startBeat = 0.0);

/// Reads a drum pattern, one character per step of `stepBeats` from `startBeat`:
/// "X" accented hit, "x" hit, "o" ghost hit, "." nothing; spaces and "|" are skipped.
std::vector<NoteEvent> parsePattern(std::string_view steps, double stepBeats, double startBeat = 0.0);

/// Plays one chord per bar of `beatsPerBar`, each written as a voicing like "F3 C4 F4 A4":
/// each character of `pattern` is one step of `stepBeats` (the pattern repeats to fill the
/// bar): a digit plays that voice (0 the lowest), "x" the whole chord, "." nothing.
std::vector<NoteEvent> chordPattern(const std::vector<std::string>& voicings, std::string_view pattern,
                                    double stepBeats, double beatsPerBar);

/// Moves every note of `events` by `semitones` (drum hits, which have no pitch, stay).
void transpose(std::vector<NoteEvent>& events, double semitones);

/// `text` written `times` times, separated by spaces: for repeated bars.
std::string repeated(std::string_view text, int times);

/// Appends `more` to `events`, shifted by `beatOffset` beats.
void appendShifted(std::vector<NoteEvent>& events, const std::vector<NoteEvent>& more, double beatOffset);

}  // namespace audiogen
