#pragma once

#include <cairo.h>

// The bubbles of the board and the shooter, and the board's specials. Every bubble frame is
// 79 × 77 pixels with the ball's centre at (37, 37) from the top-left, which is (37, 40) from
// the bottom-left where the game anchors it.
namespace assetgen::art {

inline constexpr int kBubbleWidth = 79;
inline constexpr int kBubbleHeight = 77;
inline constexpr double kBallX = 37;
inline constexpr double kBallY = 37;
inline constexpr double kBallRadius = 35.5;
/// The board's bubble radius in board units, which the large monsters' frames are built on.
inline constexpr double kCellRadius = 36.5;

/// Colour bubble `index` 0 … 5 (codes "3" … "8") with its symbol and without the shine.
void colourBubble(cairo_t* cr, int index);
/// The shine overlay the game lays over colour bubbles.
void bubbleShine(cairo_t* cr);
/// The hollow glass bubble (code "2"), also the glass over fish, peas, clocks and rockets.
void hollowBubble(cairo_t* cr);
/// The plain stone bubble (code "a").
void plainBubble(cairo_t* cr);
/// The spotted egg (code "b").
void eggBubble(cairo_t* cr);
/// The rainbow bubble that matches every colour (code "c").
void colourfulBubble(cairo_t* cr);
/// The bomb (code "d"), and lit with a burning fuse (code "e").
void bombBubble(cairo_t* cr, bool lit);
/// The light bubble (code "f").
void lightBubble(cairo_t* cr);
/// The rocket under its glass, pointing up (the game turns it to its direction).
void rocketArrow(cairo_t* cr);
/// The peas held by a peas bubble (code "k").
void peasInside(cairo_t* cr);
/// The wood gear (code "l").
void woodGear(cairo_t* cr);
/// The bomb booster loaded in the shooter (code "m").
void bombItem(cairo_t* cr);
/// The paint pen booster, its tip at the upper left (code "n").
void paintPen(cairo_t* cr);
/// The ice cake (code "p"), whole or cracked (code "q").
void iceCake(cairo_t* cr, bool cracked);
/// The alarm clock held by a clock bubble (code "r").
void clockInside(cairo_t* cr);
/// The fish held by a fish bubble (code "s").
void fishInside(cairo_t* cr);
/// The spin centre (code "v").
void spinCentre(cairo_t* cr);
/// The hammer booster.
void hammerItem(cairo_t* cr);
/// The long aiming line booster, pointing to the upper left.
void aimingLineItem(cairo_t* cr);

/// One piece of the frame along the board's top edge (113 × 41): the game lays seven of them
/// 120 apart, the edge running 9 pixels above the piece's bottom.
inline constexpr int kTopFrameWidth = 113, kTopFrameHeight = 41;
void topFramePiece(cairo_t* cr);

/// The spider on its thread (code "u"): 80 × 427, the body's centre 34 pixels above the bottom.
inline constexpr int kSpiderWidth = 80;
inline constexpr int kSpiderHeight = 427;
void spiderOnThread(cairo_t* cr);

/// The glass cages of the large monsters, sized to the union of the cells they cover: the
/// triangle of 3 cells (146 × 136), the rhombus of 4 (146 × 200) and the hexagon of 7 (219 × 200,
/// drawn under its monster as a nest).
void triangleCage(cairo_t* cr);
void rhombusCage(cairo_t* cr);
void hexagonNest(cairo_t* cr);

}  // namespace assetgen::art
