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
/// Clear space on each side of a digit's letter inside its frame (its advance). It is less
/// than the outline around the letter, so the outlines of neighbouring digits overlap and a
/// number reads as one word; it is more than the outline less the fill's thickening, so no
/// outline reaches into a neighbour's letter (even at the −3 and −5 spacings some numbers
/// use, the overlap stays within the outlines' antialiased edge).
inline constexpr int kDigitSideBearing = 6;

/// The text style of one digit colour.
TextStyle digitStyle(DigitColour colour);
/// A glyph of a number (a digit or the separator, one UTF-8 character): its frame is the
/// letter's advance, the letter plus kDigitSideBearing on each side, and its outline and
/// drop overhang that frame.
Picture numberGlyph(const std::string& text, DigitColour colour);
/// A sign shown on its own (slash, times, plus, colon): as wide as its ink with its outline,
/// and all of the picture is its frame.
Picture signGlyph(const std::string& text, DigitColour colour);

}  // namespace assetgen::art
