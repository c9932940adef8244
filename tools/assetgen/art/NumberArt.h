#pragma once

#include <string>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Picture.h"

// The glyphs of the game's numbers: white, yellow and green digits, their separators and
// the signs set beside numbers (slash, times, plus, colon). Every glyph is 64 pixels high with
// one shared baseline, so a number's glyphs line up when the game places them side by side.
namespace assetgen::art {

enum class DigitColour { White, Yellow, Green };

inline constexpr int kGlyphHeight = 64;
inline constexpr double kGlyphBaseline = 53;
inline constexpr double kGlyphSize = 56;

/// The text style of one digit colour.
TextStyle digitStyle(DigitColour colour);
/// One glyph picture: `text` (one character, UTF-8) in the colour, as wide as its ink.
Picture glyph(const std::string& text, DigitColour colour);

}  // namespace assetgen::art
