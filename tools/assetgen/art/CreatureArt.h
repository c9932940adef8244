#pragma once

#include <cairo.h>

// The creatures of the board: the rabbit caught in a bubble, the three large monsters (a
// triangle of three cells, a rhombus of four, a hexagon of seven), the chick of the spinning
// board and the spider. Drawn as whole figures centred on a point, `size` pixels tall, so the
// target icons and, later, the skeletal animations can use them.
namespace assetgen::art {

void rabbit(cairo_t* cr, double cx, double cy, double size);
void triangleMonster(cairo_t* cr, double cx, double cy, double size);
void rhombusMonster(cairo_t* cr, double cx, double cy, double size);
void hexagonMonster(cairo_t* cr, double cx, double cy, double size);
void spinChick(cairo_t* cr, double cx, double cy, double size);
void spiderFace(cairo_t* cr, double cx, double cy, double size);

/// The target icon `kind` 1 … 8 (80 × 80): 1 rabbit, 2 rhombus monster, 3 triangle monster,
/// 4 any animal, 5 the big hexagon monster, 6 fish, 7 the spinning chick, 8 the spider.
void targetIcon(cairo_t* cr, int kind);

}  // namespace assetgen::art
