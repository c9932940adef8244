#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// A 128-bit key as four 32-bit words.
using XteaKey = std::array<std::uint32_t, 4>;

/// The XTEA block cipher (32 cycles) and its counter-mode keystream, as the texture
/// containers use it. The same call encrypts and decrypts.
class Xtea {
public:
    /// Encrypts one 64-bit block given as two words, `v[0]` first.
    static void encryptBlock(std::uint32_t v[2], const XteaKey& key);
    /// XORs `data` with the keystream: block i is the encryption of the counter i (low word
    /// first), written out as its two words, each little-endian.
    static void applyKeystream(std::uint8_t* data, std::size_t size, const XteaKey& key);
};

}  // namespace engine
