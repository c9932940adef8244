/*
 * Paints glows, rays, sparkles and gradients straight onto the caller's cairo context, back to
 * front, so wide coloured light goes down first and the white details land on top. The functions
 * are independent of each other, and most have their pixel coordinates written in, so the canvas
 * must have the matching size. The ones that take a size derive everything from its half, which
 * keeps the centre exact for odd sizes too.
 */
#include "tools/assetgen/art/EffectArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {}

void dockFlash(cairo_t* cr) {
    radialGlow(cr, kBallX, kBallY, kBallRadius + 2, palette::kWhite, 0.9);
    // The 4 pixel stroke is centred on this radius, so the ring's outer edge falls exactly on
    // kBallRadius.
    cairo_arc(cr, kBallX, kBallY, kBallRadius - 2, 0, 2 * kPi);
    setSource(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void eggBurst(cairo_t* cr) {
    const double c = 80;
    sunRays(cr, c, c, 78, 16, hex(0xfff2a8), 0.8);
    radialGlow(cr, c, c, 60, palette::kWhite, 0.95);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, turned by 0.3 radians so that no sparkle sits on an axis; even ones
        // are 24 in size, odd ones 16.
        const double a = i * kPi / 4 + 0.3;
        sparkle(cr, c + std::cos(a) * 52, c + std::sin(a) * 52, i % 2 ? 16 : 24, palette::kWhite);
    }
}

void iceFlash(cairo_t* cr) {
    const double c = 50;
    radialGlow(cr, c, c, 48, hex(0xcff4ff), 0.9);
    for (int i = 0; i < 6; ++i) {
        // Saving and restoring inside the loop keeps the turns from adding up: each shard starts
        // from the unrotated context.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, -44);
        cairo_line_to(cr, 7, -12);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -7, -12);
        cairo_close_path(cr);
        setSource(cr, palette::kWhite, 0.9);
        cairo_fill_preserve(cr);
        setSource(cr, hex(0x6cc6ef), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void frostRing(cairo_t* cr) {
    const double c = 32;
    cairo_arc(cr, c, c, 26, 0, 2 * kPi);
    setSource(cr, hex(0xd9f6ff), 0.85);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        sparkle(cr, c + std::cos(a) * 26, c + std::sin(a) * 26, 10, palette::kWhite);
    }
}

void bucketBeam(cairo_t* cr, int index) {
    // The index is used without a check, so the caller must keep it within the colour table.
    const Rgb c = lighter(palette::kBubbleColours[static_cast<std::size_t>(index)], 0.35);
    const double w = 120, h = 200;
    cairo_move_to(cr, w * 0.3, h);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w * 0.7, h);
    cairo_close_path(cr);
    // The gradient runs upwards from the base, so offset 0 is y = 200, 0.6 is y = 80 and 1 is the
    // top edge, where the beam has faded out.
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, h, 0, 0);
    addStop(beam, 0.0, c, 0.95);
    addStop(beam, 0.6, c, 0.45);
    addStop(beam, 1.0, c, 0.0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    radialGlow(cr, w / 2, h - 10, 40, palette::kWhite, 0.9);
    sparkle(cr, w * 0.35, h * 0.45, 18, palette::kWhite, 0.9);
    sparkle(cr, w * 0.68, h * 0.25, 14, palette::kWhite, 0.8);
    sparkle(cr, w * 0.55, h * 0.65, 10, palette::kWhite, 0.9);
}

void softGlow(cairo_t* cr) {
    radialGlow(cr, 100, 100, 99, hex(0xfff0a0), 0.95);
    radialGlow(cr, 100, 100, 60, palette::kWhite, 0.6);
}

void rewardRays(cairo_t* cr, int size) {
    const double c = size / 2.0;
    sunRays(cr, c, c, c, 18, hex(0xfff3b0), 0.85);
    radialGlow(cr, c, c, c * 0.55, palette::kWhite, 0.7);
}

void particleStar(cairo_t* cr, int size) {
    const double c = size / 2.0;
    radialGlow(cr, c, c, c, palette::kWhite, 0.5);
    // The star sits 3 % of the size below the centre: at 64 pixels its middle is y = 33.92, while
    // the glow stays at 32.
    softStarPath(cr, c, c + size * 0.03, c * 0.78, c * 0.36);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
}

void particleSpark(cairo_t* cr, int size) {
    const double c = size / 2.0;
    radialGlow(cr, c, c, c, palette::kWhite, 1.0);
}

void particleFlame(cairo_t* cr, int size) {
    const double c = size / 2.0;
    cairo_pattern_t* flame = cairo_pattern_create_radial(c, c, 0, c, c, c);
    addStop(flame, 0.0, hex(0xffffff), 1.0);
    addStop(flame, 0.3, hex(0xffe066), 0.9);
    addStop(flame, 0.7, hex(0xff7a1f), 0.45);
    addStop(flame, 1.0, hex(0xff4a1f), 0.0);
    cairo_set_source(cr, flame);
    // Painting covers the whole canvas, yet the corners stay clear, because a cairo gradient
    // continues its last stop outward and that stop has zero alpha.
    cairo_paint(cr);
    cairo_pattern_destroy(flame);
}

}  // namespace assetgen::art
