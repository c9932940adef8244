#include "engine/backends/gles/GlesGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCoverage.h"

namespace engine {
namespace {

// The CPU rasterizer draws an upright rectangle from its corners as they are, and any other
// triangle from its corners moved to a sixteenth of a pixel; the GPU is given the same.
constexpr double kSubpixels = 16;
// A pixel centre lying exactly on an edge belongs to the shape whose top or left edge it is,
// as on the CPU; GPUs settle that tie each their own way. Moving every corner up and left
// by 1/256 of a pixel (a GPU's finest grid, far below the sixteenth the corners sit on)
// puts such a centre just inside a top or left edge and just outside a bottom or right one,
// whatever the GPU's own rule.
constexpr double kTieNudge = 1.0 / 256.0;
// The texture coordinates move with the corners, so each pixel still samples where the CPU
// does; a smaller nudge along the texture, in texels (yet above a GPU's rounding of a
// coordinate on a 2048-texel sheet), settles the other tie: a pixel centre exactly between
// two texels takes the later one, as on the CPU.
constexpr double kTexelNudge = 1.0 / 1024.0;

/// A corner's coordinate on the CPU's grid for triangles.
double snapped(float pixels) {
    return static_cast<double>(std::llround(static_cast<double>(pixels) * kSubpixels)) / kSubpixels;
}

/// True when two triangles make an upright rectangle of one colour whose texture runs along
/// its sides, as the CPU rasterizer tells them (it draws those from their exact corners).
bool makeUprightRect(const CanvasVertex* corners) {
    std::vector<const CanvasVertex*> distinct;
    for (int i = 0; i < 6; ++i) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const CanvasVertex* c) {
            return c->x == corners[i].x && c->y == corners[i].y && c->u == corners[i].u &&
                   c->v == corners[i].v;
        });
        if (!seen)
            distinct.push_back(&corners[i]);
    }
    if (distinct.size() != 4)
        return false;
    const CanvasVertex& first = *distinct[0];
    for (const CanvasVertex* c : distinct) {
        if (!(c->color == first.color))
            return false;
        // Every other corner shares its x (and then its u) or its y (and then its v) with the first,
        // or lies across from it.
        for (const CanvasVertex* d : distinct) {
            if (c->x == d->x && c->u != d->u)
                return false;
            if (c->y == d->y && c->v != d->v)
                return false;
            if (c != d && c->x != d->x && c->y != d->y && (c->u == d->u || c->v == d->v))
                return false;
        }
    }
    int sameX = 0, sameY = 0;
    for (const CanvasVertex* c : distinct) {
        sameX += c->x == first.x;
        sameY += c->y == first.y;
    }
    return sameX == 2 && sameY == 2;
}

/// How a texture coordinate of a triangle changes from one pixel to the next along x plus
/// along y (0 for a triangle without area).
double slopeAlongDiagonal(const double x[3], const double y[3], const double t[3]) {
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (area == 0)
        return 0;
    const double alongX = ((t[1] - t[0]) * (y[2] - y[0]) - (t[2] - t[0]) * (y[1] - y[0])) / area;
    const double alongY = ((x[1] - x[0]) * (t[2] - t[0]) - (x[2] - x[0]) * (t[1] - t[0])) / area;
    return alongX + alongY;
}

}  // namespace

void GlesGeometry::build(const RenderQueue& queue, const ScreenProjection& projection,
                         const CoverageOf& coverageOf) {
    vertices_.clear();
    ranges_.clear();
    const std::vector<engine::Vertex>& vertices = queue.getVertices();
    const std::vector<std::uint32_t>& indices = queue.getIndices();
    const std::vector<DrawRecord>& records = queue.getRecords();
    for (const Batch& batch : queue.getBatches()) {
        Range range{static_cast<std::uint32_t>(vertices_.size()), 0};
        // The texels sampled are those held (fewer than drawn, for a halved picture).
        const int texelsWide = batch.texture ? batch.texture->getHeldWidth() : 1;
        const int texelsHigh = batch.texture ? batch.texture->getHeldHeight() : 1;
        const TextureCoverage* coverage = batch.texture ? coverageOf(*batch.texture) : nullptr;
        for (std::uint32_t r = batch.firstRecord; r < batch.firstRecord + batch.recordCount; ++r) {
            const DrawRecord& record = records[r];
            if (isEmptyRect(record.bounds))
                continue;
            const std::uint32_t end = record.firstIndex + record.indexCount;
            for (std::uint32_t i = record.firstIndex; i + 3 <= end;) {
                const bool pair = i + 6 <= end;
                CanvasVertex corners[6];
                const std::uint32_t count = pair ? 6 : 3;
                bool valid = true;
                for (std::uint32_t k = 0; k < count; ++k) {
                    valid = valid && indices[i + k] < vertices.size();
                    if (valid)
                        corners[k] = projection.toCanvas(vertices[indices[i + k]], batch.greyed);
                }
                if (pair && valid && makeUprightRect(corners)) {
                    addUprightRect(corners, coverage, texelsWide, texelsHigh);
                    i += 6;
                    continue;
                }
                if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
                    indices[i + 2] < vertices.size()) {
                    for (std::uint32_t k = 0; k < 3; ++k)
                        corners[k] = projection.toCanvas(vertices[indices[i + k]], batch.greyed);
                    addTriangle(corners, true, texelsWide, texelsHigh);
                }
                i += 3;
            }
        }
        range.count = static_cast<std::uint32_t>(vertices_.size()) - range.first;
        for (std::uint32_t k = range.first; k < range.first + range.count; ++k) {
            const GpuVertex& corner = vertices_[k];
            range.opaqueColours = range.opaqueColours && corner.a == 255;
            range.untinted =
                range.untinted && corner.r == 255 && corner.g == 255 && corner.b == 255 && corner.a == 255;
        }
        ranges_.push_back(range);
    }
}

