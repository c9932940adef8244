#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

/// How design units land on a picture of pixels with the fixed-height fit: pixels per unit
/// and where the design origin's column and the top edge fall, y flipped to run down. Every
/// renderer projects through it, so all of them put a corner on the same pixel.
struct ScreenProjection {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    int width = 0;  ///< the picture's size in pixels
    int height = 0;

    /// The projection of the director's fit on a picture of `width` × `height` pixels.
    static ScreenProjection forPicture(int width, int height);
    /// A world point in pixels (y down).
    Vec2 toPixels(Vec2 world) const;
    /// A queue's vertex in pixels, its colour turned to its grey level when `greyed`.
    CanvasVertex toCanvas(const Vertex& vertex, bool greyed) const;
    /// The whole pixels a world rectangle can touch, with one pixel to spare on each side.
    PixelRect cover(const Rect& world) const;
    /// The pixels a clip rectangle keeps (rounded to the nearest pixel edges).
    PixelRect clip(const Rect& world) const;
};

/// True when two pixel rectangles overlap.
bool pixelRectsOverlap(const PixelRect& a, const PixelRect& b);
/// The overlap of two pixel rectangles (zero size when none).
PixelRect intersectPixelRects(const PixelRect& a, const PixelRect& b);

}  // namespace engine
