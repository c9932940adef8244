// The tiny score language the tunes are written in, and the loop the sequencer renders.
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "synth/Percussion.h"
#include "synth/SampleOps.h"
#include "synth/Score.h"
#include "synth/Song.h"

namespace audiogen::testing {
namespace {

struct Expected {
    double beat;
    double beats;
    double hz;
    float velocity;
};

void expectEvents(const std::vector<NoteEvent>& events, const std::vector<Expected>& expected,
                  const char* what) {
    ASSERT_EQ(events.size(), expected.size()) << what;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_DOUBLE_EQ(events[i].beat, expected[i].beat) << what << " event " << i;
        EXPECT_DOUBLE_EQ(events[i].beats, expected[i].beats) << what << " event " << i;
        EXPECT_NEAR(events[i].hz, expected[i].hz, 0.01) << what << " event " << i;
        EXPECT_FLOAT_EQ(events[i].velocity, expected[i].velocity) << what << " event " << i;
    }
}

TEST(ParseNotesTest, ReadsPitchesLengthsChordsRestsAndAccents) {
    struct Case {
        const char* text;
        std::vector<Expected> events;
    };
    const Case cases[] = {
        {"A4 C4 A0 C8",
         {{0, 1, 440.0, 0.8f}, {1, 1, 261.63, 0.8f}, {2, 1, 27.5, 0.8f}, {3, 1, 4186.01, 0.8f}}},
        {"F#4 Gb4 Bb3 B#3",
         {{0, 1, 369.99, 0.8f}, {1, 1, 369.99, 0.8f}, {2, 1, 233.08, 0.8f}, {3, 1, 261.63, 0.8f}}},
        {"C4:2 D4 E4:0.5 F4:1/3 G4",
         {{0, 2, 261.63, 0.8f},
          {2, 2, 293.66, 0.8f},
          {4, 0.5, 329.63, 0.8f},
          {4.5, 1.0 / 3, 349.23, 0.8f},
          {4.5 + 1.0 / 3, 1.0 / 3, 392.0, 0.8f}}},
        {"r:2 C4+E4 | r A4!:0.5 A4~",
         {{2, 2, 261.63, 0.8f}, {2, 2, 329.63, 0.8f}, {6, 0.5, 440.0, 1.0f}, {6.5, 0.5, 440.0, 0.5f}}},
        {"C4|D4\nE4", {{0, 1, 261.63, 0.8f}, {1, 1, 293.66, 0.8f}, {2, 1, 329.63, 0.8f}}},
    };
    for (const Case& c : cases)
        expectEvents(parseNotes(c.text), c.events, c.text);
    expectEvents(parseNotes("C4", 8.0), {{8, 1, 261.63, 0.8f}}, "from a later beat");
}

TEST(ParseNotesTest, LogsAndSkipsBadTokensButKeepsTime) {
    LogCapture log;
    // A bad pitch is a silent beat; a bad length keeps the length before it.
    expectEvents(parseNotes("C4 H4 C10 E4:x G4"),
                 {{0, 1, 261.63, 0.8f}, {3, 1, 329.63, 0.8f}, {4, 1, 392.0, 0.8f}}, "bad tokens");
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(ParsePatternTest, ReadsHitsAccentsGhostsAndRests) {
    LogCapture log;
    expectEvents(parsePattern("X.x| o?", 0.25, 1.0),
                 {{1.0, 0.25, 0, 1.0f}, {1.5, 0.25, 0, 0.8f}, {1.75, 0.25, 0, 0.5f}}, "pattern");
    EXPECT_EQ(log.lines().size(), 1u) << "the unknown step '?'";
}

TEST(ChordPatternTest, PlaysVoicesOrWholeChordsBarByBar) {
    std::vector<NoteEvent> events = chordPattern({"C4 E4 G4", "A3 C4 E4"}, "0x.2", 0.5, 2.0);
    expectEvents(events,
                 {{0.0, 0.5, 261.63, 0.8f},
                  {0.5, 0.5, 261.63, 0.8f},
                  {0.5, 0.5, 329.63, 0.8f},
                  {0.5, 0.5, 392.0, 0.8f},
                  {1.5, 0.5, 392.0, 0.8f},
                  {2.0, 0.5, 220.0, 0.8f},
                  {2.5, 0.5, 220.0, 0.8f},
                  {2.5, 0.5, 261.63, 0.8f},
                  {2.5, 0.5, 329.63, 0.8f},
                  {3.5, 0.5, 329.63, 0.8f}},
                 "two bars");
}

TEST(SongTest, SwingPushesOnlyTheOffBeatLate) {
    Song song;
    song.bpm = 60.0;
    song.swing = 0.1;
    EXPECT_DOUBLE_EQ(secondsAt(song, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(secondsAt(song, 2.5), 2.6);
    EXPECT_DOUBLE_EQ(secondsAt(song, 3.0), 3.0);
}

TEST(SongTest, ATailThatRunsPastTheEndRingsOnAtTheStart) {
    // One kick on the last beat of a two-beat loop: its ring must come round to the start,
    // or the loop would cut it off with a click.
    Song song;
    song.bpm = 240.0;  // a quarter of a second per beat; the kick rings longer than that
    song.beats = 2.0;
    song.tracks.push_back({.voice = kick, .notes = parsePattern(".x", 1.0), .reverbSend = 0.0f});
    Sound loop = renderLoop(song);
    ASSERT_EQ(loop.frames(), samplesFor(0.5));
    const std::size_t ringing = samplesFor(0.05);
    EXPECT_GT(rmsOf(loop.channels[0], 0, ringing), 0.01) << "the kick's tail at the start";
    EXPECT_LT(std::fabs(loop.channels[0].front() - loop.channels[0].back()), 0.05);
}

TEST(SongTest, TheRoomsTailWrapsRoundTheLoopToo) {
    Song song;
    song.bpm = 120.0;
    song.beats = 8.0;
    song.tracks.push_back({.voice = kick, .notes = parsePattern(".......X", 1.0), .reverbSend = 1.0f});
    Sound loop = renderLoop(song);
    // Well after the kick's own ring, the room still sounds at the start of the next turn.
    EXPECT_GT(rmsOf(loop.channels[1], samplesFor(0.2), samplesFor(0.1)), 1e-4);
}

}  // namespace
}  // namespace audiogen::testing
