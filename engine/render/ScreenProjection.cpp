/*
 * Maps world points and rectangles, y up, onto a picture's pixels, y down. Scale and offsets come
 * from the director's fit; toPixels applies them, and the vertex and rectangle conversions go
 * through it, so they agree on where a point lands. The two free functions work on whole-pixel
 * rectangles alone.
 */
#include "engine/render/ScreenProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/GreyScale.h"

namespace engine {

ScreenProjection ScreenProjection::forPicture(int width, int height) {
    const ScreenFit fit = Director::fitFor({static_cast<float>(width), static_cast<float>(height)});
    return {fit.scale, fit.offset.x, fit.offset.y, width, height};
}

// World y equal to the design height lands on offsetY; lower points land further down.
Vec2 ScreenProjection::toPixels(Vec2 world) const {
    return {offsetX + world.x * scale, offsetY + (Director::kDesignHeight - world.y) * scale};
}

CanvasVertex ScreenProjection::toCanvas(const Vertex& vertex, bool greyed) const {
    const Vec2 p = toPixels(vertex.position);
    Color4B color = vertex.color;
    if (greyed) {
        const std::uint8_t grey = greyLevel(color.r, color.g, color.b);
        color = {grey, grey, grey, color.a};
    }
    return {p.x, p.y, vertex.texCoord.x, vertex.texCoord.y, color};
}

PixelRect ScreenProjection::cover(const Rect& world) const {
    const Vec2 topLeft = toPixels({world.getMinX(), world.getMaxY()});
    const Vec2 bottomRight = toPixels({world.getMaxX(), world.getMinY()});
    // Edges at 10.2 and 12.5 give 9 and 14, five pixels; the result is not cut to the picture.
    const int left = static_cast<int>(std::floor(topLeft.x)) - 1;
    const int top = static_cast<int>(std::floor(topLeft.y)) - 1;
    const int right = static_cast<int>(std::ceil(bottomRight.x)) + 1;
    const int bottom = static_cast<int>(std::ceil(bottomRight.y)) + 1;
    return {left, top, right - left, bottom - top};
}

PixelRect ScreenProjection::clip(const Rect& world) const {
    const Vec2 topLeft = toPixels({world.getMinX(), world.getMaxY()});
    const Vec2 bottomRight = toPixels({world.getMaxX(), world.getMinY()});
    // Edges are rounded, not sizes, so clips sharing a world edge meet without gap or overlap.
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    const int right = static_cast<int>(std::lround(bottomRight.x));
    const int bottom = static_cast<int>(std::lround(bottomRight.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool pixelRectsOverlap(const PixelRect& a, const PixelRect& b) {
    // The comparisons are strict: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect intersectPixelRects(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    // Disjoint inputs would give negative sizes, hence the floor at zero.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
