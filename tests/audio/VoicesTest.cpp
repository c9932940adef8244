// Every instrument plays the pitch it is asked for, and starts and ends in silence so that
// notes never click, low or high, short or long.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioChecks.h"
#include "synth/Percussion.h"
#include "synth/SampleOps.h"
#include "synth/Voices.h"

namespace audiogen::testing {
namespace {

struct Instrument {
    const char* name;
    Voice voice;
    // The two ends of the range are both checked for tuning; the low end alone is used for the
    // silent edges.
    double lowHz;
    double highHz;
};

const Instrument kInstruments[] = {
    {"marimba", marimba, 196.0, 1760.0},  {"glockenspiel", glockenspiel, 523.25, 2093.0},
    {"chime", chime, 523.25, 2093.0},     {"pluck", pluck, 98.0, 1046.5},
    {"softBass", softBass, 65.41, 220.0}, {"pad", pad, 130.81, 523.25},
    {"flute", flute, 261.63, 1046.5},     {"squareLead", squareLead, 196.0, 1046.5},
};

TEST(VoicesTest, EveryInstrumentPlaysInTune) {
    for (const Instrument& instrument : kInstruments) {
        for (double hz : {instrument.lowHz, instrument.highHz}) {
            Samples note = instrument.voice(hz, 0.5, 0.8f);
            double heard = estimateFundamentalHz(note, 0.3, 0.08);  // past the attack, before the release
            // The error is a ratio in semitones, so the tolerance is equally strict at every
            // pitch: 0.15 is about 0.9 percent, or 1.7 Hz at 196 Hz.
            EXPECT_NEAR(12.0 * std::log2(heard / hz), 0.0, 0.15) << instrument.name << " at " << hz << " Hz";
        }
    }
}

TEST(VoicesTest, EveryNoteAndDrumStartsAndEndsInSilence) {
    struct Drum {
        const char* name;
        Voice voice;
    };
    const Drum kDrums[] = {{"kick", kick},     {"snare", snare}, {"hiHat", hiHat},
                           {"shaker", shaker}, {"clap", clap},   {"woodBlock", woodBlock}};
    // A failed ASSERT returns from the lambda only, so the remaining sounds are still checked. It
    // also keeps front() and back() from being called on an empty vector. The peak check is needed
    // because a note of nothing but zeros would pass both edge checks.
    auto expectSilentEdges = [](const Samples& samples, const std::string& what) {
        ASSERT_FALSE(samples.empty()) << what;
        EXPECT_LT(std::fabs(samples.front()), 0.01f) << what << " starts with a click";
        EXPECT_LT(std::fabs(samples.back()), 1e-3f) << what << " ends with a click";
        EXPECT_GT(peakOf(samples), 0.01f) << what << " is silent";
    };
    for (const Instrument& instrument : kInstruments) {
        for (double held : {0.05, 0.5, 3.0}) {
            expectSilentEdges(instrument.voice(instrument.lowHz, held, 1.0f),
                              std::string(instrument.name) + " held " + std::to_string(held) + " s");
        }
    }
    // Drums share the Voice signature but have no pitch: hits read from a pattern carry 0 Hz, so
    // they must sound with that value.
    for (const Drum& drum : kDrums)
        expectSilentEdges(drum.voice(0.0, 0.1, 1.0f), drum.name);
}

}  // namespace
}  // namespace audiogen::testing
