/*
 * Packs raw RGBA pixels into a container: a header, then the zlib-compressed pixels, with a
 * keystream applied when a key is given. Bad input and failed compression both give an empty
 * vector, so callers must test for that. Header numbers go out byte by byte, lowest first,
 * whatever the machine's own byte order.
 */
#include "tools/formats/TextureContainerWriter.h"

#include <zlib.h>

#include "engine/assets/TextureContainer.h"

namespace formats {
namespace {

using engine::TextureContainer;

// 0x0102 is stored as 02 01.
void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> writeTextureContainer(const std::vector<std::uint8_t>& rgba, int width, int height,
                                                const std::optional<engine::XteaKey>& key) {
    const auto maxSide = static_cast<int>(TextureContainer::kMaxSide);
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return {};
    // The sides are widened before multiplying, so the product is not computed in int. A 2 × 3
    // picture needs 24 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return {};

    // This is the worst-case size. compress2 reads it as the room available and overwrites it with
    // the length used, to which the payload is then cut.
    uLongf compressedSize = compressBound(static_cast<uLong>(rgba.size()));
    std::vector<std::uint8_t> payload(compressedSize);
    if (compress2(payload.data(), &compressedSize, rgba.data(), static_cast<uLong>(rgba.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    payload.resize(compressedSize);
    // Applied after compression, since enciphered bytes hardly compress; the length stays the
    // same.
    if (key)
        engine::Xtea::applyKeystream(payload.data(), payload.size(), *key);

    std::vector<std::uint8_t> out(std::begin(TextureContainer::kMagic), std::end(TextureContainer::kMagic));
    putU16(out, TextureContainer::kVersion);
    putU16(out, key ? TextureContainer::kFlagEncrypted : 0);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    // The checksum covers the raw pixels, not the stored payload, so a reader must decrypt and
    // inflate before comparing.
    putU32(out, static_cast<std::uint32_t>(crc32(0L, rgba.data(), static_cast<uInt>(rgba.size()))));
    putU32(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace formats
