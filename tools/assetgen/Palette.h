#pragma once

#include <array>

#include "tools/assetgen/Draw.h"

// The one palette of the game's pictures (docs/art.md explains the choices).
namespace assetgen::palette {

/// The six bubble colours of codes "3" … "8", from the Okabe–Ito family, brightened for a
/// phone screen: vermilion, yellow, bluish green, sky blue, reddish purple and blue. They
/// differ in lightness as well as hue, and each carries its own symbol (BubbleArt).
inline constexpr std::array<Rgb, 6> kBubbleColours = {
    hex(0xe8590c),  // "3" vermilion, heart
    hex(0xf5d90a),  // "4" yellow, star
    hex(0x12b886),  // "5" bluish green, leaf
    hex(0x4dabf7),  // "6" sky blue, drop
    hex(0xd65db1),  // "7" reddish purple, moon
    hex(0x1c5fd6),  // "8" blue, diamond
};

/// The deep ink of every outline: a warm navy, softer than black.
inline constexpr Rgb kInk = hex(0x2e2350);
/// Cream of popup bodies and soft highlights.
inline constexpr Rgb kCream = hex(0xfff4dc);
/// Sky of the backgrounds.
inline constexpr Rgb kSky = hex(0x7cc8f8);
/// The popup frame: a warm sunny orange with a cream inside.
inline constexpr Rgb kFrame = hex(0xff9d2e);
/// Button colours: green for go and collect, orange for secondary, red for close, blue for
/// settings.
inline constexpr Rgb kGreen = hex(0x4cc41f);
inline constexpr Rgb kOrange = hex(0xff8a1f);
inline constexpr Rgb kRed = hex(0xf0443a);
inline constexpr Rgb kBlue = hex(0x2f9bf0);
inline constexpr Rgb kPurple = hex(0x9a5cf0);
/// Gold of stars, coins and the yellow digits.
inline constexpr Rgb kGold = hex(0xffc61a);
/// Wood of the buckets, frames and the spin wheel rim.
inline constexpr Rgb kWood = hex(0xc27c3e);
/// The peas' green.
inline constexpr Rgb kPea = hex(0x7ed321);
/// Greys of locked things and the plain bubble.
inline constexpr Rgb kStone = hex(0x9aa3b5);
inline constexpr Rgb kWhite = hex(0xffffff);
/// Noses, rosy cheeks and the inside of a mouth.
inline constexpr Rgb kPink = hex(0xff7fae);

/// The three cats: pink, cerulean and purple coats.
inline constexpr Rgb kCatPink = hex(0xff9ec7);
inline constexpr Rgb kCatCerulean = hex(0x5ec8f2);
inline constexpr Rgb kCatPurple = hex(0xa881f0);

}  // namespace assetgen::palette
