#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/GreyScale.h"
#include "engine/render/SpanPainter.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using span::kOpaque;
using span::Tint;

// Corners are snapped to a sixteenth of a pixel, so the edge tests are exact integers.
constexpr int kSubpixelBits = 4;
constexpr std::int64_t kSubpixels = 1 << kSubpixelBits;
const std::uint8_t kWhiteTexel[4] = {255, 255, 255, 255};
// Texels a few rows ahead are asked for early, a cache line apart (the pixels of a turned
// picture that read about one line).
constexpr int kPrefetchRows = 2;
constexpr int kCacheLine = 64;
constexpr int kPrefetchPixels = 8;

/// The picture a drawing call samples: RGBA bytes, or one white texel for plain colour.
struct Source {
    const std::uint8_t* pixels = kWhiteTexel;
    int width = 1;
    int height = 1;
    bool greyed = false;

    Source(const Texture2D* texture, bool grey) : greyed(grey) {
        if (texture && !texture->getPixels().empty()) {
            pixels = texture->getPixels().data();
            width = texture->getHeldWidth();
            height = texture->getHeldHeight();
        }
    }
    int column(double u) const { return texelIndex(u * width, width); }
    int row(double v) const { return texelIndex(v * height, height); }
    /// The texel holding coordinate `t` (in texels) of a side `size` long, kept inside it.
    static int texelIndex(double t, int size) {
        if (!(t > 0))
            return 0;
        return t >= size ? size - 1 : static_cast<int>(t);  // truncation is floor for t > 0
    }
    const std::uint8_t* texel(int x, int y) const {
        return pixels +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
};

/// The clip cut to the canvas.
PixelRect clipToCanvas(const PixelCanvas& canvas, const PixelRect& clip) {
    const int left = std::max(0, clip.x), top = std::max(0, clip.y);
    const int right = std::min(canvas.width, clip.x + clip.w),
              bottom = std::min(canvas.height, clip.y + clip.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

/// The first pixel whose centre lies at or after `edge`.
inline int firstPixelFrom(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

/// A texel as one word: its RGBA bytes read in memory order (red lowest, alpha highest).
inline std::uint32_t loadTexel(const std::uint8_t* texel) {
    std::uint32_t word;
    std::memcpy(&word, texel, sizeof word);
    return word;
}

/// Draws an upright rectangle spanning [x0, x1) × [y0, y1) whose texture coordinate runs
/// linearly from u0 to u1 and v0 to v1: each pixel whose centre lies inside takes the texel
/// under its centre.
void drawUprightRect(const PixelCanvas& canvas, const PixelRect& clip, float x0, float x1, float y0, float y1,
                     float u0, float u1, float v0, float v1, const Source& source, Color4B tint,
                     BlendMode blend) {
    const int left = std::max(firstPixelFrom(x0), clip.x);
    const int right = std::min(firstPixelFrom(x1), clip.x + clip.w);
    const int top = std::max(firstPixelFrom(y0), clip.y);
    const int bottom = std::min(firstPixelFrom(y1), clip.y + clip.h);
    if (left >= right || top >= bottom)
        return;
    // Where each column's texel starts within a texture row, in bytes.
    static std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(right - left));
    const double du = (static_cast<double>(u1) - u0) / (static_cast<double>(x1) - x0);
    for (int px = left; px < right; ++px)
        columns[static_cast<std::size_t>(px - left)] = source.column(u0 + (px + 0.5 - x0) * du) * 4;
    const double dv = (static_cast<double>(v1) - v0) / (static_cast<double>(y1) - y0);
    const int width = right - left;
    const int firstByte = std::min(columns.front(), columns.back());
    const int lastByte = std::max(columns.front(), columns.back());
    span::withPainter(
        blend, span::tintOf(tint), source.greyed, [&]<BlendMode kBlend, Tint kTint, bool kGreyed>() {
            for (int py = top; py < bottom; ++py) {
                const std::uint8_t* sourceRow = source.texel(0, source.row(v0 + (py + 0.5 - y0) * dv));
                // Ask for the texels of a later row while this one is drawn.
                const std::uint8_t* laterRow =
                    source.texel(0, source.row(v0 + (py + kPrefetchRows + 0.5 - y0) * dv));
                for (int at = firstByte; at <= lastByte; at += kCacheLine)
                    __builtin_prefetch(laterRow + at);
                const int* column = columns.data();
                span::paintSpan<kBlend, kTint, kGreyed>(
                    canvas.pixels + static_cast<std::ptrdiff_t>(py) * canvas.pitch + left, width, tint,
                    [&] { return loadTexel(sourceRow + *column++); });
            }
        });
}

/// A corner snapped to sixteenths of a pixel.
struct FixedPoint {
    std::int64_t x;
    std::int64_t y;
};

FixedPoint snap(const CanvasVertex& v) {
    return {std::llround(static_cast<double>(v.x) * kSubpixels),
            std::llround(static_cast<double>(v.y) * kSubpixels)};
}

/// The edge function of the edge from `a` to `b` at `p`: positive on the inner side.
inline std::int64_t edgeAt(FixedPoint a, FixedPoint b, std::int64_t px, std::int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

/// Whether pixels exactly on the edge belong to this triangle: the GPU's rule, which gives a
/// triangle the centres on its top and left edges (y down), as the upright path does. Of two
/// triangles sharing an edge (which they run in opposite directions) exactly one owns it. The
/// inside lies to the right of a left edge, which runs upwards, and below a top edge, which
/// runs to the right.
inline bool ownsEdge(FixedPoint a, FixedPoint b) {
    return b.y < a.y || (b.y == a.y && b.x > a.x);
}

/// A texture coordinate of a triangle, in texels with 32 bits of fraction, as a linear
/// function of the pixel: its value at one fixed pixel (x0, y0) and its steps along x and y.
/// Each pixel's value follows from its own position alone.
struct TexelAxis {
    static constexpr int kFractionBits = 32;
    std::int64_t at = 0;
    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t end = 0;  // the side's length, in the same units

    /// The coordinate at pixel (x, y).
    std::int64_t valueAt(std::int64_t x, std::int64_t y) const {
        return at + (x - x0) * stepX + (y - y0) * stepY;
    }
    /// True when `value` lies on the texture.
    bool holds(std::int64_t value) const { return value >= 0 && value < end; }
    /// The texel holding coordinate `value`, kept inside the side.
    int texel(std::int64_t value) const {
        return static_cast<int>(
            std::clamp<std::int64_t>(value >> kFractionBits, 0, (end >> kFractionBits) - 1));
    }
};

/// Draws a triangle: each pixel whose centre lies inside (edges shared by two triangles
/// going to exactly one) takes the texel under its centre.
void drawTriangle(const PixelCanvas& canvas, const PixelRect& clip, const CanvasVertex& va,
                  const CanvasVertex& vb, const CanvasVertex& vc, const Source& source, BlendMode blend) {
    const CanvasVertex* corner[3] = {&va, &vb, &vc};
    FixedPoint p[3] = {snap(va), snap(vb), snap(vc)};
    std::int64_t area = edgeAt(p[1], p[2], p[0].x, p[0].y);
    if (area == 0)
        return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(corner[1], corner[2]);
        area = -area;
    }
    const std::int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const int boxLeft = static_cast<int>(minX >> kSubpixelBits),
              boxTop = static_cast<int>(minY >> kSubpixelBits);
    const int left = std::max(clip.x, boxLeft);
    const int right = std::min(clip.x + clip.w, static_cast<int>((maxX >> kSubpixelBits) + 1));
    const int top = std::max(clip.y, boxTop);
    const int bottom = std::min(clip.y + clip.h, static_cast<int>((maxY >> kSubpixelBits) + 1));
    if (left >= right || top >= bottom)
        return;

    // Weight i belongs to corner i: the edge opposite it.
    const int opposite[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    std::int64_t stepX[3];
    std::int64_t bias[3];
    for (int i = 0; i < 3; ++i) {
        const FixedPoint a = p[opposite[i][0]], b = p[opposite[i][1]];
        stepX[i] = -(b.y - a.y) * kSubpixels;
        bias[i] = ownsEdge(a, b) ? 0 : -1;
    }
    // A texture coordinate is the corners' coordinates weighted by the edge weights, divided
    // by the area: linear in the pixel, so it is worked out once, at the first pixel of the
    // triangle's box (whatever the clip), with its steps along x and y.
    const auto axis = [&](float CanvasVertex::*coordinate, int size) {
        double at = 0, alongX = 0, alongY = 0;
        const std::int64_t cornerX = static_cast<std::int64_t>(boxLeft) * kSubpixels + kSubpixels / 2;
        const std::int64_t cornerY = static_cast<std::int64_t>(boxTop) * kSubpixels + kSubpixels / 2;
        for (int i = 0; i < 3; ++i) {
            const FixedPoint a = p[opposite[i][0]], b = p[opposite[i][1]];
            const double texels = static_cast<double>(corner[i]->*coordinate) * size;
            at += static_cast<double>(edgeAt(a, b, cornerX, cornerY)) * texels;
            alongX += static_cast<double>(stepX[i]) * texels;
            alongY += static_cast<double>((b.x - a.x) * kSubpixels) * texels;
        }
        const double toFixed = std::ldexp(1.0, TexelAxis::kFractionBits) / static_cast<double>(area);
        return TexelAxis{std::llround(at * toFixed),
                         std::llround(alongX * toFixed),
                         std::llround(alongY * toFixed),
                         boxLeft,
                         boxTop,
                         static_cast<std::int64_t>(size) << TexelAxis::kFractionBits};
    };
    const TexelAxis axisU = axis(&CanvasVertex::u, source.width);
    const TexelAxis axisV = axis(&CanvasVertex::v, source.height);
    const double inverseArea = 1.0 / static_cast<double>(area);
    const Color4B c0 = corner[0]->color, c1 = corner[1]->color, c2 = corner[2]->color;
    const bool uniform = c0 == c1 && c1 == c2;
    const std::size_t texelsPerRow = static_cast<std::size_t>(source.width);

    const Tint tint = uniform ? span::tintOf(c0) : Tint::Tinted;
    span::withPainter(blend, tint, source.greyed, [&]<BlendMode kBlend, Tint kTint, bool kGreyed>() {
        for (int py = top; py < bottom; ++py) {
            const std::int64_t centreY = static_cast<std::int64_t>(py) * kSubpixels + kSubpixels / 2;
            const std::int64_t centreX = static_cast<std::int64_t>(left) * kSubpixels + kSubpixels / 2;
            std::int64_t w[3];
            // The row's inside pixels run from `first` to `last`: each edge's weight is linear
            // in x, so where it turns non-negative follows exactly from its value at the row's start.
            std::int64_t first = left, last = right - 1;
            for (int i = 0; i < 3; ++i) {
                w[i] = edgeAt(p[opposite[i][0]], p[opposite[i][1]], centreX, centreY) + bias[i];
                if (stepX[i] > 0) {
                    if (w[i] < 0)
                        first = std::max(first, left + (-w[i] + stepX[i] - 1) / stepX[i]);
                } else if (stepX[i] < 0) {
                    last = std::min(last, w[i] < 0 ? left - 1 : left + w[i] / -stepX[i]);
                } else if (w[i] < 0) {
                    last = left - 1;
                }
            }
            if (first > last)
                continue;
            std::uint32_t* out = canvas.pixels + static_cast<std::ptrdiff_t>(py) * canvas.pitch + first;
            const int count = static_cast<int>(last - first + 1);
            // A turned picture's row crosses many texture rows, which the processor cannot
            // foresee: ask for the memory a later row will read while this one is drawn.
            for (std::int64_t x = first; x <= last; x += kPrefetchPixels) {
                const std::int64_t ahead = py + kPrefetchRows;
                __builtin_prefetch(
                    source.texel(axisU.texel(axisU.valueAt(x, ahead)), axisV.texel(axisV.valueAt(x, ahead))));
            }
            std::int64_t u = axisU.valueAt(first, py), v = axisV.valueAt(first, py);
            if (uniform && axisU.holds(u) && axisV.holds(v) && axisU.holds(u + (count - 1) * axisU.stepX) &&
                axisV.holds(v + (count - 1) * axisV.stepX)) {
                // The row stays on the texture (the coordinates are linear along it): no clamping.
                span::paintSpan<kBlend, kTint, kGreyed>(out, count, c0, [&] {
                    const std::size_t texel =
                        static_cast<std::size_t>(v >> TexelAxis::kFractionBits) * texelsPerRow +
                        static_cast<std::size_t>(u >> TexelAxis::kFractionBits);
                    u += axisU.stepX;
                    v += axisV.stepX;
                    return loadTexel(source.pixels + texel * 4);
                });
                continue;
            }
            auto next = [&] {
                const std::uint32_t texel = loadTexel(source.texel(axisU.texel(u), axisV.texel(v)));
                u += axisU.stepX;
                v += axisV.stepX;
                return texel;
            };
            if (uniform) {
                span::paintSpan<kBlend, kTint, kGreyed>(out, count, c0, next);
                continue;
            }
            // Corners of different colours: each pixel's tint mixed from its weights.
            const std::int64_t skip = first - left;
            for (int i = 0; i < 3; ++i)
                w[i] += stepX[i] * skip - bias[i];
            for (int i = 0; i < count; ++i) {
                const double b0 = static_cast<double>(w[0]) * inverseArea;
                const double b1 = static_cast<double>(w[1]) * inverseArea;
                const double b2 = static_cast<double>(w[2]) * inverseArea;
                auto mix = [&](std::uint8_t x0, std::uint8_t x1, std::uint8_t x2) {
                    return static_cast<std::uint8_t>(
                        std::clamp(std::lround(b0 * x0 + b1 * x1 + b2 * x2), 0L, 255L));
                };
                const Color4B colour{mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b),
                                     mix(c0.a, c1.a, c2.a)};
                span::paintSpan<kBlend, Tint::Tinted, kGreyed>(out + i, 1, colour, next);
                for (int k = 0; k < 3; ++k)
                    w[k] += stepX[k];
            }
        }
    });
}

/// True when the triangles (i, j, k) and (l, m, n) share one diagonal and together make an
/// upright rectangle with a uniform colour whose texture runs along its sides; its four
/// corners then go to `rect` (lower and upper corner of each axis and their coordinates).
struct UprightRect {
    float x0, x1, y0, y1, u0, u1, v0, v1;
    Color4B color;
};

bool asUprightRect(const CanvasVertex* vertices, const std::uint32_t* first, const std::uint32_t* second,
                   UprightRect* rect) {
    std::uint32_t corners[4];
    int count = 0;
    for (const std::uint32_t* tri : {first, second}) {
        for (int i = 0; i < 3; ++i) {
            if (std::find(corners, corners + count, tri[i]) == corners + count) {
                if (count == 4)
                    return false;
                corners[count++] = tri[i];
            }
        }
    }
    if (count != 4)
        return false;
    const CanvasVertex& a = vertices[corners[0]];
    float xs[2] = {a.x, a.x}, ys[2] = {a.y, a.y};
    for (std::uint32_t c : corners) {
        xs[0] = std::min(xs[0], vertices[c].x);
        xs[1] = std::max(xs[1], vertices[c].x);
        ys[0] = std::min(ys[0], vertices[c].y);
        ys[1] = std::max(ys[1], vertices[c].y);
    }
    if (xs[0] == xs[1] || ys[0] == ys[1])
        return false;
    bool seen[2][2] = {};
    float us[2] = {0, 0}, vs[2] = {0, 0};
    bool haveU[2] = {}, haveV[2] = {};
    for (std::uint32_t c : corners) {
        const CanvasVertex& v = vertices[c];
        if (!(v.color == a.color))
            return false;
        const int ix = v.x == xs[0] ? 0 : v.x == xs[1] ? 1 : -1;
        const int iy = v.y == ys[0] ? 0 : v.y == ys[1] ? 1 : -1;
        if (ix < 0 || iy < 0 || seen[ix][iy])
            return false;
        seen[ix][iy] = true;
        if (haveU[ix] && us[ix] != v.u)
            return false;
        if (haveV[iy] && vs[iy] != v.v)
            return false;
        us[ix] = v.u;
        vs[iy] = v.v;
        haveU[ix] = haveV[iy] = true;
    }
    *rect = {xs[0], xs[1], ys[0], ys[1], us[0], us[1], vs[0], vs[1], a.color};
    return true;
}

}  // namespace

void SoftwareRasterizer::fill(const PixelCanvas& canvas, const PixelRect& rect, Color3B color) {
    const PixelRect area = clipToCanvas(canvas, rect);
    const std::uint32_t value = kOpaque | (static_cast<std::uint32_t>(color.r) << 16) |
                                (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = canvas.pixels + static_cast<std::ptrdiff_t>(y) * canvas.pitch + area.x;
        std::fill(row, row + area.w, value);
    }
}

void SoftwareRasterizer::draw(const PixelCanvas& canvas, const PixelRect& clip, const CanvasVertex* vertices,
                              std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
                              const Texture2D* texture, BlendMode blend, bool greyed) {
    const PixelRect area = clipToCanvas(canvas, clip);
    if (area.w == 0 || area.h == 0)
        return;
    const Source source(texture, greyed && texture);
    for (std::size_t i = 0; i + 2 < indexCount;) {
        const std::uint32_t* triangle = indices + i;
        if (triangle[0] >= vertexCount || triangle[1] >= vertexCount || triangle[2] >= vertexCount) {
            i += 3;
            continue;
        }
        UprightRect rect;
        if (i + 5 < indexCount &&
            std::all_of(triangle + 3, triangle + 6, [&](std::uint32_t k) { return k < vertexCount; }) &&
            asUprightRect(vertices, triangle, triangle + 3, &rect)) {
            drawUprightRect(canvas, area, rect.x0, rect.x1, rect.y0, rect.y1, rect.u0, rect.u1, rect.v0,
                            rect.v1, source, rect.color, blend);
            i += 6;
            continue;
        }
        drawTriangle(canvas, area, vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]],
                     source, blend);
        i += 3;
    }
}

}  // namespace engine
