// What a player hears from the mixer: pitch by resampling, pan, seamless loops, a crowd of
// effects that never clips, music that plays, pauses and stops, and files that cannot be
// played logged once.
#include <gtest/gtest.h>

#include "MixerFixture.h"
#include "engine/audio/MixLimiter.h"

namespace engine::testing {
namespace {

// Most tests here write short generated cosines as WAV files, start them on a mixer of their own
// and measure the 16-bit stereo samples they pull: level, pitch, length, and the largest step
// between neighbouring samples, which is how a click shows. Effects are expected in the frames
// pulled right after the call, while the tests that listen to music wait for it with pullUntil
// before they judge it. Calls made between two pulls reach the sound only in whole blocks and
// fades, so tests of pausing and stopping first pull that much and throw it away or look at it
// apart. Files that cannot be played, and a mixer without output, are checked through returned ids
// and logged lines.
constexpr int kRate = Mixer::kDefaultRate;
// The limiter's ceiling is a fraction of full scale; here it becomes the largest sample allowed,
// rounded to the nearest: a fraction of 0.5 would give 16383.5 and so 16384. It is const and not
// constexpr because std::lround is a run-time call.
const int kCeiling = static_cast<int>(std::lround(MixLimiter::kCeiling * 32767));

class MixerTest : public MixerFixture {};

TEST_F(MixerTest, PitchTwoHalvesAnEffectsLengthAndSoundsAnOctaveUp) {
    // Half a second of 441 Hz, a whole number of periods.
    write("tone.wav", wavFile(cosine(441, kRate / 2, 8000)));
    // Frames are the written length divided by the pitch, and the tone is 441 Hz times the pitch:
    // at 0.5, half a second lasts a whole one and sounds at 220.5 Hz.
    struct Case {
        float pitch;
        std::size_t frames;
        double hz;
    } cases[] = {{1.0f, kRate / 2, 441}, {2.0f, kRate / 4, 882}, {0.5f, kRate, 220.5}};
    for (const Case& c : cases) {
        Mixer mixer;
        ASSERT_NE(mixer.playEffect("tone.wav", false, c.pitch, 0, 1), 0u);
        // Two seconds hold even the slowest case, which sounds for one, so the count of sounding
        // frames shows the true end and not the end of the pull.
        const std::vector<std::int16_t> left = channel(pull(mixer, 2 * kRate), 0);
        EXPECT_NEAR(static_cast<double>(soundingFrames(left)), static_cast<double>(c.frames), 2) << c.pitch;
        // The measured stretch stops 10 frames early, so that the sound's end, which may be off by
        // the 2 frames allowed above, does not spoil the pitch.
        EXPECT_NEAR(pitchOf(left, 0, c.frames - 10), c.hz, c.hz * 0.002) << c.pitch;
        EXPECT_NEAR(loudest(left), 8000, 80) << "the level does not change with the pitch " << c.pitch;
    }
}

TEST_F(MixerTest, PanSendsAnEffectToOneSide) {
    write("tone.wav", wavFile(cosine(441, kRate / 4, 8000)));
    // The side the sound leans to keeps its full level and only the other falls, in a straight
    // line: -0.5 leaves the left at 8000 and brings the right to 8000 * (1 - 0.5) = 4000. A pan
    // beyond the range counts as its end, so 3 sounds like 1.
    struct Case {
        float pan;
        int left;
        int right;
    } cases[] = {{-1, 8000, 0}, {1, 0, 8000}, {0, 8000, 8000}, {-0.5f, 8000, 4000}, {3, 0, 8000}};
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.playEffect("tone.wav", false, 1, c.pan, 1);
        const std::vector<std::int16_t> out = pull(mixer, kRate / 2);
        EXPECT_NEAR(loudest(channel(out, 0)), c.left, 80) << "pan " << c.pan;
        EXPECT_NEAR(loudest(channel(out, 1)), c.right, 80) << "pan " << c.pan;
        // The tolerance of 80 above would let a faint leak through; a fully panned sound must
        // leave exact zeros on the other side.
        if (c.right == 0)
            EXPECT_EQ(loudest(channel(out, 1)), 0) << "pan " << c.pan << ": the right channel is silent";
    }
}

TEST_F(MixerTest, ALoopedEffectLoopsWithoutAClickAtTheSeam) {
    // A cosine is at its peak where the loop joins: a seam that drops or repeats a frame, or
    // lets the sound fall to silence, jumps there.
    const double amplitude = 8000;
    write("loop.wav", wavFile(cosine(441, 4400, amplitude)));
    for (float pitch : {1.0f, 1.5f, 0.75f}) {
        Mixer mixer;
        // The pull below spans six file lengths, so at pitch 1 the sound runs through its file six
        // times, at 1.5 nine times and at 0.75 four and a half: each pitch crosses several seams.
        mixer.playEffect("loop.wav", true, pitch, 0, 1);
        const std::vector<std::int16_t> left = channel(pull(mixer, 6 * 4400), 0);
        // A cosine of height A and frequency f changes by at most A * 2 * pi * f / rate from one
        // frame to the next, and the pitch multiplies f. At a rate of 44100 and pitch 1 that is
        // about 503, far below the jump of a broken seam; the 5 percent and the 2 added below
        // leave room for resampling and rounding.
        const double steepest = amplitude * 2 * M_PI * 441 * pitch / kRate;
        int jump = 0;
        for (std::size_t i = 1; i < left.size(); ++i)
            jump = std::max(jump, std::abs(left[i] - left[i - 1]));
        EXPECT_LE(jump, steepest * 1.05 + 2) << "pitch " << pitch;
        EXPECT_NEAR(loudest(left), amplitude, 80) << "pitch " << pitch;
        EXPECT_EQ(soundingFrames(left), left.size()) << "pitch " << pitch << ": the loop goes on";
    }
}

TEST_F(MixerTest, FortyEffectsAtOnceNeverClipOverTheMusic) {
    // Ten loud sounds, each near full scale, forty times at once over a loud tune.
    for (int i = 0; i < 10; ++i)
        write("loud" + std::to_string(i) + ".wav", wavFile(cosine(200 + 37 * i, kRate / 2, 30000)));
    write("tune.wav", wavFile(cosine(110, kRate * 2, 30000, 2), 2));
    Mixer mixer;
    mixer.playBackgroundMusic("tune.wav", true);
    // The tune must be heard before the crowd starts, or the test could pass without music in the
    // mix.
    ASSERT_TRUE(pullUntil(mixer, [](const auto& out) { return loudest(out) > 1000; }));
    int played = 0;
    // The pan runs through -1, -0.5, 0, 0.5 and 1, so both channels get their share of the crowd.
    // Only calls that return an id other than 0 are counted.
    for (int i = 0; i < 40; ++i)
        played +=
            mixer.playEffect("loud" + std::to_string(i % 10) + ".wav", false, 1, (i % 5 - 2) / 2.0f, 1) != 0;
    EXPECT_GE(played, 30) << "most of them sound, some taking over others";
    const std::vector<std::int16_t> out = pull(mixer, kRate);
    // Two of these sounds meeting at their peaks already make 60000, well past the 32767 a sample
    // can hold, so a plain sum could not stay under the ceiling.
    EXPECT_LE(loudest(out), kCeiling);
    // Without a lower bound, a mixer that turned the crowd down to nothing would pass as well.
    EXPECT_GT(loudest(out), kCeiling / 2) << "and the crowd is loud";
}

TEST_F(MixerTest, MusicPlaysPausesResumesAndStops) {
    write("tune.wav", wavFile(cosine(220, kRate * 2, 8000, 2), 2));
    Mixer mixer;
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    mixer.preloadBackgroundMusic("tune.wav");
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    mixer.playBackgroundMusic("tune.wav", true);
    // The answer changes with the call itself, before a single frame is pulled; the same holds for
    // pause, resume and stop below.
    EXPECT_TRUE(mixer.isBackgroundMusicPlaying());
    auto sounds = [](const std::vector<std::int16_t>& out) { return loudest(out) > 1000; };
    // Silence means exact zeros, while sounding needs more than 1000, so a tune left on faintly
    // satisfies neither.
    auto silent = [](const std::vector<std::int16_t>& out) { return loudest(out) == 0; };
    ASSERT_TRUE(pullUntil(mixer, sounds));

    mixer.pauseBackgroundMusic();
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    pull(mixer, Mixer::kBlockFrames * 2);  // the fade, and the rest of the block made before it
    EXPECT_TRUE(silent(pull(mixer, kRate / 10))) << "a paused tune is silent";
    mixer.resumeBackgroundMusic();
    EXPECT_TRUE(mixer.isBackgroundMusicPlaying());
    EXPECT_TRUE(pullUntil(mixer, sounds)) << "and resumes";

    mixer.stopBackgroundMusic();
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    pull(mixer, Mixer::kBlockFrames * 2);
    EXPECT_TRUE(silent(pull(mixer, kRate / 10)));
    mixer.resumeBackgroundMusic();  // a stopped tune does not resume
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    mixer.playBackgroundMusic("tune.wav", false);  // it plays again from its start
    EXPECT_TRUE(pullUntil(mixer, sounds));
    EXPECT_TRUE(lines().empty());
}

TEST_F(MixerTest, ANewTuneTakesOverWithoutAClick) {
    // A loud low tone, then another that starts from silence as tunes do: cut from the first,
    // the wave would jump by the tone's height.
    write("one.wav", wavFile(cosine(55, kRate * 2, 20000, 2), 2));
    // The wave is a sine, which begins at zero, unlike the cosines of the other files, which begin
    // at their peak and would jump at the start by themselves. Each value goes in twice, once for
    // the left and once for the right.
    std::vector<std::int16_t> rising;
    for (int i = 0; i < kRate * 2; ++i)
        rising.insert(rising.end(), 2,
                      static_cast<std::int16_t>(20000 * std::sin(2 * M_PI * 55 * i / kRate)));
    write("two.wav", wavFile(rising, 2));
    Mixer mixer;
    mixer.playBackgroundMusic("one.wav", true);
    // The first tune has to be loud when the second is asked for: a cut from near silence would
    // make no jump to find.
    ASSERT_TRUE(pullUntil(
        mixer, [](const auto& out) { return loudest(out) > 10000; }, 64));
    mixer.playBackgroundMusic("two.wav", true);
    std::vector<std::int16_t> heard;
    ASSERT_TRUE(pullUntil(
        mixer,
        [&](const auto& out) {
            // Every piece pulled is kept, because the change of tune may fall in any of them or
            // between two. The wait ends after more than four blocks, counted in samples, hence
            // the 2 for the channels.
            heard.insert(heard.end(), out.begin(), out.end());
            return heard.size() > 2 * 4 * Mixer::kBlockFrames;
        },
        64));
    const std::vector<std::int16_t> left = channel(heard, 0);
    int jump = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
        jump = std::max(jump, std::abs(left[i] - left[i - 1]));
    // At 44100 frames a second each tone moves by at most about 157 a frame, so even both together
    // stay far below 2000, while a cut near a peak of 20000 goes far above it.
    EXPECT_LT(jump, 2000) << "the tune before fades out under the new one";
}

TEST_F(MixerTest, ATuneThatDoesNotLoopEndsAndPlaysNoMore) {
    write("short.wav", wavFile(cosine(220, kRate / 5, 8000, 2), 2));
    Mixer mixer;
    mixer.playBackgroundMusic("short.wav", false);
    ASSERT_TRUE(pullUntil(mixer, [](const auto& out) { return loudest(out) > 1000; }));
    // The tune ends only as its frames are pulled, so the wait itself plays it out. Hearing it
    // first, above, proves that it did play.
    ASSERT_TRUE(pullUntil(mixer, [&](const auto&) { return !mixer.isBackgroundMusicPlaying(); }));
    pull(mixer, Mixer::kBlockFrames);  // the end of the block in which it ended
    EXPECT_EQ(loudest(pull(mixer, kRate / 10)), 0);
}

TEST_F(MixerTest, PausingTheOutputSilencesEverythingWithinOneBlockAndResumingGoesOn) {
    write("tone.wav", wavFile(cosine(441, kRate, 8000)));
    write("tune.wav", wavFile(cosine(220, kRate * 2, 8000, 2), 2));
    Mixer mixer;
    mixer.playBackgroundMusic("tune.wav", true);
    ASSERT_TRUE(pullUntil(mixer, [](const auto& out) { return loudest(out) > 1000; }));
    mixer.playEffect("tone.wav", true, 1, 0, 1);
    // The effect gets some frames before the pause, so that there is a sounding effect to hold as
    // well as the tune.
    pull(mixer, 100);
    mixer.pauseOutput();
    // What is left of the block made before the pause goes out as it was (up to a block), then
    // the next block fades out: silent at the latest a block and a fade after the pause.
    const std::vector<std::int16_t> next = pull(mixer, 2 * Mixer::kBlockFrames);
    // The offset counts samples, not frames: with blocks of 512 and fades of 64, say, it would
    // skip 2 * 576 = 1152 of the 2048 samples pulled. The fade has to be shorter than a block, or
    // nothing would be left to check.
    const std::size_t heard = 2 * (Mixer::kBlockFrames + Mixer::kFadeFrames);  // both channels
    EXPECT_EQ(
        loudest(std::vector<std::int16_t>(next.begin() + static_cast<std::ptrdiff_t>(heard), next.end())), 0)
        << "silent from the block after the pause on";
    EXPECT_EQ(loudest(pull(mixer, kRate / 2)), 0);
    mixer.resumeOutput();
    EXPECT_GT(loudest(pull(mixer, kRate / 10)), 1000) << "the held sounds come back";
}

TEST_F(MixerTest, StoppingEveryEffectFadesThemOutAndFreesTheirVoices) {
    write("tone.wav", wavFile(cosine(220, kRate, 8000)));
    Mixer mixer;
    // Looped effects do not end by themselves, so the silence later can come only from the stop.
    // Together the three reach 24000 at most, which a hard cut could drop in a single frame.
    for (int i = 0; i < 3; ++i)
        mixer.playEffect("tone.wav", true, 1.0f + 0.01f * static_cast<float>(i), 0, 1);
    pull(mixer, 1000);
    mixer.stopAllEffects();
    const std::vector<std::int16_t> fading = channel(pull(mixer, Mixer::kBlockFrames * 2), 0);
    EXPECT_EQ(loudest(channel(pull(mixer, kRate / 10), 0)), 0);
    int jump = 0;
    for (std::size_t i = 1; i < fading.size(); ++i)
        jump = std::max(jump, std::abs(fading[i] - fading[i - 1]));
    EXPECT_LT(jump, 2500) << "no click as they stop";
    EXPECT_NE(mixer.playEffect("tone.wav", false, 1, 0, 1), 0u) << "their voices are free again";
}

TEST_F(MixerTest, AFileThatCannotBePlayedIsLoggedOnceByNameAndNothingPlays) {
    write("broken.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
    // This one has a proper RIFF and WAVE header but no chunk after it, so it fails later than a
    // file that is no sound at all.
    write("broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    Mixer mixer;
    for (int i = 0; i < 3; ++i) {
        mixer.preloadEffect("audio/missing.ogg");
        EXPECT_EQ(mixer.playEffect("audio/missing.ogg", false, 1, 0, 1), 0u);
        mixer.playBackgroundMusic("audio/nomusic.ogg", true);
        EXPECT_EQ(mixer.playEffect("broken.ogg", false, 1, 0, 1), 0u);
        EXPECT_EQ(mixer.playEffect("broken.wav", false, 1, 0, 1), 0u);
        mixer.playBackgroundMusic("broken.wav", true);
    }
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    EXPECT_EQ(loudest(pull(mixer, 4096)), 0);
    const std::vector<std::string> logged = lines();
    // Each round makes six attempts on four names, eighteen in all, yet four lines are expected.
    // The count is asserted because the loop below indexes the lines, in the order in which the
    // names first failed.
    ASSERT_EQ(logged.size(), 4u);
    const char* names[] = {"audio/missing.ogg", "audio/nomusic.ogg", "broken.ogg", "broken.wav"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(logged[i].find(names[i]), std::string::npos) << logged[i];
}

TEST_F(MixerTest, WithNothingToPullItStaysSilentAndDecodesNothing) {
    write("tone.wav", wavFile(cosine(441, kRate, 8000)));
    Mixer mixer;
    mixer.setNoOutput();
    mixer.preloadEffect("tone.wav");
    // An id of 0 here is no failure: unlike a file that cannot be played, it must leave no line in
    // the log, as checked at the end.
    EXPECT_EQ(mixer.playEffect("tone.wav", false, 1, 0, 1), 0u);
    mixer.playBackgroundMusic("tone.wav", true);
    EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
    mixer.pauseBackgroundMusic();
    mixer.resumeBackgroundMusic();
    mixer.stopBackgroundMusic();
    mixer.stopAllEffects();
    EXPECT_TRUE(lines().empty());
}

TEST_F(MixerTest, AnEffectAtAnotherRateIsResampledToTheOutput) {
    // 22.05 kHz in, 48 kHz out: the same tone, the same length in seconds.
    write("low.wav", wavFile(cosine(441, 11025, 8000, 1, 22050), 1, 22050));
    Mixer mixer(48000);
    mixer.playEffect("low.wav", false, 1, 0, 1);
    const std::vector<std::int16_t> left = channel(pull(mixer, 48000), 0);
    // 11025 frames at 22050 a second last half a second, which is 24000 frames at 48000.
    EXPECT_NEAR(static_cast<double>(soundingFrames(left)), 24000, 3);
    // The rate is passed because this mixer does not run at the default one, and a pitch worked
    // out from the wrong rate would be off by their ratio.
    EXPECT_NEAR(pitchOf(left, 0, 23900, 48000), 441, 1);
}

}  // namespace
}  // namespace engine::testing
