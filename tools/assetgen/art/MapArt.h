#pragma once

#include <cairo.h>

// The level map's pieces: level buttons by board kind, their stars, the cloud and the path.
namespace assetgen::art {

/// A level button (112 × 104) for the board kind of `mode` (BoardKinds), open or locked. Classic levels
/// are round teal bubbles, sliding ones blue, spinning ones orange hexagons, swinging ones
/// pink bubbles hanging from a web thread; a locked button is grey with a small padlock.
void levelButton(cairo_t* cr, int mode, bool open);
/// The slot of a star not yet earned under a level button (44 × 44).
void mapStarSlot(cairo_t* cr);
/// A soft cloud filling w × h, drawn at `opacity`.
void cloud(cairo_t* cr, int w, int h, double opacity = 0.95);
/// The opacity of the map's clouds: a little see-through, so the meadow shows under the
/// clouds drifting low over it.
inline constexpr double kMapCloudOpacity = 0.6;
/// One paw print of the trail between level buttons (34 × 36), pointing up.
void pathStone(cairo_t* cr);
/// A soft patch of trodden grass (56 × 40); a row of them along the path is its track.
void trodden(cairo_t* cr);
/// Scenery of the map: a fir (76 × 130), two stones (64 × 44), a toadstool (44 × 48), a
/// clump of flowers (90 × 56) and a pond with lily pads (220 × 120).
void mapPine(cairo_t* cr);
void mapRock(cairo_t* cr);
void mapMushroom(cairo_t* cr);
void flowerPatch(cairo_t* cr);
void mapPond(cairo_t* cr);
/// A round tree (90 × 120) and a flowering bush (90 × 60) to dress the map.
void mapTree(cairo_t* cr);
void mapBush(cairo_t* cr);

}  // namespace assetgen::art
