/*
 * Draws the launchers, buckets and skill buttons as cairo vector art, in fixed coordinates with y
 * running downwards. The larger pictures build a path, paint it, and go on to the next shape, so
 * call order is paint order and later shapes cover earlier ones. woodFill colours the wooden
 * parts, while pawPath only lays down a path and leaves the colour to its caller. Settings such as
 * source colour and line width stay changed on the caller's context afterwards.
 */
#include "tools/assetgen/art/ShooterArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/Shapes.h"
#include "utility/CatTable.h"

namespace assetgen::art {
namespace {

// Shades from light to dark between x0 and x1, so the caller passes the left and right edges of
// the shape for the gradient to span it. The path must already be on the context.
void woodFill(cairo_t* cr, double x0, double x1) {
    cairo_pattern_t* wood = cairo_pattern_create_linear(x0, 0, x1, 0);
    addStop(wood, 0.0, hex(0xf0b877));
    addStop(wood, 0.5, palette::kWood);
    addStop(wood, 1.0, hex(0x8a5227));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gradientStrokeFill(cr, wood, hex(0x5a3214), 3);
}

// A simple paw print, the mark of the cats' things.
void pawPath(cairo_t* cr, double cx, double cy, double s) {
    // The pad is a unit circle squashed into an ellipse: for s = 16 its radii are 6.72 and 5.44.
    // Restoring before the caller paints keeps the scaling out of the pen, so an outline has even
    // thickness. The path survives the restore, because cairo does not keep it in the saved state.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + s * 0.18);
    cairo_scale(cr, s * 0.42, s * 0.34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    const double toes[][2] = {{-0.42, -0.3}, {-0.15, -0.5}, {0.15, -0.5}, {0.42, -0.3}};
    for (const auto& t : toes) {
        // Without a new sub-path, cairo_arc would draw a line from the end of the last circle to
        // this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + t[0] * s, cy + t[1] * s, s * 0.14, 0, 2 * kPi);
    }
}

}  // namespace

void slingshot(cairo_t* cr) {
    const double cx = 92;
    // A Y of wood: the handle and two arms curving up to the fork tips.
    cairo_move_to(cr, cx - 14, 200);
    cairo_line_to(cr, cx - 13, 120);
    cairo_curve_to(cr, cx - 40, 100, 24, 60, 22, 12);
    cairo_curve_to(cr, 22, 2, 44, 2, 44, 12);
    cairo_curve_to(cr, 46, 52, cx - 20, 80, cx, 92);
    cairo_curve_to(cr, cx + 20, 80, 139, 52, 141, 12);
    cairo_curve_to(cr, 141, 2, 163, 2, 163, 12);
    cairo_curve_to(cr, 161, 60, cx + 40, 100, cx + 13, 120);
    cairo_line_to(cr, cx + 14, 200);
    cairo_close_path(cr);
    woodFill(cr, 20, 165);
    // Grip wrapping and a paw mark.
    for (int i = 0; i < 4; ++i) {
        // Four wraps start at y = 140, 154, 168 and 182, each 8 high with a gap of 6, and stand
        // out at least 2 beyond the handle on both sides.
        roundedRectPath(cr, cx - 16, 140 + i * 14, 32, 8, 4);
        strokeFill(cr, hex(0xff9ec7), hex(0x8a3a5a), 2);
    }
    pawPath(cr, cx, 104, 16);
    setSource(cr, hex(0x8a5227), 0.7);
    cairo_fill(cr);
    // Knobs at the tips, where the band is tied.
    for (double x : {33.0, 152.0}) {
        cairo_arc(cr, x, 10, 8, 0, 2 * kPi);
        strokeFill(cr, hex(0x5ec8f2), palette::kInk, 2.5);
    }
}

void slingshotPouch(cairo_t* cr) {
    cairo_move_to(cr, 3, 6);
    cairo_curve_to(cr, 20, 34, 53, 34, 70, 6);
    cairo_line_to(cr, 70, 11);
    cairo_curve_to(cr, 53, 38, 20, 38, 3, 11);
    cairo_close_path(cr);
    cairo_move_to(cr, 2, 4);
    cairo_curve_to(cr, 20, 29, 53, 29, 71, 4);
    cairo_line_to(cr, 71, 12);
    cairo_curve_to(cr, 53, 36, 20, 36, 2, 12);
    cairo_close_path(cr);
    strokeFill(cr, hex(0x9a5a26), hex(0x4a2a10), 2);
    // The two discs share a path, and cairo links them with a line from (8, 7) to (73, 7). A fill
    // gives that line no area, so it does not show, but a stroke would draw it.
    cairo_arc(cr, 4, 7, 4, 0, 2 * kPi);
    cairo_arc(cr, 69, 7, 4, 0, 2 * kPi);
    setSource(cr, hex(0x4a2a10));
    cairo_fill(cr);
}

void elasticBead(cairo_t* cr) {
    shinyBall(cr, 12, 12, 10, hex(0xe0405a), 0.8);
}

void elasticBand(cairo_t* cr) {
    // A rubber strip lying along x, lit from above; the game stretches it lengthwise.
    roundedRectPath(cr, 1, 2, kElasticBandWidth - 2, kElasticBandHeight - 4, 3);
    // The shading varies only with y, so stretching the strip along x does not distort it.
    cairo_pattern_t* rubber = cairo_pattern_create_linear(0, 2, 0, kElasticBandHeight - 2);
    addStop(rubber, 0.0, hex(0xff8a9c));
    addStop(rubber, 0.45, hex(0xe0405a));
    addStop(rubber, 1.0, hex(0x9c2038));
    gradientStrokeFill(cr, rubber, palette::kInk, 1.5);
}

void cannon(cairo_t* cr) {
    const double px = 71.5, py = 102;
    // Barrel up to the muzzle.
    cairo_move_to(cr, px - 30, py);
    cairo_line_to(cr, px - 25, 22);
    cairo_line_to(cr, px + 25, 22);
    cairo_line_to(cr, px + 30, py);
    cairo_close_path(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(px - 30, 0, px + 30, 0);
    addStop(metal, 0.0, hex(0x7d5ad6));
    addStop(metal, 0.4, hex(0xc9b3ff));
    addStop(metal, 1.0, hex(0x4a2f99));
    gradientStrokeFill(cr, metal, palette::kInk, 3);
    // Muzzle ring and bands.
    roundedRectPath(cr, px - 34, 6, 68, 22, 9);
    strokeFill(cr, palette::kGold, palette::kInk, 3);
    for (double y : {50.0, 74.0}) {
        roundedRectPath(cr, px - 31, y, 62, 9, 4);
        strokeFill(cr, palette::kGold, palette::kInk, 2);
    }
    // The turret ring round the breech where the bubble rests.
    cairo_arc(cr, px, py, 50, 0, 2 * kPi);
    // The inner circle leaves a hole of radius 36 in the disc of radius 50, and the foot of the
    // barrel, 30 wide on each side of the pivot, shows through it.
    cairo_arc_negative(cr, px, py, 36, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* ring = cairo_pattern_create_linear(0, py - 50, 0, py + 50);
    addStop(ring, 0.0, hex(0xb79cff));
    addStop(ring, 1.0, hex(0x5a3bb8));
    gradientStrokeFill(cr, ring, palette::kInk, 3);
    // The fill rule stays on the context until changed, so it is put back for whatever is drawn
    // next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        // Starts at 22.5 degrees and steps by 45, with the studs at radius 43, halfway between the
        // ring's edges at 36 and 50.
        const double a = i * kPi / 4 + kPi / 8;
        cairo_arc(cr, px + std::cos(a) * 43, py + std::sin(a) * 43, 3, 0, 2 * kPi);
        setSource(cr, palette::kGold);
        cairo_fill(cr);
    }
}

void cannonBase(cairo_t* cr) {
    const double px = 71.5, py = 72;
    // A carriage: a rounded block with two wheels, below the turret.
    roundedRectPath(cr, px - 58, py + 4, 116, 54, 18);
    woodFill(cr, px - 58, px + 58);
    for (int side = -1; side <= 1; side += 2) {
        const double wx = px + side * 42, wy = py + 66;
        cairo_arc(cr, wx, wy, 26, 0, 2 * kPi);
        strokeFill(cr, hex(0x6a3fb8), palette::kInk, 3);
        cairo_arc(cr, wx, wy, 16, 0, 2 * kPi);
        strokeFill(cr, palette::kGold, palette::kInk, 2.5);
        cairo_arc(cr, wx, wy, 5, 0, 2 * kPi);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
    }
    pawPath(cr, px, py + 30, 22);
    setSource(cr, hex(0xffe3b0), 0.85);
    cairo_fill(cr);
}

void woodenPost(cairo_t* cr) {
    // A cup for the waiting bubble on a short wooden post.
    roundedRectPath(cr, 22, 10, 26, 106, 8);
    woodFill(cr, 22, 48);
    cairo_move_to(cr, 6, 4);
    // The outer curve bottoms out at y = 20.5 and the inner one at y = 13, which makes the cup 7.5
    // thick in the middle.
    cairo_curve_to(cr, 10, 26, 60, 26, 64, 4);
    cairo_line_to(cr, 58, 4);
    cairo_curve_to(cr, 54, 16, 16, 16, 12, 4);
    cairo_close_path(cr);
    strokeFill(cr, hex(0xff9ec7), hex(0x8a3a5a), 2.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 26, 40 + i * 24);
        cairo_line_to(cr, 44, 46 + i * 24);
    }
    setSource(cr, hex(0x8a5227), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bucketBack(cairo_t* cr) {
    const double w = kBucketWidth;
    // The inside of the basket: its far wall and the dark opening.
    cairo_move_to(cr, 8, 30);
    cairo_line_to(cr, 18, 112);
    cairo_line_to(cr, w - 18, 112);
    cairo_line_to(cr, w - 8, 30);
    cairo_close_path(cr);
    cairo_pattern_t* inside = cairo_pattern_create_linear(0, 20, 0, 112);
    addStop(inside, 0.0, hex(0x8a5227));
    addStop(inside, 1.0, hex(0x4a2a10));
    cairo_set_source(cr, inside);
    cairo_fill(cr);
    cairo_pattern_destroy(inside);
    cairo_save(cr);
    cairo_translate(cr, w / 2, 30);
    cairo_scale(cr, w / 2 - 6, 16);
    // With y downwards, angles from kPi to 2 * kPi trace the upper half, an ellipse reaching 60 to
    // each side and 16 up from y = 30.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    setSource(cr, hex(0xd9924e));
    cairo_fill(cr);
}

void bucketFront(cairo_t* cr) {
    const double w = kBucketWidth;
    // The near wall: woven wood with a bright rim and a colour band.
    cairo_move_to(cr, 4, 30);
    cairo_curve_to(cr, 30, 50, w - 30, 50, w - 4, 30);
    cairo_line_to(cr, w - 16, 114);
    cairo_curve_to(cr, w - 40, 120, 40, 120, 16, 114);
    cairo_close_path(cr);
    woodFill(cr, 4, w - 4);
    cairo_save(cr);
    // The same outline is traced again as a clip, which trims the weave lines drawn from edge to
    // edge. The two copies must be changed together, or the weave will no longer end at the wall's
    // edge.
    cairo_move_to(cr, 4, 30);
    cairo_curve_to(cr, 30, 50, w - 30, 50, w - 4, 30);
    cairo_line_to(cr, w - 16, 114);
    cairo_curve_to(cr, w - 40, 120, 40, 120, 16, 114);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        const double y = 58 + i * 15;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 40, y + 10, w - 40, y + 10, w, y);
    }
    setSource(cr, hex(0x8a5227), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Drops the clip, which would otherwise cut off the rim where it sticks out past the wall.
    cairo_restore(cr);
    // Rim.
    cairo_move_to(cr, 2, 28);
    cairo_curve_to(cr, 30, 50, w - 30, 50, w - 2, 28);
    cairo_line_to(cr, w - 2, 38);
    cairo_curve_to(cr, w - 30, 60, 30, 60, 2, 38);
    cairo_close_path(cr);
    strokeFill(cr, hex(0xffd49a), hex(0x5a3214), 2.5);
}

void skillButton(cairo_t* cr, int cat, bool grey) {
    const Rgb coats[] = {palette::kCatPink, palette::kCatCerulean, palette::kCatPurple};
    // Cats count from 1: cat 1 takes coats[0], 2 takes coats[1] and 3 takes coats[2]. A cat of 0
    // would give index -1, so cat must be at least 1 unless the button is grey.
    const Rgb base = grey ? hex(0x8d93a6) : coats[(cat - 1) % 3];
    const double c = 55;
    roundButton(cr, c, c, 50, base);
    // Each cat's mark: pink paw with hearts, blue paw with drops, purple paw with stars.
    pawPath(cr, c, c - 4, 46);
    setSource(cr, grey ? hex(0xe6e8ee) : palette::kWhite);
    // Keeps the path so the same paw can be outlined in a darker shade of the button.
    cairo_fill_preserve(cr);
    setSource(cr, darker(base, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const Rgb accent = grey ? hex(0xc3c7d2) : palette::kGold;
    if (cat == cat_table::kPinkCat) {
        heartPath(cr, c + 30, c - 28, 16);
    } else if (cat == cat_table::kCeruleanCat) {
        colourSymbolPath(cr, 3, c + 30, c - 28, 16);
    } else {
        softStarPath(cr, c + 30, c - 28, 10, 4.5);
    }
    setSource(cr, accent);
    cairo_fill_preserve(cr);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (!grey) {
        sparkle(cr, c - 30, c + 26, 12, palette::kWhite);
    }
}

}  // namespace assetgen::art
