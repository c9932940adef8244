/*
 * Turns the bytes of a texture container into a texture. registerDecoder hands decode to the
 * texture cache; decode reads the installed key and passes it to decodePixels. There the header is
 * checked, a payload flagged as encrypted is decrypted, and the unpacked pixels must match the
 * stored CRC before a texture is made from them. The key has to be installed before encrypted
 * containers are decoded.
 */
#include "engine/assets/TextureContainer.h"

#include <zlib.h>

#include <atomic>
#include <cstring>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Decoding may run on the loader thread while the main thread installs a key.
std::atomic<std::uint32_t> installedKey[4] = {0, 0, 0, 0};

// Assembled byte by byte, low byte first, so the result depends on neither the host's byte order
// nor the pointer's alignment.
std::uint16_t readU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

XteaKey currentKey() {
    return {installedKey[0].load(), installedKey[1].load(), installedKey[2].load(), installedKey[3].load()};
}

}  // namespace

void TextureContainer::setEncryptionKey(std::uint32_t k0, std::uint32_t k1, std::uint32_t k2,
                                        std::uint32_t k3) {
    installedKey[0] = k0;
    installedKey[1] = k1;
    installedKey[2] = k2;
    installedKey[3] = k3;
}

void TextureContainer::registerDecoder() {
    TextureCache::getInstance()->registerDecoder(kSuffix, &decode);
}

std::optional<std::vector<std::uint8_t>> TextureContainer::decodePixels(
    const std::string& name, const std::vector<std::uint8_t>& bytes, const XteaKey& key, int* width,
    int* height) {
    auto fail = [&](const char* what) {
        log("TextureContainer: %s: %s", name.c_str(), what);
        return std::nullopt;
    };
    // Comes first so that the reads at fixed offsets stay inside the buffer and the size
    // subtraction below cannot wrap.
    if (bytes.size() < kHeaderSize)
        return fail("truncated header");
    const std::uint8_t* header = bytes.data();
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return fail("not a texture container (bad magic)");
    if (readU16(header + 4) != kVersion)
        return fail("unsupported version");
    const std::uint16_t flags = readU16(header + 6);
    const std::uint32_t w = readU32(header + 8);
    const std::uint32_t h = readU32(header + 12);
    const std::uint32_t crc = readU32(header + 16);
    const std::uint32_t payloadSize = readU32(header + 20);
    // Also caps the pixel buffer at 4096 * 4096 * 4 = 67,108,864 bytes before it is allocated.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return fail("size outside 1 … 4096");
    if (payloadSize != bytes.size() - kHeaderSize)
        return fail("payload size does not match the file (truncated?)");

    // A copy, because the keystream is XORed in place and the input is const.
    std::vector<std::uint8_t> payload(bytes.begin() + kHeaderSize, bytes.end());
    if (flags & kFlagEncrypted)
        Xtea::applyKeystream(payload.data(), payload.size(), key);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    // Goes in as the buffer's capacity and comes back as the bytes written: a stream that unpacks
    // to fewer bytes still returns Z_OK, hence the size comparison.
    uLongf unpackedSize = static_cast<uLongf>(pixels.size());
    const int result =
        uncompress(pixels.data(), &unpackedSize, payload.data(), static_cast<uLong>(payload.size()));
    const bool intact = result == Z_OK && unpackedSize == pixels.size() &&
                        crc32(0L, pixels.data(), static_cast<uInt>(pixels.size())) == crc;
    if (!intact)
        return fail(flags & kFlagEncrypted ? "wrong key or damaged data" : "damaged data");
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return pixels;
}

Texture2D* TextureContainer::decode(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0;
    auto pixels = decodePixels(name, bytes, currentKey(), &width, &height);
    return pixels ? Texture2D::create(width, height, std::move(*pixels)) : nullptr;
}

}  // namespace engine
