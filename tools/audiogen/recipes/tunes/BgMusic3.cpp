/*
 * Builds a waltz of 24 bars in 3/4 as text scores, then pairs each score with an instrument voice,
 * a gain and a place in the stereo field. The parts are separate strings and lists that share
 * nothing but the bar grid, so they line up only because each one fills the same 72 beats.
 * Changing the number of bars means changing the chords, the three note strings and the constant
 * together.
 */
#include "recipes/Tunes.h"
#include "synth/Synth.h"

namespace audiogen {

Song bgMusic3() {
    constexpr double kBar = 3.0;  // a waltz
    constexpr int kBars = 24;
    // Am F C G | Am F G G | Am F C G | F G C Am | Dm G C F | Dm E Am E
    const std::vector<std::string> harp = {
        "A3 C4 E4", "A3 C4 F4", "G3 C4 E4", "G3 B3 D4", "A3 C4 E4", "A3 C4 F4",  "G3 B3 D4", "G3 B3 D4",
        "A3 C4 E4", "A3 C4 F4", "G3 C4 E4", "G3 B3 D4", "A3 C4 F4", "G3 B3 D4",  "G3 C4 E4", "A3 C4 E4",
        "A3 D4 F4", "G3 B3 D4", "G3 C4 E4", "A3 C4 F4", "A3 D4 F4", "G#3 B3 E4", "A3 C4 E4", "G#3 B3 E4"};
    // Lengths add up to 3 beats a bar if a note without one repeats the length before it: "E5:1 A5
    // C6" is 1 + 1 + 1.
    const char* musicBox =
        "E5:1 A5 C6 | C6:1.5 A5:0.5 F5:1 | G5:2 E5:1 | D5:1 G5 B5 | C6:1.5 B5:0.5 A5:1 | A5:1 F5 A5 |"
        "G5:1 D5 B4 | D5:3 | E5:1 A5 B5 | C6:1 A5 F5 | E5:1 G5 C6 | B5:2 G5:1 |"
        "A5:1 C6 F6 | D6:1.5 C6:0.5 B5:1 | C6:2 G5:1 | A5:2 E5:1 | F5:1 A5 D6 | B5:1 G5 D5 |"
        "E5:1 G5 C6 | A5:1.5 G5:0.5 F5:1 | D5:1 F5 A5 | G#5:2 B5:1 | A5:1 E5 C5 | B4:2 r:1";
    const char* bass =
        "A2:3 | F2 | C3 | G2 | A2 | F2 | G2 | G2 | A2 | F2 | C3 | G2 |"
        "F2 | G2 | C3 | A2 | D3 | G2 | C3 | F2 | D3 | E2 | A2 | E2";
    // The 24-beat rest keeps this line out of the first 8 bars; 16 notes of 3 beats then fill the
    // other 48.
    const char* counterMelody =
        "r:24 | C5:3 | C5 | G4 | B4 | C5 | D5 | E5 | E5 | F5 | D5 | E5 | C5 | A4 | B4 | C5 | B4";

    Song song;
    song.bpm = 150.0;
    // 3 × 24 = 72 beats, which last 28.8 s at 150 beats a minute.
    song.beats = kBar * kBars;
    song.room = {.roomSize = 0.7, .damping = 0.4, .width = 0.9};
    song.tracks.push_back({.voice = glockenspiel,
                           .notes = parseNotes(musicBox),
                           .gain = 0.85f,
                           .pan = 0.15f,
                           .reverbSend = 0.35f});
    // One step per beat; the pattern leaves the first beat of the bar to the bass.
    song.tracks.push_back({.voice = pluck,
                           .notes = chordPattern(harp, ".xx", 1.0, kBar),
                           .gain = 0.35f,
                           .pan = -0.3f,
                           .reverbSend = 0.3f,
                           .legato = 0.9});
    song.tracks.push_back({.voice = softBass,
                           .notes = parseNotes(bass),
                           .gain = 0.7f,
                           .pan = 0.0f,
                           .reverbSend = 0.05f,
                           .legato = 0.8});
    song.tracks.push_back({.voice = flute,
                           .notes = parseNotes(counterMelody),
                           .gain = 0.3f,
                           .pan = -0.25f,
                           .reverbSend = 0.35f,
                           .legato = 0.95});
    song.tracks.push_back({.voice = shaker,
                           .notes = parsePattern(repeated("Xoo", kBars), 1.0),
                           .gain = 0.25f,
                           .pan = 0.4f,
                           .reverbSend = 0.15f});
    return song;
}

}  // namespace audiogen
