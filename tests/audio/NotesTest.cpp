// The 22 bucket notes form a rising scale: each one is a scale step above the one before.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioChecks.h"
#include "GenerateAudio.h"
#include "recipes/Notes.h"
#include "synth/Oscillator.h"
#include "synth/Voices.h"

namespace audiogen::testing {
namespace {

double semitonesBetween(double lowHz, double highHz) {
    // An octave is 12 semitones, so 196 Hz to 220 Hz gives about 2. The result is negative when
    // the second pitch is the lower one.
    return 12.0 * std::log2(highHz / lowHz);
}

TEST(PitchEstimateTest, FindsTheFundamentalOfKnownTones) {
    struct Case {
        const char* what;
        Samples samples;
        double hz;
    };
    // The last two tones carry strong overtones; an estimate that locked on to one an octave up
    // would be 12 semitones off.
    const Case cases[] = {
        {"low sine", tone(Wave::Sine, 0.3, Sweep::constant(130.81)), 130.81},
        {"high sine", tone(Wave::Sine, 0.3, Sweep::constant(2349.3)), 2349.3},
        {"square, rich in overtones", tone(Wave::Square, 0.3, Sweep::constant(440.0)), 440.0},
        {"marimba, with its bright second mode", marimba(261.63, 0.2, 1.0f), 261.63},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(semitonesBetween(c.hz, estimateFundamentalHz(c.samples, 0.02, 0.08)), 0.0, 0.2) << c.what;
    }
}

TEST(PianoNotesTest, RiseOneStepOfThePentatonicScaleAtATime) {
    std::vector<double> heard;
    for (int n = 0; n < 22; ++n) {
        Sound note = renderFinished(recipeFor("piano" + std::to_string(n) + ".ogg"));
        heard.push_back(estimateFundamentalHz(note.channels.front(), 0.02, 0.08));
    }
    // The loop below compares only neighbours, so this fixes the absolute pitch; without it a
    // scale shifted as a whole would pass.
    EXPECT_NEAR(semitonesBetween(196.0, heard.front()), 0.0, 0.2) << "the lowest note is G3";
    for (std::size_t n = 1; n < heard.size(); ++n) {
        // The bands 1.8 to 2.2 and 2.8 to 3.2 do not overlap, and both are positive, so a repeated
        // or falling note fails.
        double step = semitonesBetween(heard[n - 1], heard[n]);
        // A major pentatonic scale moves by a whole tone or a minor third.
        EXPECT_TRUE(std::fabs(step - 2.0) < 0.2 || std::fabs(step - 3.0) < 0.2)
            << "piano" << n - 1 << " → piano" << n << ": " << step << " semitones";
    }
}

}  // namespace
}  // namespace audiogen::testing
