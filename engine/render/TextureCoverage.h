#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// What the parts of a picture show, texel by texel: which texels are not wholly transparent,
/// which are not wholly opaque, and which differ in colour from their right or lower
/// neighbour. Held as one bit a texel for each (four bits a texel in all), so any rectangle of
/// texels is answered a row of 64 texels at a time. Lets the GPU skip the parts of a large
/// picture that would blend nothing (a frame's empty middle), and the damage of a moved
/// picture leave out the parts of the screen it cannot change or that an opaque one hides.
///
/// Wholly transparent texels count as one colour, whatever their other channels: every way of
/// drawing leaves the pixel under one as it was.
class TextureCoverage {
public:
    TextureCoverage() = default;
    /// The coverage of `width` × `height` RGBA texels, top row first.
    TextureCoverage(int width, int height, const std::vector<std::uint8_t>& rgba);

    /// True when every texel's alpha is 255.
    bool isOpaque() const { return opaque_; }
    /// True when a texel of the rectangle (inclusive texel columns and rows, clamped to the
    /// picture) may be seen: false only when all of them are wholly transparent.
    bool anyVisible(int left, int top, int right, int bottom) const;
    /// True when every texel of the rectangle (as for anyVisible) is wholly opaque.
    bool allOpaque(int left, int top, int right, int bottom) const;
    /// True when each row of the rectangle (as for anyVisible) has one colour (rows may differ
    /// from each other); with isFlatAlongColumns, the whole rectangle has one colour.
    bool isFlatAlongRows(int left, int top, int right, int bottom) const;
    /// True when each column of the rectangle has one colour.
    bool isFlatAlongColumns(int left, int top, int right, int bottom) const;

private:
    /// One bit a texel, rows of whole 64-bit words.
    using Bits = std::vector<std::uint64_t>;
    /// True when a bit of `bits` is set in the rectangle (clamped to the picture); true when
    /// nothing is known.
    bool anySet(const Bits& bits, int left, int top, int right, int bottom) const;

    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    bool opaque_ = false;
    Bits visible_;        // the texel is not wholly transparent
    Bits seeThrough_;     // the texel is not wholly opaque
    Bits differsAcross_;  // the texel is unlike its right neighbour
    Bits differsDown_;    // the texel is unlike its lower neighbour
};

}  // namespace engine
