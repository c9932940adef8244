// Sound files from hostile bytes: each decoder (chosen by the first byte) opens, decodes,
// rewinds and decodes again without crashing or over-reading.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    if (size == 0)
        return 0;
    const char* names[] = {"fuzz.ogg", "fuzz.mp3", "fuzz.wav"};
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data + 1, data + size);
    std::unique_ptr<engine::AudioDecoder> decoder = engine::openAudioDecoder(names[data[0] % 3], bytes);
    if (!decoder)
        return 0;
    std::vector<std::int16_t> piece(4096 * 2);
    // At most a few seconds: a hostile file may say it holds hours.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 64 && decoder->read(piece.data(), 4096) > 0; ++i) {
        }
        decoder->rewind();
    }
    return 0;
}
