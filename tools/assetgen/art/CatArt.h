#pragma once

#include <cairo.h>

// The three cats. Each is drawn from parts (head, body, tail, paw) so that the skeletal
// animations can cut the same parts into bones: the pink cat wears a bow, the cerulean cat
// flying goggles and a scarf, the purple cat a captain's hat. Coats, marks and eyes differ too,
// so the three read apart even without colour. A cat is its number in the game's cat table
// (utility/CatTable.h): 1 pink, 2 cerulean, 3 purple.
namespace assetgen::art {

enum class CatMood { Happy, Sad };
/// How a cat's eyes look: open, closed in a smile, or sad with a tear.
enum class CatEyes { Open, Happy, Sad };

/// The head of cat 1 … 3 centred on (cx, cy), `size` pixels across the face.
void catHead(cairo_t* cr, int cat, double cx, double cy, double size, CatMood mood = CatMood::Happy);
/// The parts of catHead, for pictures that move them apart (the skeletal animations): the
/// face without eyes and accessory, the eyes, and the accessory (the pink cat's bow, the
/// cerulean cat's goggles, the purple cat's hat), each placed for a head centred on (cx, cy).
void catFace(cairo_t* cr, int cat, double cx, double cy, double size, CatMood mood = CatMood::Happy);
void catEyes(cairo_t* cr, int cat, double cx, double cy, double size, CatEyes look);
void catAccessory(cairo_t* cr, int cat, double cx, double cy, double size);
/// The sitting body of cat 1 … 3, its top centre at (cx, top), `size` pixels wide.
void catBody(cairo_t* cr, int cat, double cx, double top, double size);
/// The tail of cat 1 … 3, rooted at (x, y), curling up to the right over `size` pixels.
void catTail(cairo_t* cr, int cat, double x, double y, double size);
/// One front paw of cat 1 … 3 centred on (cx, cy).
void catPaw(cairo_t* cr, int cat, double cx, double cy, double size);
/// An arm of cat 1 … 3 hanging from its shoulder at (x, top), `length` long with its paw.
void catArm(cairo_t* cr, int cat, double x, double top, double width, double length);
/// The whole sitting cat: body, tail, paws and head, standing on (cx, bottom).
void catFigure(cairo_t* cr, int cat, double cx, double bottom, double height, CatMood mood = CatMood::Happy);

/// The map marker of cat 1 … 3 (96 × 110): the head on a pin pointing down.
void catMarker(cairo_t* cr, int cat);
/// The cat slot of the level-start popup (130 × 130), and its locked cover.
void catSlot(cairo_t* cr, int cat);
void catSlotLocked(cairo_t* cr);

}  // namespace assetgen::art
