/*
 * Builds a swung score in G major as data for later rendering. Melody and bass are written out
 * note by note, while the chords and percussion repeat short patterns. The parts meet only through
 * their beat counts, so each must fill the same 16 bars.
 */
#include "recipes/Tunes.h"
#include "synth/Synth.h"

namespace audiogen {

Song bgMusic2() {
    constexpr double kBar = 4.0;
    constexpr int kBars = 16;
    // G Em C D | G Em Am-D G | C C G Em | Am D G D
    const std::vector<std::string> chords = {
        "G3 B3 D4", "G3 B3 E4", "G3 C4 E4", "F#3 A3 D4", "G3 B3 D4", "G3 B3 E4",  "A3 C4 E4", "G3 B3 D4",
        "G3 C4 E4", "G3 C4 E4", "G3 B3 D4", "G3 B3 E4",  "A3 C4 E4", "F#3 A3 D4", "G3 B3 D4", "F#3 A3 D4"};
    // Each bar between the strokes must add up to four beats: the first is four notes of 0.5 and
    // two of 1.
    const char* melody =
        "B4:0.5 D5 G5 D5 B4:1 A4 | G4:0.5 B4 E5:1 D5:0.5 B4 G4:1 | E5:0.5 G5 E5 C5 D5:1 E5 |"
        "F#5:1.5 E5:0.5 D5:1 A4 | B4:0.5 D5 G5 A5 B5:1 G5 | E5:1 G5:0.5 E5 B4:2 |"
        "C5:0.5 E5 A5:1 F#5:0.5 E5 D5:1 | G5:2 r | G5:0.5 E5 C5 E5 G5:1 C6 | B5:1 A5:0.5 G5 E5:2 |"
        "D5:0.5 G5 B5:1 A5:0.5 G5 D5:1 | E5:1.5 F#5:0.5 G5:1 B5 | A5:0.5 G5 E5 C5 A4:1 C5 |"
        "D5:1 F#5 A5 F#5 | G5:1 B4:0.5 D5 G5:1 B5 | A5:1 F#5:0.5 E5 D5:1 r";
    // No lengths are given: four notes a bar, one to each beat. In bar 7 the chord entry stays on
    // A minor, so the D3 and F#3 here, with the melody's F#5, make the change to D.
    const char* walkingBass =
        "G2 B2 D3 E3 | E2 G2 B2 D3 | C3 E3 G3 E3 | D3 F#3 A3 F#3 | G2 B2 D3 B2 | E2 F#2 G2 B2 |"
        "A2 C3 D3 F#3 | G2 D3 G2 F#2 | C3 G2 C3 E3 | C3 E3 G3 A3 | B2 G2 D3 B2 | E3 D3 B2 G2 |"
        "A2 C3 E3 C3 | D3 A2 F#2 A2 | G2 B2 D3 G3 | D3 C3 B2 A2";

    Song song;
    song.bpm = 126.0;  // exactly 21000 samples a beat, so the loop is a whole number of samples
    // 64 beats of 21000 samples come to 1344000 samples. Another tempo or bar count needs the same
    // check to keep the loop whole.
    song.beats = kBar * kBars;
    song.swing = 0.08;
    song.room = {.roomSize = 0.55, .damping = 0.55, .width = 0.85};
    song.tracks.push_back(
        {.voice = marimba, .notes = parseNotes(melody), .gain = 0.95f, .pan = -0.15f, .reverbSend = 0.25f});
    // Hits on the second and fourth beats, the same steps as the snare, leaving the first and
    // third to bass and kick.
    song.tracks.push_back({.voice = pluck,
                           .notes = chordPattern(chords, "..x...x.", 0.5, kBar),
                           .gain = 0.4f,
                           .pan = 0.35f,
                           .reverbSend = 0.2f,
                           .legato = 0.6});
    song.tracks.push_back({.voice = softBass,
                           .notes = parseNotes(walkingBass),
                           .gain = 0.75f,
                           .pan = 0.0f,
                           .reverbSend = 0.05f,
                           .legato = 0.8});
    // Eight half-beat steps a bar here, not the sixteen quarter-beat steps that finer patterns
    // would use, so the step length and the text must change together.
    song.tracks.push_back({.voice = kick,
                           .notes = parsePattern(repeated("X...x...", kBars), 0.5),
                           .gain = 0.45f,
                           .reverbSend = 0.0f});
    song.tracks.push_back({.voice = snare,
                           .notes = parsePattern(repeated("..o...o.", kBars), 0.5),
                           .gain = 0.3f,
                           .pan = -0.1f,
                           .reverbSend = 0.2f});
    // A hit on every half beat, with the two marks alternating between the beat and the half beat
    // after it.
    song.tracks.push_back({.voice = hiHat,
                           .notes = parsePattern(repeated("xoxoxoxo", kBars), 0.5),
                           .gain = 0.3f,
                           .pan = 0.3f,
                           .reverbSend = 0.05f});
    // This pattern spans two bars, hence half as many repeats; an odd kBars would leave the last
    // bar without it. Its one hit falls at beat 7.5 of each eight, leading into the next pair of
    // bars.
    song.tracks.push_back({.voice = woodBlock,
                           .notes = parsePattern(repeated("........ .......x", kBars / 2), 0.5),
                           .gain = 0.35f,
                           .pan = -0.45f,
                           .reverbSend = 0.3f});
    return song;
}

}  // namespace audiogen
