#include "engine/render/PlacedQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenProjection.h"
#include "engine/render/TextureCoverage.h"

namespace engine {
namespace {

// The fourth corner may miss the parallelogram of the other three by this much (rounding).
constexpr double kCornerSlack = 0.01;    // pixels
constexpr double kTexCoordSlack = 1e-5;  // texture coordinates
// Corners are snapped to a sixteenth of a pixel when drawn: a quarter of a pixel covers it
// and every rounding after, along the sides; a texel sampled may lie a quarter of a texel
// further, and the snap further still on a picture drawn smaller than its texels.
constexpr double kEdgeSlack = 0.25;   // pixels
constexpr double kSnap = 1.0 / 16;    // pixels
constexpr double kTexelSlack = 0.25;  // texels

bool near(double a, double b, double slack) {
    return std::abs(a - b) <= slack;
}

int floorDiv(int value, int side) {
    return value >= 0 ? value / side : -((-value + side - 1) / side);
}

TexelRect unionOf(const TexelRect& a, const TexelRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

std::optional<PlacedQuad> PlacedQuad::of(const CanvasVertex* corners, int texelsWide, int texelsHigh) {
    const CanvasVertex& a = corners[0];  // lower left (of the picture), then lower right,
    const CanvasVertex& b = corners[1];  // upper left and upper right
    const CanvasVertex& c = corners[2];
    const CanvasVertex& d = corners[3];
    if (!(a.color == b.color && a.color == c.color && a.color == d.color))
        return std::nullopt;
    // The texture's columns run along the first side, its rows along the second.
    if (!near(d.x, static_cast<double>(b.x) + c.x - a.x, kCornerSlack) ||
        !near(d.y, static_cast<double>(b.y) + c.y - a.y, kCornerSlack) || !near(a.u, c.u, kTexCoordSlack) ||
        !near(b.u, d.u, kTexCoordSlack) || !near(a.v, b.v, kTexCoordSlack) ||
        !near(c.v, d.v, kTexCoordSlack)) {
        return std::nullopt;
    }
    const double e1x = static_cast<double>(b.x) - a.x, e1y = static_cast<double>(b.y) - a.y;
    const double e2x = static_cast<double>(c.x) - a.x, e2y = static_cast<double>(c.y) - a.y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6)
        return std::nullopt;
    PlacedQuad quad;
    // A point a + s e1 + t e2, solved for s and t.
    quad.s_ = {0, e2y / det, -e2x / det};
    quad.t_ = {0, -e1y / det, e1x / det};
    quad.s_.atOrigin = -(a.x * quad.s_.perX + a.y * quad.s_.perY);
    quad.t_.atOrigin = -(a.x * quad.t_.perX + a.y * quad.t_.perY);
    quad.slackS_ = kEdgeSlack * std::hypot(quad.s_.perX, quad.s_.perY);
    quad.slackT_ = kEdgeSlack * std::hypot(quad.t_.perX, quad.t_.perY);
    quad.u0_ = static_cast<double>(a.u) * texelsWide;
    quad.uPerS_ = (static_cast<double>(b.u) - a.u) * texelsWide;
    quad.v0_ = static_cast<double>(a.v) * texelsHigh;
    quad.vPerT_ = (static_cast<double>(c.v) - a.v) * texelsHigh;
    // Upright as the rasterizer's upright path takes it: sides along the pixel grid.
    quad.upright_ = a.y == b.y && c.y == d.y && a.x == c.x && b.x == d.x;
    quad.rows_ = {a.y, c.y, a.v, c.v};
    quad.columns_ = {a.x, b.x, a.u, b.u};
    // How far rounding can move the point a pixel samples: a quarter of a texel, and a
    // sixteenth of a pixel (the corners' snap) in texels.
    quad.texelSlackU_ = kTexelSlack + kSnap * std::abs(quad.uPerS_) * std::hypot(quad.s_.perX, quad.s_.perY);
    quad.texelSlackV_ = kTexelSlack + kSnap * std::abs(quad.vPerT_) * std::hypot(quad.t_.perX, quad.t_.perY);
    quad.color_ = a.color;
    return quad;
}

void PlacedQuad::rangeOver(const Along& along, const PixelRect& area, double* low, double* high) {
    const double first = along.at(area.x + 0.5, area.y + 0.5);
    const double acrossX = along.perX * (area.w - 1), acrossY = along.perY * (area.h - 1);
    *low = first + std::min(0.0, acrossX) + std::min(0.0, acrossY);
    *high = first + std::max(0.0, acrossX) + std::max(0.0, acrossY);
}

PlacedQuad::Sample PlacedQuad::sample(const PixelRect& area) const {
    Sample sample;
    double sLow = 0, sHigh = 0, tLow = 0, tHigh = 0;
    rangeOver(s_, area, &sLow, &sHigh);
    rangeOver(t_, area, &tLow, &tHigh);
    if (sHigh < -slackS_ || sLow > 1 + slackS_ || tHigh < -slackT_ || tLow > 1 + slackT_)
        return sample;
    sample.touches = true;
    sample.covered = sLow >= slackS_ && sHigh <= 1 - slackS_ && tLow >= slackT_ && tHigh <= 1 - slackT_;
    // The pixels inside lie within the sides (and a little beyond, for the snapped corners).
    const double s0 = std::max(sLow, -slackS_), s1 = std::min(sHigh, 1 + slackS_);
    const double t0 = std::max(tLow, -slackT_), t1 = std::min(tHigh, 1 + slackT_);
    const double ua = u0_ + uPerS_ * s0, ub = u0_ + uPerS_ * s1;
    const double va = v0_ + vPerT_ * t0, vb = v0_ + vPerT_ * t1;
    // A pixel takes the texel under its centre, give or take rounding.
    sample.texels = {static_cast<int>(std::floor(std::min(ua, ub) - texelSlackU_)),
                     static_cast<int>(std::floor(std::min(va, vb) - texelSlackV_)),
                     static_cast<int>(std::floor(std::max(ua, ub) + texelSlackU_)),
                     static_cast<int>(std::floor(std::max(va, vb) + texelSlackV_))};
    return sample;
}

bool PlacedQuad::sameRowsAs(const PlacedQuad& other) const {
    return upright_ && other.upright_ && rows_ == other.rows_;
}

bool PlacedQuad::sameColumnsAs(const PlacedQuad& other) const {
    return upright_ && other.upright_ && columns_ == other.columns_;
}

bool hides(const Cover& cover, const PixelRect& area) {
    if (area.x < cover.area.x || area.y < cover.area.y || area.x + area.w > cover.area.x + cover.area.w ||
        area.y + area.h > cover.area.y + cover.area.h) {
        return false;
    }
    const PlacedQuad::Sample sample = cover.quad->sample(area);
    const TexelRect& t = sample.texels;
    return sample.covered && cover.coverage->allOpaque(t.left, t.top, t.right, t.bottom);
}

void addChangedSquares(const PlacedQuad& before, const PlacedQuad& now, const TextureCoverage& coverage,
                       bool sameLook, const std::vector<Cover>& covers, const PixelRect& area, int side,
                       std::vector<PixelRect>* changed) {
    if (area.w <= 0 || area.h <= 0)
        return;
    const bool sameRows = sameLook && before.sameRowsAs(now);
    const bool sameColumns = sameLook && before.sameColumnsAs(now);
    // The texels the pixels of a square take in either place.
    const auto sampleBoth = [&](const PixelRect& square) {
        const PlacedQuad::Sample was = before.sample(square);
        PlacedQuad::Sample is = now.sample(square);
        if (was.touches && is.touches)
            is.texels = unionOf(was.texels, is.texels);
        else if (was.touches)
            is.texels = was.texels;
        is.touches = was.touches || is.touches;
        is.covered = was.covered && is.covered;
        return is;
    };
    const auto drawnChanged = [&](const PixelRect& square) {
        const PlacedQuad::Sample both = sampleBoth(square);
        const TexelRect& t = both.texels;
        if (!both.touches || !coverage.anyVisible(t.left, t.top, t.right, t.bottom))
            return false;  // neither place draws anything there
        if (!sameLook || !both.covered)
            return true;
        // Both cover it: each pixel keeps its colour where the texels it takes in either
        // place are of one colour, or lie along one row (column) of one colour.
        const bool flatRows = coverage.isFlatAlongRows(t.left, t.top, t.right, t.bottom);
        if (flatRows && sameRows)
            return false;
        const bool flatColumns = coverage.isFlatAlongColumns(t.left, t.top, t.right, t.bottom);
        return !(flatColumns && (flatRows || sameColumns));
    };
    const auto mayChange = [&](const PixelRect& square) {
        return drawnChanged(square) &&
               std::none_of(covers.begin(), covers.end(), [&](const Cover& c) { return hides(c, square); });
    };
    // Runs of squares, row by row; a run just like one of the row above makes it taller.
    std::vector<PixelRect> open, next;
    const auto endRow = [&] {
        for (const PixelRect& rect : open)
            changed->push_back(rect);
        open.swap(next);
        next.clear();
    };
    const int right = area.x + area.w, bottom = area.y + area.h;
    // Squares twice as large are tried first: where one cannot change, none of its four can.
    const int large = 2 * side;
    const int largeLeft = floorDiv(area.x, large) * large;
    int largeTop = floorDiv(area.y, large) * large - large;
    std::vector<char> largeMayChange;
    for (int y = floorDiv(area.y, side) * side; y < bottom; y += side) {
        const int top = std::max(y, area.y), rowBottom = std::min(y + side, bottom);
        if (floorDiv(y, large) * large != largeTop) {
            largeTop = floorDiv(y, large) * large;
            largeMayChange.clear();
            for (int x = largeLeft; x < right; x += large)
                largeMayChange.push_back(mayChange(intersectPixelRects({x, largeTop, large, large}, area)));
        }
        std::size_t above = 0;  // the runs of the row above lie left to right
        const auto addRun = [&](int left, int runRight) {
            while (above < open.size() && open[above].x < left)
                changed->push_back(open[above++]);
            if (above < open.size() && open[above].x == left && open[above].w == runRight - left) {
                PixelRect taller = open[above++];
                taller.h = rowBottom - taller.y;
                next.push_back(taller);
            } else {
                next.push_back({left, top, runRight - left, rowBottom - top});
            }
        };
        bool inRun = false;
        int runLeft = 0, runRight = 0;
        for (int x = floorDiv(area.x, side) * side; x < right; x += side) {
            const int left = std::max(x, area.x), squareRight = std::min(x + side, right);
            if (!largeMayChange[static_cast<std::size_t>((x - largeLeft) / large)] ||
                !mayChange({left, top, squareRight - left, rowBottom - top})) {
                if (inRun)
                    addRun(runLeft, runRight);
                inRun = false;
                continue;
            }
            if (!inRun)
                runLeft = left;
            inRun = true;
            runRight = squareRight;
        }
        if (inRun)
            addRun(runLeft, runRight);
        open.erase(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(above));
        endRow();
    }
    endRow();
}

}  // namespace engine
