// The mix never clips: the voice budget keeps whatever sounds at once within full scale, and
// the limiter brings a mix made with headroom back to full loudness without an over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/MixLimiter.h"
#include "engine/audio/VoiceBudget.h"

namespace engine::testing {
namespace {

/// Plays every request of a shower at once, as the player does: the taken-over voices stop.
float playShower(VoiceBudget& budget, int voices, int sounds, float peak, float gain) {
    for (int i = 0; i < voices; ++i) {
        const auto sound = static_cast<std::uintptr_t>(i % sounds) + 1;
        const VoiceBudget::Admission admission = budget.admit(sound, peak, gain);
        for (int replaced : admission.replaced)
            budget.stopped(replaced);
        budget.started(i, sound, peak, admission.gain);
        EXPECT_GE(admission.gain, 0.0f);
        EXPECT_LE(admission.gain, gain);
    }
    return budget.level();
}

TEST(MixHeadroomTest, HoweverManyVoicesStartTogetherTheBudgetStaysWithinFullScale) {
    struct Case {
        const char* what;
        int voices, sounds;
        float peak, gain, reserved;
    } cases[] = {
        {"forty bucket notes of twenty kinds", 40, 20, 0.22f, 1.0f, 0.25f},
        {"the same loud effect many times", 12, 1, 0.25f, 1.0f, 0.0f},
        {"quiet ones under music", 30, 30, 0.05f, 0.6f, 0.25f},
    };
    for (const Case& c : cases) {
        VoiceBudget budget;
        budget.setReserved(c.reserved);
        EXPECT_LE(playShower(budget, c.voices, c.sounds, c.peak, c.gain), 1.0f + 1e-5f) << c.what;
    }
}

TEST(MixHeadroomTest, OneSoundHoldsAtMostThreeVoicesAndANewOneTakesOverTheOldest) {
    VoiceBudget budget;
    for (int i = 0; i < VoiceBudget::kVoicesOfOneSound; ++i) {
        EXPECT_TRUE(budget.admit(7, 0.1f, 1.0f).replaced.empty());
        budget.started(i, 7, 0.1f, 1.0f);
    }
    const VoiceBudget::Admission fourth = budget.admit(7, 0.1f, 1.0f);
    EXPECT_EQ(fourth.replaced, std::vector<int>{0});
    EXPECT_FLOAT_EQ(fourth.gain, 1.0f) << "room enough: it plays as loud as asked";
    EXPECT_TRUE(budget.admit(8, 0.1f, 1.0f).replaced.empty()) << "another sound has its own three";
}

TEST(MixHeadroomTest, TheLimiterRestoresLoudnessAndNeverLetsASampleOverTheCeiling) {
    MixLimiter limiter;
    const float ceiling = MixLimiter::kCeiling * 32767;
    std::vector<std::int16_t> out(512);
    // A quiet block comes back raised by the whole headroom.
    const std::vector<float> quiet(512, 1000);
    limiter.process(quiet.data(), out.data(), quiet.size());
    EXPECT_EQ(out.back(), static_cast<std::int16_t>(1000 * MixLimiter::kHeadroom));
    // A loud block (many voices, past full scale) is held at the ceiling from its first sample on.
    std::vector<float> loud(512);
    for (std::size_t i = 0; i < loud.size(); ++i)
        loud[i] = static_cast<float>(60000 * std::sin(static_cast<double>(i) * 0.05));
    limiter.process(loud.data(), out.data(), loud.size());
    for (std::int16_t sample : out)
        ASSERT_LE(std::abs(static_cast<int>(sample)), std::lround(ceiling));
    // After it, the gain comes back up step by step, never over the ceiling on the way.
    const std::vector<float> fading(512, 4000);
    for (int block = 0; block < 6 * MixLimiter::kReleaseBlocks; ++block) {
        limiter.process(fading.data(), out.data(), fading.size());
        for (std::int16_t sample : out)
            ASSERT_LE(sample, std::lround(ceiling));
    }
    EXPECT_NEAR(limiter.getGain(), std::min(MixLimiter::kHeadroom, ceiling / 4000), 0.05f);
}

}  // namespace
}  // namespace engine::testing
