#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

class Texture2D;

/// A picture in memory to draw into: one 32-bit word a pixel, 0xAARRGGBB (alpha written
/// opaque, never read), rows from the top.
struct PixelCanvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< words from one row to the next
};

/// A rectangle of whole pixels, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

/// A triangle corner in canvas pixels (y down), with its texture coordinate (0 … 1) and colour.
struct CanvasVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Color4B color;
};

/// Draws textured, tinted triangles into a pixel canvas with straight-alpha blending, sampling
/// the nearest texel. Every pixel's colour follows from its own position alone, never from
/// where drawing started, so a picture drawn in pieces through several clip rectangles is
/// the same, pixel for pixel, as the picture drawn whole. A pixel is drawn when its centre lies
/// inside; a centre on an edge belongs to the shape whose top or left edge it is, as on a GPU,
/// whichever path draws it. Upright rectangles (most sprites)
/// take a faster path; which path a drawing call takes depends only on its corners. Pixels
/// go in short runs: a run of transparent texels is skipped, one of opaque texels copied,
/// any other blended four pixels at a time.
class SoftwareRasterizer {
public:
    /// Paints `rect` (cut to the canvas) with an opaque colour.
    static void fill(const PixelCanvas& canvas, const PixelRect& rect, Color3B color);
    /// Draws the triangles `indices` (three a triangle, into `vertices`) inside `clip`.
    /// `texture` nullptr draws plain colour; `greyed` draws the texture's grey levels.
    static void draw(const PixelCanvas& canvas, const PixelRect& clip, const CanvasVertex* vertices,
                     std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
                     const Texture2D* texture, BlendMode blend, bool greyed);
};

}  // namespace engine
