#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Which parts of a picture show anything: whether every texel is opaque, and, on a grid of
/// 8 × 8 texel tiles, which tiles hold a texel that is not wholly transparent. Lets the GPU
/// skip the parts of a large picture that would blend nothing (a frame's empty middle).
class TextureCoverage {
public:
    /// Texels a tile is wide and high.
    static constexpr int kTileSide = 8;

    TextureCoverage() = default;
    /// The coverage of `width` × `height` RGBA texels, top row first.
    TextureCoverage(int width, int height, const std::vector<std::uint8_t>& rgba);

    /// True when every texel's alpha is 255.
    bool isOpaque() const { return opaque_; }
    /// True when a texel of the rectangle (inclusive texel columns and rows, clamped to the
    /// picture) may be seen: false only when all of them are wholly transparent.
    bool anyVisible(int left, int top, int right, int bottom) const;

private:
    int tilesWide_ = 0;
    int tilesHigh_ = 0;
    bool opaque_ = false;
    std::vector<std::uint32_t> visibleSums_;  // visible tiles above and left of each tile corner
};

}  // namespace engine
