#pragma once

#include <cairo.h>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"

// The drawing kit of the animation pictures: the sheets' own colours, palette and shapes (so a
// bubble bone is drawn exactly like a bubble of the board), and the few helpers the bone
// pictures add on top of them.
namespace animgen {

using assetgen::darker;
using assetgen::ellipsePath;
using assetgen::heartPath;
using assetgen::hex;
using assetgen::kPi;
using assetgen::lighter;
using assetgen::mix;
using assetgen::radialGlow;
using assetgen::Rgb;
using assetgen::roundedRectPath;
using assetgen::setSource;
using assetgen::starPath;
namespace palette = assetgen::palette;

/// The glossy ball and its shine, as the board's bubbles are drawn.
using assetgen::ballShine;
using assetgen::glossyBall;
using assetgen::shinyBall;

/// Outline width of characters and props, in pixels.
inline constexpr double kOutline = 3.0;

/// Fills the current path with `fill` and strokes it with the ink outline.
void fillInked(cairo_t* cr, Rgb fill, double outline = kOutline);
/// Fills the current path with a top-lit vertical gradient of `base` and inks it.
void fillShaded(cairo_t* cr, Rgb base, double top, double bottom, double outline = kOutline);
/// A four-pointed twinkle, the sparkle of every effect.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

}  // namespace animgen
