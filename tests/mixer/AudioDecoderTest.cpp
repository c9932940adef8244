// Every sound file the build makes decodes as the game plays it, a decoder rewinds to the
// same samples, and damaged or hostile files are refused or cut short with one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MixerFixture.h"
#include "engine/audio/AudioDecoder.h"

namespace engine::testing {
namespace {

// Reads the file in binary mode, so no byte is translated. A file that cannot be opened gives an
// empty buffer, not an error, and the decoder opened on it is what shows the failure.
AudioBytes bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

AudioBytes bytesOf(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// Decodes from where the decoder stands to its end, so a second call needs a rewind first. The
// read takes and returns frames, while the buffer holds interleaved samples: 441 stereo frames add
// 882 samples. A read of 0 frames ends the loop.
std::vector<std::int16_t> decodeAll(AudioDecoder& decoder) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> piece(1000 * static_cast<std::size_t>(decoder.getChannels()));
    while (std::size_t got = decoder.read(piece.data(), 1000))
        samples.insert(samples.end(), piece.begin(),
                       piece.begin() + static_cast<long>(got) * decoder.getChannels());
    return samples;
}

// The fixture's captured log is what these tests need from it: they count lines to tell a quiet
// success from a reported refusal.
class AudioDecoderTest : public MixerFixture {};

// This has to be a macro used directly in the test body, because GTEST_SKIP returns from the
// function it stands in. The caller's semicolon ends the statement.
#define SKIP_WITHOUT_BUILT_SOUNDS()                             \
    if (!std::filesystem::is_directory(PAWPOP_BUILT_AUDIO_DIR)) \
    GTEST_SKIP() << "no built sounds in this build (the ThreadSanitizer build makes none)"

TEST_F(AudioDecoderTest, EveryBuiltSoundDecodesAtItsRateAndLength) {
    SKIP_WITHOUT_BUILT_SOUNDS();
    struct Case {
        const char* file;
        int channels;
        double shortest, longest;  // seconds
    } cases[] = {
        {"mapmusic.ogg", 2, 29.9, 30.1}, {"bgmusic3.ogg", 2, 28.7, 28.9},  {"break.ogg", 1, 0.05, 1.5},
        {"animal.mp3", 1, 0.05, 1.5},    {"rewardcoin.mp3", 1, 0.05, 1.5}, {"cat.wav", 1, 0.05, 1.5},
        {"so.wav", 1, 0.05, 1.5},
    };
    for (const Case& c : cases) {
        const std::string path = std::string(PAWPOP_BUILT_AUDIO_DIR) + "/" + c.file;
        std::unique_ptr<AudioDecoder> decoder = openAudioDecoder(c.file, bytesOf(path));
        ASSERT_NE(decoder, nullptr) << c.file;
        EXPECT_EQ(decoder->getRate(), 44100) << c.file;
        EXPECT_EQ(decoder->getChannels(), c.channels) << c.file;
        const std::vector<std::int16_t> first = decodeAll(*decoder);
        // The samples of all channels lie in one vector, so a stereo sound of 30 seconds has
        // 2,646,000 of them: divided by 2 and by 44100 that is 30 again.
        const double seconds = static_cast<double>(first.size()) / c.channels / 44100;
        EXPECT_GE(seconds, c.shortest) << c.file;
        EXPECT_LE(seconds, c.longest) << c.file;
        // A decoder could give the right length and nothing but silence; a peak over 1000 of 32767
        // rules that out.
        EXPECT_GT(loudest(first), 1000) << c.file;
        ASSERT_TRUE(decoder->rewind()) << c.file;
        EXPECT_EQ(decodeAll(*decoder), first) << c.file << " decodes the same after a rewind";
    }
    // Good files must decode without a single log line, through all the cases together.
    EXPECT_TRUE(lines().empty());
}

TEST_F(AudioDecoderTest, AnEffectDecodesWholeWithItsPeak) {
    // The frame count is per channel, so two channels still make 4410 frames. The peak is a
    // fraction of full scale: 16384 / 32768 = 0.5.
    std::shared_ptr<const Sound> sound =
        decodeSound("tone.wav", bytesOf(wavFile(cosine(441, 4410, 16384, 2), 2)));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->frames(), 4410u);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_NEAR(sound->peak, 0.5f, 0.001f);
}

/// A WAV file whose header fields the case sets by hand.
std::vector<std::uint8_t> handmadeWav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                                      std::uint16_t bits, std::uint32_t dataSize, std::size_t dataBytes) {
    // The data size written in the header and the number of bytes that really follow are separate
    // arguments, so that a case can make the header claim more than the file holds.
    std::vector<std::uint8_t> b;
    auto text = [&](const char* four) { b.insert(b.end(), four, four + 4); };
    // WAV numbers are little-endian, lowest byte first: 44100 is 0xAC44 and goes out as 44 AC.
    auto number = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    text("RIFF");
    number(0xFFFFFFFF, 4);  // never trusted
    text("WAVE");
    text("LIST");  // a chunk the decoder steps over, odd-sized and padded
    // The size says 3 while 4 bytes follow: chunks start at even offsets, and the pad byte is not
    // counted. A decoder that forgets it looks for the next chunk one byte too early.
    number(3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    text("fmt ");
    // The size of the fields that follow, up to the bits per sample: 2 + 2 + 4 + 4 + 2 + 2 = 16
    // bytes.
    number(16, 4);
    number(tag, 2);
    number(channels, 2);
    number(rate, 4);
    // Bytes per second, 22050 × 1 × 16 / 8 = 44100 for the first case. The product is unsigned, so
    // with the rate of four billion it wraps round, which is well defined.
    number(rate * channels * bits / 8, 4);
    number(static_cast<std::uint32_t>(channels * bits / 8), 2);
    number(bits, 2);
    text("data");
    number(dataSize, 4);
    for (std::size_t i = 0; i < dataBytes; ++i)
        b.push_back(static_cast<std::uint8_t>(i * 7));
    return b;
}

// The frames expected are the whole ones among the bytes present. 300 bytes of 16-bit mono give
// 150, whatever larger size the header claims; 402 bytes of 16-bit stereo at 4 a frame give 100,
// and the 2 left over are dropped.
TEST_F(AudioDecoderTest, WavFilesAreReadAsFarAsTheyHoldTrueAndRefusedWhenTheyLie) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t frames;  // 0: refused with one line
    } cases[] = {
        {"16-bit mono", handmadeWav(1, 1, 22050, 16, 200, 200), 100},
        {"8-bit stereo", handmadeWav(1, 2, 8000, 8, 200, 200), 100},
        {"a data size past the end of the file", handmadeWav(1, 1, 44100, 16, 0x7FFFFFF0, 300), 150},
        {"a last frame cut in half", handmadeWav(1, 2, 44100, 16, 402, 402), 100},
        {"24-bit samples", handmadeWav(1, 1, 44100, 24, 300, 300), 0},
        {"floating-point samples", handmadeWav(3, 1, 44100, 32, 400, 400), 0},
        {"six channels", handmadeWav(1, 6, 44100, 16, 1200, 1200), 0},
        {"no channels", handmadeWav(1, 0, 44100, 16, 100, 100), 0},
        {"a rate of 1 Hz", handmadeWav(1, 1, 1, 16, 100, 100), 0},
        {"a rate of four billion", handmadeWav(1, 1, 0xFFFFFFFF, 16, 100, 100), 0},
        {"not RIFF at all", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"a header cut short", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A'}, 0},
    };
    for (const Case& c : cases) {
        // The log grows through all the cases, so each one compares with the count from just
        // before it.
        const std::size_t before = lines().size();
        std::unique_ptr<AudioDecoder> decoder = openAudioDecoder("case.wav", bytesOf(c.bytes));
        if (c.frames == 0) {
            EXPECT_EQ(decoder, nullptr) << c.what;
            // A refusal gives no decoder and logs exactly one line, neither silence nor a line for
            // each fault met.
            EXPECT_EQ(lines().size(), before + 1) << c.what;
            continue;
        }
        ASSERT_NE(decoder, nullptr) << c.what;
        EXPECT_EQ(decodeAll(*decoder).size() / static_cast<std::size_t>(decoder->getChannels()), c.frames)
            << c.what;
        // Reading a file only as far as it goes is not worth a log line, even when its header
        // promised more.
        EXPECT_EQ(lines().size(), before) << c.what;
    }
}

