#pragma once

#include <cairo.h>

// The launchers of the three cats, the skill buttons and the five buckets at the bottom.
namespace assetgen::art {

/// The blue cat's slingshot, 185 × 201: fork tips at (33, 8) and (151, 8) from the top-left,
/// the launch point between the arms at (92, 52).
inline constexpr int kSlingshotWidth = 185, kSlingshotHeight = 201;
void slingshot(cairo_t* cr);
/// The slingshot's leather pouch, 73 × 30, its band ends at the upper corners.
inline constexpr int kPouchWidth = 73, kPouchHeight = 30;
void slingshotPouch(cairo_t* cr);
/// One bead of the rubber band, 24 × 24.
void elasticBead(cairo_t* cr);
/// A length of the rubber band, 40 × 12, along x; stretched from a fork tip to the pouch.
inline constexpr int kElasticBandWidth = 40, kElasticBandHeight = 12;
void elasticBand(cairo_t* cr);
/// The purple cat's cannon, 140 × 205, turning around (71.5, 102) where the bubble sits, and
/// its carriage, 140 × 164, with the same pivot at (71.5, 72).
inline constexpr int kCannonWidth = 140, kCannonHeight = 205, kCannonBaseHeight = 164;
void cannon(cairo_t* cr);
void cannonBase(cairo_t* cr);
/// The pink cat's wooden post, 70 × 120, hanging below the waiting bubble from its top centre.
void woodenPost(cairo_t* cr);
/// The back and the front of a bucket, 132 × 120 each; the front hides what falls in.
inline constexpr int kBucketWidth = 132, kBucketHeight = 120;
void bucketBack(cairo_t* cr);
void bucketFront(cairo_t* cr);
/// The skill button of cat 1 … 3 (110 × 110), charged or grey.
void skillButton(cairo_t* cr, int cat, bool grey);

}  // namespace assetgen::art
