#pragma once

#include <cairo.h>

// Whole pictures: the three level backgrounds, the map's meadow, the loading cover, the
// "more levels" sign, and the frames laid around the play field.
namespace assetgen::art {

/// Level background `index` 0 … 2 (960 × 1280): a sunny meadow, a candy sunset and a lilac
/// evening. The upper part, where the board hangs, stays calm and light.
void levelBackground(cairo_t* cr, int index);
/// The map's meadow (800 × 1280), seamless from top to bottom so copies can be stacked.
void mapMeadow(cairo_t* cr);
/// The loading cover (320 × 480).
void loadingCover(cairo_t* cr);
/// The wooden "more levels" sign at the top of the map (300 × 150).
void moreLevelsSign(cairo_t* cr);
/// The frames of the level screen: the sides outside the 720-wide play field (960 × 1280),
/// the top band behind the HUD (800 × 120), the ground under the buckets (800 × 130) and the
/// grass along the bottom edge (960 × 70).
void sideFrame(cairo_t* cr);
void topBand(cairo_t* cr);
void bottomGround(cairo_t* cr);
void grassEdge(cairo_t* cr);

}  // namespace assetgen::art
