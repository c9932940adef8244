#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/GreyScale.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Corners are snapped to a sixteenth of a pixel, so the edge tests are exact integers.
constexpr int kSubpixelBits = 4;
constexpr std::int64_t kSubpixels = 1 << kSubpixelBits;
constexpr std::uint32_t kOpaque = 0xFF000000u;
const std::uint8_t kWhiteTexel[4] = {255, 255, 255, 255};

/// a × b / 255, rounded, for 8-bit values.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

/// The picture a drawing call samples: RGBA bytes, or one white texel for plain colour.
struct Source {
    const std::uint8_t* pixels = kWhiteTexel;
    int width = 1;
    int height = 1;
    bool greyed = false;

    Source(const Texture2D* texture, bool grey) : greyed(grey) {
        if (texture && !texture->getPixels().empty()) {
            pixels = texture->getPixels().data();
            width = texture->getPixelsWide();
            height = texture->getPixelsHigh();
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

/// Lays colour (r, g, b) at coverage `a` over a canvas pixel: "over" for normal blending
/// (red and blue share one multiply), added light for additive.
template <BlendMode kBlend>
inline void blendOnto(std::uint32_t& pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a) {
    if constexpr (kBlend == BlendMode::Additive) {
        const std::uint32_t dr = std::min(255u, ((pixel >> 16) & 0xFF) + mul255(r, a));
        const std::uint32_t dg = std::min(255u, ((pixel >> 8) & 0xFF) + mul255(g, a));
        const std::uint32_t db = std::min(255u, (pixel & 0xFF) + mul255(b, a));
        pixel = kOpaque | (dr << 16) | (dg << 8) | db;
    } else {
        if (a == 255) {
            pixel = kOpaque | (r << 16) | (g << 8) | b;
            return;
        }
        const std::uint32_t inverse = 255 - a;
        std::uint32_t rb = ((r << 16) | b) * a + (pixel & 0x00FF00FFu) * inverse + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t gg = g * a + ((pixel >> 8) & 0xFFu) * inverse + 0x80u;
        gg = ((gg + (gg >> 8)) >> 8) & 0xFFu;
        pixel = kOpaque | rb | (gg << 8);
    }
}

/// Puts one texel, tinted by `tint` (and greyed when asked), onto a canvas pixel.
template <BlendMode kBlend, bool kTinted, bool kGreyed>
inline void putTexel(std::uint32_t& pixel, const std::uint8_t* texel, Color4B tint) {
    if (texel[3] == 0)
        return;
    std::uint32_t a = texel[3];
    std::uint32_t r = texel[0], g = texel[1], b = texel[2];
    if constexpr (kGreyed)
        r = g = b = greyLevel(texel[0], texel[1], texel[2]);
    if constexpr (kTinted) {
        a = mul255(a, tint.a);
        if (a == 0)
            return;
        r = mul255(r, tint.r);
        g = mul255(g, tint.g);
        b = mul255(b, tint.b);
    }
    blendOnto<kBlend>(pixel, r, g, b, a);
}

/// One pixel drawing function for each combination of blending, tint and greying.
using PutTexel = void (*)(std::uint32_t&, const std::uint8_t*, Color4B);

template <BlendMode kBlend>
PutTexel chooseFor(bool tinted, bool greyed) {
    if (tinted)
        return greyed ? putTexel<kBlend, true, true> : putTexel<kBlend, true, false>;
    return greyed ? putTexel<kBlend, false, true> : putTexel<kBlend, false, false>;
}

PutTexel choosePutTexel(BlendMode blend, Color4B tint, bool greyed) {
    const bool tinted = !(tint == Color4B{255, 255, 255, 255});
    return blend == BlendMode::Additive ? chooseFor<BlendMode::Additive>(tinted, greyed)
                                        : chooseFor<BlendMode::Normal>(tinted, greyed);
}

/// Draws one row of an upright rectangle: the texels at `columns` of `sourceRow`.
template <BlendMode kBlend, bool kTinted, bool kGreyed>
void rectRow(std::uint32_t* out, const std::uint8_t* sourceRow, const std::vector<int>& columns,
             Color4B tint) {
    for (int tx : columns)
        putTexel<kBlend, kTinted, kGreyed>(*out++, sourceRow + static_cast<std::size_t>(tx) * 4, tint);
}

using RectRows = void (*)(std::uint32_t*, const std::uint8_t*, const std::vector<int>&, Color4B);

template <BlendMode kBlend>
RectRows rectRowsFor(bool tinted, bool greyed) {
    if (tinted)
        return greyed ? rectRow<kBlend, true, true> : rectRow<kBlend, true, false>;
    return greyed ? rectRow<kBlend, false, true> : rectRow<kBlend, false, false>;
}

RectRows chooseRectRows(BlendMode blend, Color4B tint, bool greyed) {
    const bool tinted = !(tint == Color4B{255, 255, 255, 255});
    return blend == BlendMode::Additive ? rectRowsFor<BlendMode::Additive>(tinted, greyed)
                                        : rectRowsFor<BlendMode::Normal>(tinted, greyed);
}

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
    static std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(right - left));
    const double du = (static_cast<double>(u1) - u0) / (static_cast<double>(x1) - x0);
    for (int px = left; px < right; ++px)
        columns[static_cast<std::size_t>(px - left)] = source.column(u0 + (px + 0.5 - x0) * du);
    const double dv = (static_cast<double>(v1) - v0) / (static_cast<double>(y1) - y0);
    const RectRows rows = chooseRectRows(blend, tint, source.greyed);
    for (int py = top; py < bottom; ++py) {
        const int ty = source.row(v0 + (py + 0.5 - y0) * dv);
        rows(canvas.pixels + static_cast<std::ptrdiff_t>(py) * canvas.pitch + left, source.texel(0, ty),
             columns, tint);
    }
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

/// Whether pixels exactly on the edge belong to this triangle: of two triangles sharing an
/// edge (which they run in opposite directions) exactly one owns it.
inline bool ownsEdge(FixedPoint a, FixedPoint b) {
    return b.y > a.y || (b.y == a.y && b.x < a.x);
}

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
    const int left = std::max(clip.x, static_cast<int>(minX >> kSubpixelBits));
    const int right = std::min(clip.x + clip.w, static_cast<int>((maxX >> kSubpixelBits) + 1));
    const int top = std::max(clip.y, static_cast<int>(minY >> kSubpixelBits));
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
    // Texture coordinates in texels, with 8 bits of fraction, weighted by the integer edge
    // weights: exact integers that step exactly from pixel to pixel.
    std::int64_t texelU[3], texelV[3];
    for (int i = 0; i < 3; ++i) {
        texelU[i] = std::llround(static_cast<double>(corner[i]->u) * source.width * 256);
        texelV[i] = std::llround(static_cast<double>(corner[i]->v) * source.height * 256);
    }
    const std::int64_t stepU = stepX[0] * texelU[0] + stepX[1] * texelU[1] + stepX[2] * texelU[2];
    const std::int64_t stepV = stepX[0] * texelV[0] + stepX[1] * texelV[1] + stepX[2] * texelV[2];
    const double toTexels = 1.0 / (static_cast<double>(area) * 256);
    const double inverseArea = 1.0 / static_cast<double>(area);
    const Color4B c0 = corner[0]->color, c1 = corner[1]->color, c2 = corner[2]->color;
    const bool uniform = c0 == c1 && c1 == c2;
    const PutTexel uniformPut = choosePutTexel(blend, c0, source.greyed);

    for (int py = top; py < bottom; ++py) {
        const std::int64_t centreY = static_cast<std::int64_t>(py) * kSubpixels + kSubpixels / 2;
        const std::int64_t centreX = static_cast<std::int64_t>(left) * kSubpixels + kSubpixels / 2;
        std::int64_t w[3];
        // The row's inside pixels run from `first` to `last`: each edge's weight is linear in x,
        // so where it turns non-negative follows exactly from its value at the row's start.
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
        const std::int64_t skip = first - left;
        for (int i = 0; i < 3; ++i)
            w[i] += stepX[i] * skip - bias[i];
        std::int64_t u = w[0] * texelU[0] + w[1] * texelU[1] + w[2] * texelU[2];
        std::int64_t v = w[0] * texelV[0] + w[1] * texelV[1] + w[2] * texelV[2];
        std::uint32_t* out = canvas.pixels + static_cast<std::ptrdiff_t>(py) * canvas.pitch + first;
        for (std::int64_t px = first; px <= last; ++px, ++out) {
            const int tx = Source::texelIndex(static_cast<double>(u) * toTexels, source.width);
            const int ty = Source::texelIndex(static_cast<double>(v) * toTexels, source.height);
            if (uniform) {
                uniformPut(*out, source.texel(tx, ty), c0);
            } else {
                const double b0 = static_cast<double>(w[0]) * inverseArea;
                const double b1 = static_cast<double>(w[1]) * inverseArea;
                const double b2 = static_cast<double>(w[2]) * inverseArea;
                auto mix = [&](std::uint8_t x0, std::uint8_t x1, std::uint8_t x2) {
                    return static_cast<std::uint8_t>(
                        std::clamp(std::lround(b0 * x0 + b1 * x1 + b2 * x2), 0L, 255L));
                };
                const Color4B tint{mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b),
                                   mix(c0.a, c1.a, c2.a)};
                choosePutTexel(blend, tint, source.greyed)(*out, source.texel(tx, ty), tint);
            }
            for (int i = 0; i < 3; ++i)
                w[i] += stepX[i];
            u += stepU;
            v += stepV;
        }
    }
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
