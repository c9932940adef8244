#pragma once

#include <array>
#include <cstdint>

#include <cairo.h>

// The small drawing kit of the animation pictures: the game's palette and the shapes its
// bubbles, creatures and effects are made of. The colours and the glossy-ball recipe are
// the ones the sheet pictures use, so a bubble bone looks like a bubble of the board.
namespace animgen {

/// A colour with channels 0 … 1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

/// The colour of a 0xRRGGBB value.
constexpr Rgb hex(std::uint32_t value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

namespace palette {
/// The six bubble colours of codes "3" … "8" (colour slots 0 … 5).
inline constexpr std::array<Rgb, 6> kBubble = {hex(0xe8590c), hex(0xf5d90a), hex(0x12b886),
                                               hex(0x4dabf7), hex(0xd65db1), hex(0x1c5fd6)};
inline constexpr Rgb kInk = hex(0x2e2350);    ///< every outline: a warm navy, softer than black
inline constexpr Rgb kCream = hex(0xfff4dc);  ///< bellies, muzzles, soft highlights
inline constexpr Rgb kWhite = hex(0xffffff);
inline constexpr Rgb kGold = hex(0xffc61a);
inline constexpr Rgb kOrange = hex(0xff8a1f);
inline constexpr Rgb kRed = hex(0xf0443a);
inline constexpr Rgb kGreen = hex(0x4cc41f);
inline constexpr Rgb kBlue = hex(0x2f9bf0);
inline constexpr Rgb kPurple = hex(0x9a5cf0);
inline constexpr Rgb kStone = hex(0x9aa3b5);
inline constexpr Rgb kPink = hex(0xff7fae);  ///< noses, cheeks, inner ears
inline constexpr Rgb kCatPink = hex(0xff9ec7);
inline constexpr Rgb kCatCerulean = hex(0x5ec8f2);
inline constexpr Rgb kCatPurple = hex(0xa881f0);
}  // namespace palette

/// Outline width of characters and props, in pixels.
inline constexpr double kOutline = 3.0;

/// The blend of two colours, t = 0 giving `a` and t = 1 giving `b`.
Rgb mix(Rgb a, Rgb b, double t);
/// The colour moved towards white by t.
Rgb lighter(Rgb c, double t);
/// The colour moved towards the ink by t (never pure black, which looks dirty).
Rgb darker(Rgb c, double t);
/// Sets the context's source to the colour at the opacity.
void setSource(cairo_t* cr, Rgb c, double alpha = 1.0);

/// Path of an ellipse centred on (cx, cy).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Path of a star with `points` tips, the first pointing at `rotationDeg` (−90 is up).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotationDeg = -90);
/// Path of a heart about `size` wide, centred on (cx, cy).
void heartPath(cairo_t* cr, double cx, double cy, double size);
/// Path of a rectangle with rounded corners.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

/// Fills the current path with `fill` and strokes it with the ink outline.
void fillInked(cairo_t* cr, Rgb fill, double outline = kOutline);
/// Fills the current path with a top-lit vertical gradient of `base` and inks it.
void fillShaded(cairo_t* cr, Rgb base, double top, double bottom, double outline = kOutline);

/// The body of a glossy ball: a lit gradient, a deeper rim and a soft bounce light below.
void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base);
/// The white highlight of a glossy ball: a crescent at the top left and a small spark.
void ballShine(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);
/// A soft round glow fading out from the centre.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
/// A four-pointed twinkle, the sparkle of every effect.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

}  // namespace animgen
