/*
 * Condenses a picture's alpha into running sums over square tiles, so asking whether a rectangle
 * shows anything costs the same at any size. The constructor scans the texels once, and queries
 * only read the sums. Answers are tile-grained: a rectangle of transparent texels still counts as
 * visible when a tile it touches holds a visible one.
 */
#include "engine/backends/gles/TextureCoverage.h"

#include <algorithm>
#include <cstddef>

namespace engine {

TextureCoverage::TextureCoverage(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Unusable input leaves the sums empty and the picture not opaque, so anyVisible answers true
    // everywhere.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return;
    tilesWide_ = (width + kTileSide - 1) / kTileSide;
    tilesHigh_ = (height + kTileSide - 1) / kTileSide;
    std::vector<std::uint8_t> visible(static_cast<std::size_t>(tilesWide_) * tilesHigh_, 0);
    opaque_ = true;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * width * 4;
        std::uint8_t* tiles = visible.data() + static_cast<std::size_t>(y / kTileSide) * tilesWide_;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            opaque_ = opaque_ && alpha == 255;
            tiles[x / kTileSide] |= alpha != 0;
        }
    }
    // Sums over the tiles above and left of each corner answer any rectangle in four looks.
    const int stride = tilesWide_ + 1;
    // The extra zero row and column spare rectangles at the top or left edge a special case.
    visibleSums_.assign(static_cast<std::size_t>(stride) * (tilesHigh_ + 1), 0);
    for (int ty = 0; ty < tilesHigh_; ++ty) {
        std::uint32_t rowSum = 0;
        for (int tx = 0; tx < tilesWide_; ++tx) {
            rowSum += visible[static_cast<std::size_t>(ty) * tilesWide_ + tx];
            visibleSums_[static_cast<std::size_t>(ty + 1) * stride + tx + 1] =
                visibleSums_[static_cast<std::size_t>(ty) * stride + tx + 1] + rowSum;
        }
    }
}

bool TextureCoverage::anyVisible(int left, int top, int right, int bottom) const {
    if (visibleSums_.empty())
        return true;  // nothing known: assume it shows
    const int tileSpan = kTileSide;
    const int x0 = std::clamp(left, 0, tilesWide_ * tileSpan - 1) / tileSpan;
    // The right column is inclusive, hence the added one: 15 gives 2, covering tiles 0 and 1.
    const int x1 = std::clamp(right, 0, tilesWide_ * tileSpan - 1) / tileSpan + 1;
    const int y0 = std::clamp(top, 0, tilesHigh_ * tileSpan - 1) / tileSpan;
    const int y1 = std::clamp(bottom, 0, tilesHigh_ * tileSpan - 1) / tileSpan + 1;
    if (x1 <= x0 || y1 <= y0)
        return false;
    const auto at = [&](int x, int y) {
        return visibleSums_[static_cast<std::size_t>(y) * (tilesWide_ + 1) + x];
    };
    // Unsigned wrap midway is harmless: 3 - 2 - 2 + 1 still ends at 0.
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) != 0;
}

}  // namespace engine
