#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <cairo.h>

namespace assetgen {

inline constexpr double kPi = 3.14159265358979323846;

/// A colour with channels 0 … 1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

/// The colour of a 0xRRGGBB value.
constexpr Rgb hex(std::uint32_t value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}
/// The blend of two colours, t = 0 giving `a` and t = 1 giving `b`.
Rgb mix(Rgb a, Rgb b, double t);
/// The colour moved towards white by t.
Rgb lighter(Rgb c, double t);
/// The colour moved towards a deep ink (not pure black, which looks dirty) by t.
Rgb darker(Rgb c, double t);
/// Sets the context's source to the colour at the opacity.
void setSource(cairo_t* cr, Rgb c, double alpha = 1.0);
/// Adds a colour stop to a gradient.
void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);

/// Path of a rectangle with rounded corners.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
/// Path of a full circle, as a sub-path of its own.
void circlePath(cairo_t* cr, double cx, double cy, double r);
/// Path of an ellipse centred on (cx, cy), as a sub-path of its own.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Path of a star with `points` tips, the first pointing at `rotationDeg` (−90 is up).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotationDeg = -90);
/// Path of a heart whose width is about `size`, centred on (cx, cy).
void heartPath(cairo_t* cr, double cx, double cy, double size);
/// Path of a regular polygon with its first corner at `rotationDeg`.
void polygonPath(cairo_t* cr, double cx, double cy, double radius, int corners, double rotationDeg = -90);
/// Path of a star with rounded tips (the friendly star of buttons and rewards).
void softStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

/// Fills the current path with `fill`, then strokes it in `line` at `width` with round joins:
/// the flat, outlined shape most props are made of. The path is used up.
void strokeFill(cairo_t* cr, Rgb fill, Rgb line, double width);
/// As strokeFill, but fills with `fill`, a gradient this call releases, and leaves the line
/// join as it was: the lit, outlined body of a prop.
void gradientStrokeFill(cairo_t* cr, cairo_pattern_t* fill, Rgb line, double width);

/// The body of a glossy ball: a lit gradient, a deeper rim and a soft bounce light below.
/// The top highlight is separate (`ballShine`), because bubbles carry it as their own frame.
void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base);
/// The white highlight of a glossy ball: a soft crescent at the top left and a small spark.
void ballShine(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);
/// A glossy ball with its highlight drawn in, the shine at `shineAlpha`.
void shinyBall(cairo_t* cr, double cx, double cy, double r, Rgb base, double shineAlpha = 1.0);
/// A soft round glow fading out from the centre.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
/// Sunburst rays around a point, alternating lit and clear, fading outwards.
void sunRays(cairo_t* cr, double cx, double cy, double r, int rays, Rgb c, double alpha = 1.0);

/// Draws `shape` (a function that fills with the current source) blurred under the current
/// drawing, offset by (dx, dy), in `c` at `alpha`: the soft shadow or glow of any shape.
void softShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape, double dx,
                double dy, int blur, Rgb c, double alpha);

/// A candy-like panel: a dark outline, a body lit from above, and a glossy band at the top.
void candyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill, Rgb border,
                double borderWidth = 6);
/// A pill button with a raised lip below, in the button colour.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base);
/// A round button with a raised lip below, in the button colour.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base);

/// How a label is set: size in pixels of the em, a fill that runs from top to bottom colour,
/// an outline around the letters and a drop below them.
struct TextStyle {
    double size = 40;
    Rgb fillTop = hex(0xffffff);
    Rgb fillBottom = hex(0xffffff);
    Rgb outline = hex(0x3b2a5a);
    double outlineWidth = 6;
    double dropOffset = 3;
    /// Extra stroke in the fill colour that thickens the letters (the face is light).
    double weight = 3;
};

/// Draws a label centred on (cx, cy) (by its ink), shrunk to fit `maxWidth` when given.
/// False when the label font is missing (the caller's picture then lacks its text).
bool drawLabel(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style,
               double maxWidth = 0);
/// Draws a label whose pen starts at (x, baseline): for glyphs that must share a baseline.
bool drawLabelAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style);

/// The ink box of a label set in `style` (without its outline), relative to its pen start on
/// the baseline: left, top (negative, above the baseline), width, height and advance.
struct TextBox {
    double left = 0, top = 0, width = 0, height = 0, advance = 0;
};
/// Measures a label; all zero when the font is missing.
TextBox measureLabel(const std::string& text, const TextStyle& style);

}  // namespace assetgen
