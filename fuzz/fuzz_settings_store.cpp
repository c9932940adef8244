// Feeds arbitrary bytes to the settings file decoder, twice: as a whole file, and as an entry
// block wrapped in a valid header and checksum so that mutations reach the entry parser
// instead of stopping at the checksum. Whatever the decoder accepts must encode and decode
// back to the same values, so the writer and the reader agree on every file.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/SettingsCodec.h"

namespace {

void putU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(value >> shift));
}

/// A file whose header and checksum are right around `block`, claiming `count` entries.
std::string sealedFile(std::uint8_t count, std::string_view block) {
    std::string file = "PPST";
    file.push_back(static_cast<char>(engine::SettingsCodec::kVersion));
    file.push_back(0);
    file.append(2, '\0');  // flags
    putU32(file, count);
    putU32(file, static_cast<std::uint32_t>(block.size()));
    file.append(block);
    putU32(file, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(file.data()), static_cast<uInt>(file.size()))));
    return file;
}

void checkDecode(std::string_view bytes) {
    const engine::SettingsDecodeResult decoded = engine::SettingsCodec::decode(bytes);
    if (!decoded.values) {
        if (decoded.error.empty())
            std::abort();  // a refusal always says why
        return;
    }
    std::string encoded;
    engine::SettingsCodec::encode(*decoded.values, encoded);
    const engine::SettingsDecodeResult again = engine::SettingsCodec::decode(encoded);
    if (!again.values || *again.values != *decoded.values)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecode(bytes);
    if (size > 0 && size <= engine::SettingsCodec::kMaxFileSize)
        checkDecode(sealedFile(data[0], bytes.substr(1)));
    return 0;
}
