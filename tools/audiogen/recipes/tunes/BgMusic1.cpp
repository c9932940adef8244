/*
 * Describes the tune as data and renders nothing itself. Text for the melody, chords and drums is
 * parsed into note events, and each track pairs them with a voice function and its mix settings.
 * All parts must cover the same 16 bars of four beats, or they drift apart.
 */
#include "recipes/Tunes.h"
#include "synth/Synth.h"

namespace audiogen {

Song bgMusic1() {
    constexpr double kBar = 4.0;
    constexpr int kBars = 16;
    // C Am F G | C Am G7 C | F G Em Am | F G C G
    const std::vector<std::string> chords = {
        "C4 E4 G4", "A3 C4 E4", "A3 C4 F4", "G3 B3 D4", "C4 E4 G4", "A3 C4 E4", "G3 B3 F4", "C4 E4 G4",
        "A3 C4 F4", "G3 B3 D4", "G3 B3 E4", "A3 C4 E4", "A3 C4 F4", "G3 B3 D4", "C4 E4 G4", "G3 B3 D4"};
    // One entry per bar, in step with the chords list, so edit the two together. Each holds root,
    // fifth and octave.
    const std::vector<std::string> roots = {
        "C3 G3 C4", "A2 E3 A3", "F2 C3 F3", "G2 D3 G3", "C3 G3 C4", "A2 E3 A3", "G2 D3 G3", "C3 G3 C4",
        "F2 C3 F3", "G2 D3 G3", "E2 B2 E3", "A2 E3 A3", "F2 C3 F3", "G2 D3 G3", "C3 G3 C4", "G2 D3 G3"};
    // A length after a colon holds until the next one: the first bar is 0.5 + 0.5 + 1 + 0.5 + 0.5
    // + 1 = 4 beats.
    const char* melody =
        "E5:0.5 G5 C6:1 G5:0.5 E5 G5:1 | A5:1 G5:0.5 E5 C5:2 | F5:0.5 A5 C6:1 A5:0.5 F5 A5:1 |"
        "G5:1.5 F5:0.5 E5:1 D5 | E5:0.5 G5 C6:1 D6:0.5 C6 G5:1 | A5:1 C6:0.5 A5 E5:2 |"
        "F5:1 E5:0.5 D5 G5:1 B4 | C5:2 r | A5:1 C6 A5:0.5 G5 F5:1 | G5:1 B5 D6 B5 |"
        "B5:1.5 A5:0.5 G5:1 E5 | A5:1 E5:0.5 A5 C6:2 | C6:1 A5 F5 A5 | B5:1 D6 B5:0.5 A5 G5:1 |"
        "E5:0.5 G5 C6:1 G5 E5 | D5:1 E5:0.5 F5 G5:1 r";
    std::vector<NoteEvent> echo = parseNotes(melody);
    // An octave below the melody. Only the pitch moves, so this part sounds together with the
    // lead, not after it.
    transpose(echo, -12.0);

    Song song;
    song.bpm = 120.0;
    // 64 beats, which last 32 s at 120 beats a minute.
    song.beats = kBar * kBars;
    song.room = {.roomSize = 0.5, .damping = 0.45, .width = 0.8};
    song.tracks.push_back(
        {.voice = glockenspiel, .notes = parseNotes(melody), .gain = 0.8f, .pan = 0.2f, .reverbSend = 0.3f});
    song.tracks.push_back(
        {.voice = squareLead, .notes = echo, .gain = 0.22f, .pan = -0.2f, .reverbSend = 0.2f, .legato = 0.7});
    // Eight half-beat steps fill the bar, and the plucks fall between the beats.
    song.tracks.push_back({.voice = pluck,
                           .notes = chordPattern(chords, ".x.x.x.x", 0.5, kBar),
                           .gain = 0.35f,
                           .pan = -0.4f,
                           .reverbSend = 0.2f,
                           .legato = 0.5});
    song.tracks.push_back({.voice = softBass,
                           .notes = chordPattern(roots, "0.1.2.1.", 0.5, kBar),
                           .gain = 0.75f,
                           .pan = 0.0f,
                           .reverbSend = 0.05f,
                           .legato = 1.4});
    // Sixteen quarter-beat steps make one bar; a pattern of another length would shift every later
    // repeat. The kick takes the first and third beats.
    song.tracks.push_back({.voice = kick,
                           .notes = parsePattern(repeated("X.......x.......", kBars), 0.25),
                           .gain = 0.55f,
                           .reverbSend = 0.0f});
    // Steps 4 and 12, counted from 0, are the second and fourth beats, answering the kick.
    song.tracks.push_back({.voice = clap,
                           .notes = parsePattern(repeated("....x.......x...", kBars), 0.25),
                           .gain = 0.3f,
                           .pan = 0.1f,
                           .reverbSend = 0.2f});
    song.tracks.push_back({.voice = hiHat,
                           .notes = parsePattern(repeated("x.o.x.o.x.o.x.o.", kBars), 0.25),
                           .gain = 0.3f,
                           .pan = 0.35f,
                           .reverbSend = 0.05f});
    return song;
}

}  // namespace audiogen
