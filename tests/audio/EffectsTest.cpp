// Every effect and bucket note is short, starts and ends in silence, sits at the common
// loudness, and never clips, before or after encoding.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioChecks.h"
#include "GenerateAudio.h"
#include "synth/Mastering.h"
#include "synth/SampleOps.h"

namespace audiogen::testing {
namespace {

std::vector<std::string> oneShotFiles() {
    std::vector<std::string> files;
    for (const AudioRecipe& recipe : audioCatalog()) {
        if (recipe.kind != AudioKind::Tune)
            files.push_back(recipe.file);
    }
    return files;
}

class OneShotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OneShotTest, IsShortQuietAtItsEdgesLevelAndUnclipped) {
    const AudioRecipe& recipe = recipeFor(GetParam());
    Sound sound = renderFinished(recipe);
    ASSERT_EQ(sound.channels.size(), 1u);
    const Samples& samples = sound.channels.front();
    EXPECT_GE(sound.seconds(), 0.05);
    EXPECT_LE(sound.seconds(), 1.5);
    EXPECT_LT(std::fabs(samples.front()), 1e-3f) << "starts with a click";
    EXPECT_LT(std::fabs(samples.back()), 1e-3f) << "ends with a click";
    EXPECT_LE(peakOf(samples), fromDecibels(kPeakCeilingDb) + 1e-6);
    // At the common loudness, or as close as the peak ceiling lets a spiky sound get.
    double loudness = toDecibels(shortTermLoudness(samples));
    EXPECT_LE(loudness, kEffectLoudnessDb + 0.1);
    EXPECT_GE(loudness, kEffectLoudnessDb - 6.0);

    std::optional<std::vector<std::uint8_t>> bytes = encodeFor(recipe, sound);
    ASSERT_TRUE(bytes);
    if (recipe.file.ends_with(".ogg")) {
        std::optional<Sound> decoded = decodeOggVorbis(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->frames(), sound.frames());
        EXPECT_LT(peakOf(decoded->channels.front()), 1.0f) << "clips once encoded";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEffectAndNote, OneShotTest, ::testing::ValuesIn(oneShotFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = stemOf(info.param);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace audiogen::testing
