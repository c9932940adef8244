#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Sound files made by the tests: tones written as WAV files, the simplest kind the mixer plays.
namespace engine::testing {

/// 16-bit samples of a cosine, `frames` long, the same on each of `channels` interleaved.
inline std::vector<std::int16_t> cosine(double hz, std::size_t frames, double amplitude, int channels = 1,
                                        int rate = 44100) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::cos(2 * M_PI * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    }
    return samples;
}

/// A RIFF WAVE file of 16-bit PCM samples.
inline std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int channels = 1,
                                         int rate = 44100) {
    std::vector<std::uint8_t> bytes;
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto number = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);
    number(static_cast<std::uint32_t>(channels), 2);
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate * channels * 2), 4);
    number(static_cast<std::uint32_t>(channels * 2), 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    for (std::int16_t sample : samples)
        number(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace engine::testing
