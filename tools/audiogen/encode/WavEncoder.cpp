/*
 * Serialises a sound into one byte vector: a 44-byte header made of tagged parts, then the
 * interleaved samples. The put helpers only append, so the order of the calls is the layout of the
 * file. The sizes are worked out first because the header states them ahead of the data.
 */
#include "encode/WavEncoder.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint32_t kHeaderSize = 44;

// Low byte first, as RIFF requires; higher bits are dropped, so 0x1234 becomes 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The array length of five admits only four-letter literals, and the closing NUL is not copied.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.channels.size());
    const auto frames = static_cast<std::uint32_t>(sound.frames());
    // Stereo gives 2 * 16 / 8 = 4 bytes per frame.
    const std::uint32_t blockAlign = channels * kBitsPerSample / 8;
    const std::uint32_t dataSize = frames * blockAlign;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so an empty sound states 36.
    put32(out, kHeaderSize - 8 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, kFormatChunkSize);
    put16(out, kPcmFormat);
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, dataSize);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        for (const Samples& channel : sound.channels) {
            // Clamping before scaling makes the range symmetric: −1.0 gives −32767, not −32768.
            long value = std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * 32767.0f);
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
        }
    }
    return out;
}

}  // namespace audiogen