void GlesGeometry::addUprightRect(const CanvasVertex* corners, const TextureCoverage* coverage,
                                  int texelsWide, int texelsHigh) {
    // The rectangle's sides and the texture coordinates along them.
    const CanvasVertex* left = &corners[0];
    const CanvasVertex* right = &corners[0];
    const CanvasVertex* top = &corners[0];
    const CanvasVertex* bottom = &corners[0];
    for (int k = 1; k < 6; ++k) {
        left = corners[k].x < left->x ? &corners[k] : left;
        right = corners[k].x > right->x ? &corners[k] : right;
        top = corners[k].y < top->y ? &corners[k] : top;
        bottom = corners[k].y > bottom->y ? &corners[k] : bottom;
    }
    const double x0 = left->x, x1 = right->x, y0 = top->y, y1 = bottom->y;
    const double u0 = left->u, u1 = right->u, v0 = top->v, v1 = bottom->v;
    const double side = kSkippedSquare;
    const bool large =
        x1 > x0 && y1 > y0 && (x1 - x0 >= kSquaresForLarge * side || y1 - y0 >= kSquaresForLarge * side);
    if (!coverage || coverage->isOpaque() || !large) {
        addTriangle(corners, false, texelsWide, texelsHigh);
        addTriangle(corners + 3, false, texelsWide, texelsHigh);
        return;
    }
    const auto uAt = [&](double x) { return u0 + (x - x0) / (x1 - x0) * (u1 - u0); };
    const auto vAt = [&](double y) { return v0 + (y - y0) / (y1 - y0) * (v1 - v0); };
    // The texels the pixel centres between two texture coordinates take, one more on each
    // side for rounding and ties.
    const auto texels = [](double ta, double tb, int count, int* first, int* last) {
        *first = static_cast<int>(std::floor(std::min(ta, tb) * count)) - 1;
        *last = static_cast<int>(std::floor(std::max(ta, tb) * count)) + 1;
    };
    // Squares on the screen's grid of kSkippedSquare pixels, so every cut runs along whole
    // pixels, where no pixel centre lies and where a GPU puts a corner exactly.
    std::vector<double> columns{x0};
    for (double x = (std::floor(x0 / side) + 1) * side; x < x1; x += side)
        columns.push_back(x);
    columns.push_back(x1);
    const Color4B color = corners[0].color;
    double rowTop = y0;
    while (rowTop < y1) {
        const double rowBottom = std::min(y1, (std::floor(rowTop / side) + 1) * side);
        int texelTop = 0, texelBottom = 0;
        texels(vAt(rowTop), vAt(rowBottom), texelsHigh, &texelTop, &texelBottom);
        std::size_t c = 0;
        while (c + 1 < columns.size()) {
            // A run of squares that show something, drawn as one rectangle.
            std::size_t end = c;
            while (end + 1 < columns.size()) {
                int texelLeft = 0, texelRight = 0;
                texels(uAt(columns[end]), uAt(columns[end + 1]), texelsWide, &texelLeft, &texelRight);
                if (!coverage->anyVisible(texelLeft, texelTop, texelRight, texelBottom))
                    break;
                ++end;
            }
            if (end > c) {
                const double a = columns[c], b = columns[end];
                const auto at = [&](double x, double y) {
                    return CanvasVertex{static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(uAt(x)), static_cast<float>(vAt(y)), color};
                };
                const CanvasVertex run[6] = {at(a, rowTop), at(b, rowTop),    at(a, rowBottom),
                                             at(b, rowTop), at(b, rowBottom), at(a, rowBottom)};
                addTriangle(run, false, texelsWide, texelsHigh);
                addTriangle(run + 3, false, texelsWide, texelsHigh);
                c = end;
            } else {
                ++c;  // a square that shows nothing
            }
        }
        rowTop = rowBottom;
    }
}

void GlesGeometry::addTriangle(const CanvasVertex* triangle, bool onGrid, int texelsWide, int texelsHigh) {
    const CanvasVertex* corners[3] = {&triangle[0], &triangle[1], &triangle[2]};
    double x[3], y[3], u[3], v[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = onGrid ? snapped(corners[k]->x) : corners[k]->x;
        y[k] = onGrid ? snapped(corners[k]->y) : corners[k]->y;
        u[k] = corners[k]->u;
        v[k] = corners[k]->v;
    }
    const double shiftU = kTexelNudge / texelsWide - kTieNudge * slopeAlongDiagonal(x, y, u);
    const double shiftV = kTexelNudge / texelsHigh - kTieNudge * slopeAlongDiagonal(x, y, v);
    for (int k = 0; k < 3; ++k) {
        const Color4B color = corners[k]->color;
        vertices_.push_back({static_cast<float>(x[k] - kTieNudge), static_cast<float>(y[k] - kTieNudge),
                             static_cast<float>(u[k] + shiftU), static_cast<float>(v[k] + shiftV), color.r,
                             color.g, color.b, color.a});
    }
}

}  // namespace engine
