#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class TextureCoverage;

/// Texel columns `left` … `right` and rows `top` … `bottom`, inclusive.
struct TexelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

/// One drawing call of a textured parallelogram in one colour (a sprite, however moved, turned
/// or scaled) as the screen shows it: which texels the pixels of a part of the screen take.
/// Every answer errs on the safe side: pixels near an edge count as inside and outside, and
/// texels near the rectangle's edges as taken.
class PlacedQuad {
public:
    /// The call whose four corners (canvas pixels) are drawn as the triangles (0, 1, 2) and
    /// (2, 1, 3), the way RenderQueue::addQuad lays them out, on a picture of `texelsWide` ×
    /// `texelsHigh` held texels; nothing when the corners make no parallelogram with the
    /// texture running along its sides, or differ in colour.
    static std::optional<PlacedQuad> of(const CanvasVertex* corners, int texelsWide, int texelsHigh);

    /// What the pixels of a part of the screen take from the picture.
    struct Sample {
        bool touches = false;  ///< a pixel of it may lie in the quad
        bool covered = false;  ///< every pixel of it lies in the quad
        TexelRect texels;      ///< the texels its pixels in the quad may take (when it touches)
    };
    /// What the pixels of `area` take.
    Sample sample(const PixelRect& area) const;
    /// True when both are upright and each row of pixels takes the same row of texels in both
    /// (they differ at most in where they lie across).
    bool sameRowsAs(const PlacedQuad& other) const;
    /// True when both are upright and each column of pixels takes the same column of texels.
    bool sameColumnsAs(const PlacedQuad& other) const;
    Color4B getColor() const { return color_; }

private:
    /// Where a pixel centre lies along the quad's two sides (0 … 1 inside), as linear
    /// functions of the pixel.
    struct Along {
        double atOrigin, perX, perY;
        double at(double x, double y) const { return atOrigin + perX * x + perY * y; }
    };
    /// The range of `along` over the pixel centres of `area`.
    static void rangeOver(const Along& along, const PixelRect& area, double* low, double* high);

    Along s_{}, t_{};
    double slackS_ = 0, slackT_ = 0;  // a quarter of a pixel, along each side
    // The texture coordinate (in held texels) at s = 0 and t = 0, and its steps along them.
    double u0_ = 0, uPerS_ = 0;
    double v0_ = 0, vPerT_ = 0;
    double texelSlackU_ = 0, texelSlackV_ = 0;  // how far rounding can move a sampled point, in texels
    bool upright_ = false;
    std::array<float, 4> rows_{};     // what an upright quad's rows follow from: its top and bottom, y and v
    std::array<float, 4> columns_{};  // and its columns: its left and right, x and u
    Color4B color_;
};

/// A picture drawn after another in both frames, the same in both, blended normally in an
/// opaque colour: where its texels are all opaque, nothing drawn before it shows.
struct Cover {
    const PlacedQuad* quad = nullptr;
    const TextureCoverage* coverage = nullptr;
    PixelRect area;  ///< the pixels it can touch
};

/// True when `cover` hides every pixel of `area`.
bool hides(const Cover& cover, const PixelRect& area);

/// Adds to `changed`, as runs of whole squares of `side` pixels on the screen's grid (cut to
/// `area`), where a drawing call that was `before` and is `now`, on the picture whose coverage
/// is `coverage`, can change a pixel inside `area`. A square is left out when neither placement
/// shows a texel in it; when one of `covers`, drawn after the call, hides it; or, when the
/// call looks the same (`sameLook`: colour, blending, greying and clip), when both placements
/// cover it with texels of one colour: all of them, or the same rows (or columns) of texels,
/// each of which has one colour. Squares twice as large are tried first: where one cannot
/// change, none of its four can.
void addChangedSquares(const PlacedQuad& before, const PlacedQuad& now, const TextureCoverage& coverage,
                       bool sameLook, const std::vector<Cover>& covers, const PixelRect& area, int side,
                       std::vector<PixelRect>* changed);

}  // namespace engine
