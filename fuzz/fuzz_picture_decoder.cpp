// Pictures from hostile bytes: the PNG and JPEG decoders (chosen by the first byte) never
// crash, over-read or set aside memory for a size the file only claims.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/PictureCodecs.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    if (size == 0)
        return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] % 2 == 0)
        engine::decodePng("fuzz.png", bytes);
    else
        engine::decodeJpeg("fuzz.jpg", bytes);
    return 0;
}
