#pragma once

#include <vector>

#include <cairo.h>

#include "tools/assetgen/Draw.h"

// Shapes that several art families share: a translucent glass shell around any set of
// cells, sparkles, and the little symbols of the six bubble colours.
namespace assetgen::art {

struct Point {
    double x = 0, y = 0;
};

/// A glass shell around the union of circles of radius r at `centres`: a soft tinted inside,
/// a bright rim and a highlight on the upper left of each circle. `fillAlpha` sets how much
/// the inside is tinted (0.12 for clear glass).
void glassShell(cairo_t* cr, int width, int height, const std::vector<Point>& centres, double r, Rgb tint,
                double fillAlpha);

/// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb c, double alpha = 1.0);

/// The symbol of bubble colour `index` (0 … 5: heart, star, clover, drop, moon, diamond),
/// as a path of about `size` pixels centred on (cx, cy).
void colourSymbolPath(cairo_t* cr, int index, double cx, double cy, double size);

}  // namespace assetgen::art
