#pragma once

#include <cairo.h>

// Glows, flashes, bursts and particle textures. Effects are light and soft, so the game's
// additive or fading use of them never hides the bubbles.
namespace assetgen::art {

/// The flash a shot turns into as it docks (bubble size, 79 × 77).
void dockFlash(cairo_t* cr);
/// The burst of a hatching egg (160 × 160).
void eggBurst(cairo_t* cr);
/// The ice flash of a shattering ice cake (100 × 100) and its ring of frost (64 × 64).
void iceFlash(cairo_t* cr);
void frostRing(cairo_t* cr);
/// The beam of light over a bucket, in bubble colour `index` 0 … 5 (120 × 200, base at the bottom).
void bucketBeam(cairo_t* cr, int index);
/// The soft golden glow behind glowing buttons and bubbles (200 × 200).
void softGlow(cairo_t* cr);
/// Turning sunburst rays behind rewards and the success banner (`size` square).
void rewardRays(cairo_t* cr, int size);
/// Particle textures: a star, a round spark and a flame puff (each `size` square).
void particleStar(cairo_t* cr, int size);
void particleSpark(cairo_t* cr, int size);
void particleFlame(cairo_t* cr, int size);

}  // namespace assetgen::art
