#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace assetgen {

/// Pixels of one finished picture: width × height × 4 bytes, RGBA, straight alpha, first row
/// at the top. This is what sheets are packed from and what the writers encode.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// The sprite frame's span across the picture, when the picture reaches past it on both
    /// sides (a digit's outline overhanging its advance into its neighbours'): its left edge
    /// in pixels from the picture's left and its width. A width of 0: the whole picture.
    int frameLeft = 0;
    int frameWidth = 0;

    /// True when the picture holds no pixels.
    bool empty() const { return width <= 0 || height <= 0; }
};

/// A cairo image surface with its drawing context: the place every recipe draws into.
class Canvas {
public:
    /// A transparent canvas of the given size in pixels.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The drawing context (origin at the top-left, y down, one unit per pixel).
    cairo_t* cr() const { return cr_; }
    /// The surface drawn on.
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The drawn pixels, converted from cairo's premultiplied ARGB to straight RGBA.
    Picture toPicture() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// A new cairo surface (premultiplied ARGB) holding the picture; the caller destroys it.
cairo_surface_t* toSurface(const Picture& picture);

/// Blurs the surface in place with three box passes of the given radius (a cheap Gaussian),
/// for glows and soft shadows. Integer arithmetic only, so the result is the same everywhere.
void blurSurface(cairo_surface_t* surface, int radius);

}  // namespace assetgen
