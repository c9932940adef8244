// The three encoders: a WAV header a player can read, Ogg Vorbis that decodes back to the
// sound at its exact length, MP3 with its Info frame; all repeatable byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "AudioChecks.h"
#include "LogCapture.h"
#include "encode/Mp3Encoder.h"
#include "encode/OggVorbisEncoder.h"
#include "encode/WavEncoder.h"
#include "synth/Oscillator.h"
#include "synth/SampleOps.h"

namespace audiogen::testing {
namespace {

// Little-endian: bytes 44 AC 00 00 (hex) read as 44100. The top byte is widened to unsigned before
// its shift, since a value of 0x80 or more would not fit a signed int there.
std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
// The index counts interleaved samples after the 44-byte header, so in stereo the even ones are
// left and the odd ones right.
std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    return static_cast<std::int16_t>(read16(bytes, 44 + 2 * index));
}

Sound sine(double hz, double seconds, std::size_t channels) {
    Samples wave = tone(Wave::Sine, seconds, Sweep::constant(hz));
    scale(wave, 0.5f);
    return Sound{std::vector<Samples>(channels, wave)};
}

TEST(WavEncoderTest, WritesA16BitPcmHeaderForMonoAndStereo) {
    for (std::size_t channels : {1u, 2u}) {
        Sound sound = sine(440.0, 0.01, channels);
        std::vector<std::uint8_t> wav = encodeWav(sound);
        // Two bytes a sample: 441 stereo frames make 1764 data bytes, a file of 1808 and a RIFF
        // size of 1800.
        const std::uint32_t dataSize = static_cast<std::uint32_t>(sound.frames() * channels * 2);
        ASSERT_EQ(wav.size(), 44u + dataSize);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        // The RIFF size leaves out its own field and the tag before it, 8 of the 44 header bytes.
        EXPECT_EQ(read32(wav, 4), 36u + dataSize);
        EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(read32(wav, 16), 16u);  // format chunk size
        EXPECT_EQ(read16(wav, 20), 1u);   // PCM
        EXPECT_EQ(read16(wav, 22), channels);
        EXPECT_EQ(read32(wav, 24), 44100u);
        EXPECT_EQ(read32(wav, 28), 44100u * channels * 2);  // bytes per second
        EXPECT_EQ(read16(wav, 32), channels * 2);           // block align
        EXPECT_EQ(read16(wav, 34), 16u);
        EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
        EXPECT_EQ(read32(wav, 40), dataSize);
    }
}

TEST(WavEncoderTest, RoundsInterleavesAndClampsSamples) {
    Sound sound{{{0.0f, 0.5f, 1.0f, 1.5f, -1.5f}, {-0.5f, 0.25f, -1.0f, 0.0f, 0.0f}}};
    std::vector<std::uint8_t> wav = encodeWav(sound);
    // Left and right alternate, frame by frame. Full scale is 32767: 0.5 gives 16383.5, rounded
    // away from zero to 16384, and 0.25 gives 8191.75, rounded to 8192. Values beyond ±1 are held
    // at ±32767, so −32768 does not occur.
    const std::int16_t expected[] = {0, -16384, 16384, 8192, 32767, -32767, 32767, 0, -32767, 0};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(sampleAt(wav, i), expected[i]) << "sample " << i;
}

TEST(OggVorbisEncoderTest, DecodesBackToTheSameSoundAtItsExactLength) {
    for (std::size_t channels : {1u, 2u}) {
        Sound sound = sine(440.0, 0.7, channels);
        std::optional<std::vector<std::uint8_t>> bytes = encodeOggVorbis(sound, 0.3f);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(encodeOggVorbis(sound, 0.3f), bytes) << "the same sound gives the same bytes";
        std::optional<Sound> decoded = decodeOggVorbis(*bytes);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->channels.size(), channels);
        // Has to hold before the subtraction below, which uses the decoded length to index the
        // original. It also shows that the codec's block padding was trimmed off.
        ASSERT_EQ(decoded->frames(), sound.frames());
        // The last channel is compared, so the stereo round checks the right one.
        Samples error = decoded->channels.back();
        for (std::size_t i = 0; i < error.size(); ++i)
            error[i] -= sound.channels.back()[i];
        // Vorbis is lossy, so the samples cannot match exactly; the error's RMS has to stay 20 dB
        // under the sound's, which is less than a tenth of its amplitude.
        EXPECT_LT(toDecibels(rmsOf(error)) - toDecibels(rmsOf(sound.channels.back())), -20.0);
    }
}

TEST(OggVorbisEncoderTest, RefusesASoundWithoutChannels) {
    // Set up before the call so that it catches the refusal's message, which has to be a single
    // line.
    LogCapture log;
    EXPECT_FALSE(encodeOggVorbis(Sound{}, 0.3f));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Mp3EncoderTest, WritesRepeatableFramesLedByAnInfoFrame) {
    Sound sound = sine(660.0, 0.4, 1);
    std::optional<std::vector<std::uint8_t>> bytes = encodeMp3(sound, 96);
    ASSERT_TRUE(bytes);
    // Makes sure that the fixed offsets read below lie inside the data.
    ASSERT_GT(bytes->size(), 200u);
    EXPECT_EQ(encodeMp3(sound, 96), bytes);
    EXPECT_EQ((*bytes)[0], 0xFF);
    // The sync is eleven set bits: the whole first byte and the top three of the second. The mask
    // ignores the other five, which describe the format.
    EXPECT_EQ((*bytes)[1] & 0xE0, 0xE0);  // MPEG frame sync, no ID3 tag before it
    // A constant-rate stream's first frame carries "Info" (with the encoder's delay) after
    // the frame header and side information (4 + 17 bytes for MPEG-1 mono).
    EXPECT_EQ(std::memcmp(bytes->data() + 21, "Info", 4), 0);
}

}  // namespace
}  // namespace audiogen::testing
