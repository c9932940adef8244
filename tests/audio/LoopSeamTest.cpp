// The four tunes loop without a click: the last sample flows into the first, the level is
// carried across the seam as across any beat, and the encoded file keeps the exact length.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "AudioChecks.h"
#include "GenerateAudio.h"
#include "recipes/Tunes.h"
#include "synth/SampleOps.h"
#include "synth/Song.h"

namespace audiogen::testing {
namespace {

// A two-second sine loop of `hz`: whole cycles loop cleanly, a fraction clicks.
Samples sineLoop(double hz) {
    // Two seconds of 440 Hz hold 880 whole cycles, so the wave meets itself. At 440.125 Hz there
    // are 880.25 cycles: the loop ends near the 0.5 peak and then jumps to 0.
    Samples loop(samplesFor(2.0));
    for (std::size_t i = 0; i < loop.size(); ++i) {
        loop[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * timeOf(i)));
    }
    return loop;
}

TEST(SeamCheckTest, TellsACleanLoopFromAClickAFadeOrAGap) {
    struct Case {
        const char* what;
        Samples loop;
        bool seamless;
    };
    // The faded and gapped loops keep the whole-cycle pitch, so it is their level at the seam that
    // must give them away, not a wave cut mid-cycle.
    Samples faded = sineLoop(440.0);
    fadeOut(faded, 0.3);
    Samples gap = sineLoop(440.0);
    // The 100 ms of silence more than covers the 50 ms whose loudness is measured before the seam.
    std::fill(gap.end() - static_cast<std::ptrdiff_t>(samplesFor(0.1)), gap.end(), 0.0f);
    const Case cases[] = {
        {"whole cycles", sineLoop(440.0), true},
        {"cut mid-cycle", sineLoop(440.125), false},
        {"faded out at the end", faded, false},
        {"silent before the seam", gap, false},
    };
    for (const Case& c : cases) {
        // Joins every 0.25 s in a two-second loop give seven places to compare the seam with, from
        // 0.25 s to 1.75 s.
        EXPECT_EQ(isSeamless(measureJoin(c.loop), joinsAtBeats(c.loop, samplesFor(0.25))), c.seamless)
            << c.what;
    }
}

struct TuneCase {
    const char* file;
    Song (*score)();

    // GoogleTest finds this by argument-dependent lookup and prints the file name for a failing
    // parameter instead of its raw bytes.
    friend void PrintTo(const TuneCase& tune, std::ostream* out) { *out << tune.file; }
};

class TuneTest : public ::testing::TestWithParam<TuneCase> {};

TEST_P(TuneTest, LoopsSeamlesslyBeforeAndAfterEncoding) {
    const AudioRecipe& recipe = recipeFor(GetParam().file);
    const Song song = GetParam().score();
    const std::size_t beatFrames = samplesFor(60.0 / song.bpm);
    Sound tune = renderFinished(recipe);
    ASSERT_EQ(tune.channels.size(), 2u);
    EXPECT_GE(tune.seconds(), 20.0);
    EXPECT_LE(tune.seconds(), 40.0);
    // Checked before rounding, since a sample count is whole and would hide a fraction. A score of
    // 64 beats at 120 bpm, for example, lasts 32 s, and that times the sample rate must be an
    // integer.
    const double exactFrames = song.beats * 60.0 / song.bpm * kSampleRate;
    EXPECT_NEAR(exactFrames, std::round(exactFrames), 1e-6)
        << "a loop of a fractional number of samples drifts";
    EXPECT_EQ(tune.frames(), samplesFor(song.beats * 60.0 / song.bpm));

    std::optional<std::vector<std::uint8_t>> bytes = encodeFor(recipe, tune);
    ASSERT_TRUE(bytes);
    std::optional<Sound> decoded = decodeOggVorbis(*bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->channels.size(), 2u);
    EXPECT_EQ(decoded->frames(), tune.frames()) << "not a sample of gap or overlap per turn";

    // Both versions go through the same checks, so a failure shows whether rendering or encoding
    // spoiled the seam.
    for (const Sound* version : {&tune, &*decoded}) {
        const char* which = version == &tune ? "rendered" : "decoded";
        for (const Samples& channel : version->channels) {
            Join seam = measureJoin(channel);
            EXPECT_TRUE(isSeamless(seam, joinsAtBeats(channel, beatFrames)))
                << which << ": jump " << seam.jump << " (nearby steps up to " << seam.nearbyStep
                << "), levels " << seam.levelBeforeDb << " / " << seam.levelAfterDb << " dB";
            EXPECT_LT(peakOf(channel), 1.0f) << which;
        }
    }
}

// The same tune played twice in a row and then left to ring out, in a loop long enough
// that nothing wraps round: what a listener would hear if the first turn simply went on.
Song playedTwiceInARow(const Song& song) {
    Song twice = song;
    // The third turn stays empty for the tails: a 32-beat tune becomes 96 beats long, with notes
    // starting in beats 0 to 64 and ringing out after that.
    twice.beats = 3.0 * song.beats;
    // The notes are copied before appending, because the destination is the same vector and may
    // reallocate as it grows.
    for (Track& track : twice.tracks)
        appendShifted(track.notes, std::vector<NoteEvent>(track.notes), song.beats);
    return twice;
}

TEST_P(TuneTest, SeamSoundsAsIfTheTuneSimplyPlayedOn) {
    const Song song = GetParam().score();
    const Sound loop = renderLoop(song);
    const Sound onAndOn = renderLoop(playedTwiceInARow(song));
    const std::size_t turn = loop.frames();
    const std::size_t around = samplesFor(2.0);
    // The sizes are unsigned, so a loop shorter than this would make turn - around wrap to a huge
    // index.
    ASSERT_GT(turn, around) << "the loop is shorter than the stretch compared around its seam";
    for (std::size_t c = 0; c < 2; ++c) {
        double worst = 0.0;
        for (std::size_t i = 0; i < 2 * around; ++i) {
            // The window spans two seconds either side of the seam. With a turn of 100 and 10
            // around it, i = 9 reads sample 99 in both, while i = 10 reads 0 in the loop and 100
            // in the continued tune.
            float looped = loop.channels[c][(turn - around + i) % turn];
            float continued = onAndOn.channels[c][turn - around + i];
            worst = std::max(worst, static_cast<double>(std::fabs(looped - continued)));
        }
        // The tolerance follows the channel's own peak: at a peak of 0.5 the two may differ by
        // less than 0.00005.
        EXPECT_LT(worst, 1e-4 * peakOf(loop.channels[c])) << "channel " << c;
    }
}

// Test names may not contain a dot, so the stem of the file is used.
INSTANTIATE_TEST_SUITE_P(
    EveryTune, TuneTest,
    ::testing::Values(TuneCase{"mapmusic.ogg", mapMusic}, TuneCase{"bgmusic1.ogg", bgMusic1},
                      TuneCase{"bgmusic2.ogg", bgMusic2}, TuneCase{"bgmusic3.ogg", bgMusic3}),
    [](const ::testing::TestParamInfo<TuneCase>& info) { return stemOf(info.param.file); });

}  // namespace
}  // namespace audiogen::testing
