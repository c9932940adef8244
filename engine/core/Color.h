#pragma once

#include <cstdint>

namespace engine {

/// An opaque colour, 8 bits a channel.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    constexpr bool operator==(const Color3B&) const = default;
};

/// A colour with alpha, 8 bits a channel.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

/// How a picture is combined with what lies under it.
enum class BlendMode : std::uint8_t {
    Normal,    ///< alpha "over" (pictures hold straight alpha)
    Additive,  ///< adds light: highlights and glows
};

}  // namespace engine
