#pragma once

#include <cairo.h>

// The level map's pieces: level buttons by board kind, their stars, the cloud and the path.
namespace assetgen::art {

/// A level button (112 × 104) for board kind `mode` 1 … 4, open or locked. Classic levels
/// are round teal bubbles, sliding ones blue, spinning ones orange hexagons, swinging ones
/// pink bubbles hanging from a web thread; a locked button is grey with a small padlock.
void levelButton(cairo_t* cr, int mode, bool open);
/// A soft cloud filling w × h.
void cloud(cairo_t* cr, int w, int h);
/// One stepping stone of the path between level buttons (28 × 20).
void pathStone(cairo_t* cr);
/// A round tree (90 × 120) and a flowering bush (90 × 60) to dress the map.
void mapTree(cairo_t* cr);
void mapBush(cairo_t* cr);

}  // namespace assetgen::art
