/*
 * Builds a 12-bar piece in 4/4 from two chord lists, two note strings and a shaker pattern, and
 * hands back the finished score with its tempo and room. Guitar and pads spell the same harmony
 * bar by bar, one chord entry per bar, so an edit to one list needs the same edit in the other.
 * The melody and bass strings must also keep to 4 beats a bar to stay over their chords.
 */
#include "recipes/Tunes.h"
#include "synth/Synth.h"

namespace audiogen {

Song mapMusic() {
    constexpr double kBar = 4.0;
    constexpr int kBars = 12;
    // F Dm Bb C | F Am Bb C | Dm Bb Gm C, then round again to F.
    const std::vector<std::string> guitar = {"F3 C4 F4 A4", "D3 A3 D4 F4",   "Bb2 F3 Bb3 D4", "C3 G3 C4 E4",
                                             "F3 C4 F4 A4", "A2 E3 A3 C4",   "Bb2 F3 Bb3 D4", "C3 G3 C4 E4",
                                             "D3 A3 D4 F4", "Bb2 F3 Bb3 D4", "G2 D3 G3 Bb3",  "C3 G3 Bb3 E4"};
    // Three close notes per chord, above the low roots of the guitar list. Both lists turn the
    // last C into a seventh chord with Bb3, which pulls back to the opening F.
    const std::vector<std::string> pads = {"A3 C4 F4", "A3 D4 F4",  "Bb3 D4 F4", "G3 C4 E4",
                                           "A3 C4 F4", "A3 C4 E4",  "Bb3 D4 F4", "G3 C4 E4",
                                           "A3 D4 F4", "Bb3 D4 F4", "G3 Bb3 D4", "G3 Bb3 E4"};
    const char* melody =
        "A4:1 C5:0.5 A4 G4:1 F4 | A4:1.5 D5:0.5 C5:1 A4 | Bb4:1 D5 F5 D5 | C5:1.5 Bb4:0.5 A4:1 G4 |"
        "F4:0.5 G4 A4:1 C5 F5 | E5:1.5 C5:0.5 A4:2 | D5:1 C5:0.5 Bb4 A4:1 Bb4 | G4:3 r:1 |"
        "D5:1 F5 E5:0.5 D5 C5:1 | D5:1.5 Bb4:0.5 F4:2 | G4:1 Bb4 D5 C5:0.5 Bb4 | A4:1 G4 E4 C5";
    const char* bass =
        "F2:2 C3:1 F2 | D3:2 A2:1 D3 | Bb2:2 F2:1 Bb2 | C3:2 G2:1 C3 | F2:2 C3:1 F2 | A2:2 E2:1 A2 |"
        "Bb2:2 F2:1 Bb2 | C3:2 G2:1 E2 | D3:2 A2:1 D3 | Bb2:2 F2:1 Bb2 | G2:2 D3:1 G2 | C3:2 G2:1 E2";

    Song song;
    song.bpm = 96.0;
    // 4 × 12 = 48 beats, or 30 s at 96 beats a minute.
    song.beats = kBar * kBars;
    song.room = {.roomSize = 0.65, .damping = 0.5, .width = 0.9};
    // The digits pick chord notes counted from 0, so each guitar chord needs four notes for the 3
    // to exist. Eight steps of half a beat fill the 4-beat bar.
    song.tracks.push_back({.voice = pluck,
                           .notes = chordPattern(guitar, "01232121", 0.5, kBar),
                           .gain = 0.45f,
                           .pan = -0.35f,
                           .reverbSend = 0.25f,
                           .legato = 1.8});
    // A single step as long as the bar: each chord is struck once and held.
    song.tracks.push_back({.voice = pad,
                           .notes = chordPattern(pads, "x", kBar, kBar),
                           .gain = 0.18f,
                           .pan = 0.2f,
                           .reverbSend = 0.4f,
                           .legato = 1.0});
    song.tracks.push_back(
        {.voice = marimba, .notes = parseNotes(melody), .gain = 0.9f, .pan = 0.15f, .reverbSend = 0.3f});
    song.tracks.push_back({.voice = softBass,
                           .notes = parseNotes(bass),
                           .gain = 0.7f,
                           .pan = 0.0f,
                           .reverbSend = 0.05f,
                           .legato = 0.85});
    song.tracks.push_back({.voice = shaker,
                           .notes = parsePattern(repeated("oxox oxox", kBars), 0.5),
                           .gain = 0.3f,
                           .pan = 0.45f,
                           .reverbSend = 0.15f});
    return song;
}

}  // namespace audiogen
