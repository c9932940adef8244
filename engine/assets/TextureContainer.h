#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Xtea.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Decodes texture containers (".pvr.ccz"): zlib-compressed RGBA pixels, optionally
/// encrypted with XTEA in counter mode, checked by a CRC-32 (see docs/formats.md).
class TextureContainer {
public:
    static constexpr char kMagic[4] = {'P', 'P', 'T', 'X'};
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint16_t kFlagEncrypted = 1;
    static constexpr std::size_t kHeaderSize = 24;
    static constexpr std::uint32_t kMaxSide = 4096;
    static constexpr const char* kSuffix = ".pvr.ccz";

    /// Sets the key that encrypted containers are decrypted with (any thread may decode).
    static void setEncryptionKey(std::uint32_t k0, std::uint32_t k1, std::uint32_t k2, std::uint32_t k3);
    /// Registers the decoder for ".pvr.ccz" names with the texture cache.
    static void registerDecoder();

    /// The pixels of a container (`name` only names it in the log), decrypted with `key`
    /// when encrypted; nothing, with one log line, when the bytes are not a valid container.
    static std::optional<std::vector<std::uint8_t>> decodePixels(const std::string& name,
                                                                 const std::vector<std::uint8_t>& bytes,
                                                                 const XteaKey& key, int* width, int* height);
    /// A texture from a container's bytes with the installed key, or nullptr (logged).
    static Texture2D* decode(const std::string& name, const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
