/*
 * Derives a keystream by encrypting a running block counter and XORs it over the data, so applying
 * it twice with one key restores the input.
 */
#include "engine/assets/Xtea.h"

namespace engine {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr int kCycles = 32;

}  // namespace

void Xtea::encryptBlock(std::uint32_t v[2], const XteaKey& key) {
    std::uint32_t v0 = v[0], v1 = v[1], sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        // Advanced between the two halves, so each half picks its key word from a different sum.
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

void Xtea::applyKeystream(std::uint8_t* data, std::size_t size, const XteaKey& key) {
    std::uint64_t counter = 0;
    for (std::size_t offset = 0; offset < size; offset += 8, ++counter) {
        std::uint32_t block[2] = {static_cast<std::uint32_t>(counter),
                                  static_cast<std::uint32_t>(counter >> 32)};
        encryptBlock(block, key);
        // The last block may be partial: 10 bytes use all of block 0 and two bytes of block 1.
        for (std::size_t i = 0; i < 8 && offset + i < size; ++i) {
            data[offset + i] ^= static_cast<std::uint8_t>(block[i / 4] >> (8 * (i % 4)));
        }
    }
}

}  // namespace engine
