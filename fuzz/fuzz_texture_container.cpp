// Texture containers from hostile bytes: decoding never crashes or over-reads.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/TextureContainer.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::vector<std::uint8_t> bytes(data, data + size);
    int width = 0, height = 0;
    // The seeds are encrypted with the test key below and plain, so both paths are reached.
    engine::TextureContainer::decodePixels("fuzz.pvr.ccz", bytes, {1, 2, 3, 4}, &width, &height);
    return 0;
}