TEST_F(AudioDecoderTest, DamagedOggAndMp3FilesAreRefusedOrCutShortWithoutHarm) {
    SKIP_WITHOUT_BUILT_SOUNDS();
    const AudioBytes ogg = bytesOf(std::string(PAWPOP_BUILT_AUDIO_DIR) + "/bgmusic1.ogg");
    const AudioBytes mp3 = bytesOf(std::string(PAWPOP_BUILT_AUDIO_DIR) + "/animal.mp3");
    // The size must not exceed the file's own, as the end iterator is not checked against it.
    auto firstPart = [](const AudioBytes& bytes, std::size_t size) {
        return bytesOf(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + static_cast<long>(size)));
    };
    // Changes every third byte from the given offset on and keeps the length. The sum v × 31 + 7
    // (mod 256) never gives v back, so each byte touched really differs: 10 becomes 61.
    auto scrambled = [](const AudioBytes& bytes, std::size_t from) {
        std::vector<std::uint8_t> copy = *bytes;
        for (std::size_t i = from; i < copy.size(); i += 3)
            copy[i] = static_cast<std::uint8_t>(copy[i] * 31 + 7);
        return bytesOf(std::move(copy));
    };
    // Damage that begins some way in leaves the headers whole, so the file opens and the decoder
    // meets the fault while reading. Damage from byte 0, or a cut after 200 bytes, must stop it
    // from opening. The last row holds good Ogg bytes under a name ending in .flac, and is refused
    // for that name.
    struct Case {
        const char* name;
        AudioBytes bytes;
        bool opens;
    } cases[] = {
        {"half.ogg", firstPart(ogg, ogg->size() / 2), true},
        {"headers-only.ogg", firstPart(ogg, 200), false},
        {"scrambled.ogg", scrambled(ogg, 8000), true},
        {"garbage.ogg", scrambled(ogg, 0), false},
        {"half.mp3", firstPart(mp3, mp3->size() / 2), true},
        {"scrambled.mp3", scrambled(mp3, 1000), true},
        {"empty.mp3", bytesOf(std::vector<std::uint8_t>{}), false},
        {"text.mp3", bytesOf(std::vector<std::uint8_t>{'h', 'i'}), false},
        {"sound.flac", ogg, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AudioDecoder> decoder = openAudioDecoder(c.name, c.bytes);
        EXPECT_EQ(decoder != nullptr, c.opens) << c.name;
        // How much of a damaged file can be heard is left open. What counts is that decoding comes
        // to an end, and does so again after a rewind that follows the damage.
        if (decoder) {
            decodeAll(*decoder);
            decoder->rewind();
            decodeAll(*decoder);
        }
    }
}

}  // namespace
}  // namespace engine::testing
