/*
 * Paints the pieces of the level map, such as buttons, path marks, plants and a cloud, mostly from
 * fixed pixel positions measured from the picture's top left; cloud instead scales to the size it
 * is given. Layers go down from back to front, so reordering steps can hide details. The drawing
 * routines share one way of working with cairo's current path: a fill or stroke empties it, and
 * the preserve variants keep it for the next step.
 */
#include "tools/assetgen/art/MapArt.h"

#include <array>
#include <cmath>
#include <utility>

#include "board/BoardKinds.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {

// Gives the base colour of an open level's button. kSwing has no case and takes the default, as
// does a number that matches none of the cases; a locked button does not ask.
Rgb modeColour(int mode) {
    switch (mode) {
        case BoardKinds::kClassic:
            return hex(0x22c3a6);
        case BoardKinds::kSlide:
            return hex(0x3f8cff);
        case BoardKinds::kSpin:
            return hex(0xff9a1f);
        default:
            return hex(0xff6fae);
    }
}

// The path of a crown of leaves, overlapping round puffs (x, y, radius), with its dark edge:
// the outline goes first, twice as wide, so the fill the caller lays over the kept path
// leaves only its outer half showing.
template <std::size_t N>
void leafyPuffs(cairo_t* cr, const double (&puffs)[N][3]) {
    // cairo_arc joins itself to the current point with a line, so each puff starts a new sub-path.
    // All circles run the same way, so under cairo's default winding rule their overlaps fill
    // solid.
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    }
    setSource(cr, hex(0x24601a));
    cairo_set_line_width(cr, 5);
    // Returns with the path still current: the caller must set its colour and fill at once, or the
    // puffs would become part of the next shape. Of the 5 pixel line, 2.5 stay visible.
    cairo_stroke_preserve(cr);
}

}  // namespace

// Draws a 112 × 104 button whose shape follows mode, locked or not; open just decides between the
// mode's colour and grey, and whether a padlock is added.
void levelButton(cairo_t* cr, int mode, bool open) {
    const double cx = 56, cy = 50, r = 44;
    const Rgb base = open ? modeColour(mode) : hex(0x9aa3b5);
    if (mode == BoardKinds::kSwing) {
        // The swinging levels hang from a silk thread.
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, cy - r);
        setSource(cr, palette::kWhite, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    softShadow(
        cr, 112, 104,
        [&](cairo_t* c) {
            cairo_arc(c, cx, cy, r, 0, 2 * kPi);
            cairo_fill(c);
        },
        0, 5, 3, palette::kInk, 0.45);
    if (mode == BoardKinds::kSpin) {
        // Spinning levels: a rounded hexagon that looks like it turns.
        polygonPath(cr, cx, cy, r + 4, 6, 0);
        setSource(cr, darker(base, 0.6));
        cairo_fill(cr);
        polygonPath(cr, cx, cy, r - 1, 6, 0);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
        addStop(g, 0.0, lighter(base, 0.4));
        addStop(g, 1.0, darker(base, 0.15));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 3; ++i) {
            // Three strokes a third of a turn apart, each 0.7 radians or about 40 degrees long:
            // the second runs from 2.09 to 2.79. Stroking inside the loop empties the path, so no
            // line links the arcs.
            cairo_arc(cr, cx, cy, r * 0.78, i * 2 * kPi / 3, i * 2 * kPi / 3 + 0.7);
            setSource(cr, palette::kWhite, 0.55);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        ballShine(cr, cx, cy, r - 4, 0.7);
    } else {
        glossyBall(cr, cx, cy, r, base);
        if (mode == BoardKinds::kSwing) {
            // A web pattern on the bubble.
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
            }
            cairo_new_sub_path(cr);
            polygonPath(cr, cx, cy, r * 0.55, 6, 0);
            // Spokes and ring are stroked together, so the see-through white does not grow
            // brighter where they meet.
            setSource(cr, palette::kWhite, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        ballShine(cr, cx, cy, r, 0.9);
    }
    // A white plate for the level number the game writes on top.
    cairo_arc(cr, cx, cy + 2, r * 0.56, 0, 2 * kPi);
    setSource(cr, darker(base, 0.5), 0.35);
    cairo_fill(cr);
    if (!open) {
        // A small padlock on the upper right.
        const double lx = cx + 27, ly = cy - 26;
        // The half circle and right leg form one line, the left leg another. Stroking them 7 wide
        // in ink and then 3.5 in grey leaves a dark edge of 1.75 on each side. The lock's body,
        // drawn next, covers the legs' open ends.
        cairo_arc(cr, lx, ly - 6, 8, kPi, 2 * kPi);
        cairo_line_to(cr, lx + 8, ly);
        cairo_move_to(cr, lx - 8, ly);
        cairo_line_to(cr, lx - 8, ly - 6);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setSource(cr, hex(0xe6e9f0));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        roundedRectPath(cr, lx - 13, ly - 2, 26, 20, 5);
        strokeFill(cr, palette::kGold, palette::kInk, 2.5);
        cairo_arc(cr, lx, ly + 6, 3, 0, 2 * kPi);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
    }
}

void cloud(cairo_t* cr, int w, int h, double opacity) {
    const double puffs[][3] = {
        {0.25, 0.62, 0.22}, {0.45, 0.45, 0.28}, {0.68, 0.5, 0.24}, {0.82, 0.66, 0.17}, {0.5, 0.7, 0.22}};
    auto shape = [&](cairo_t* c) {
        // Radii are fractions of the height alone, so puffs stay round whatever the proportions:
        // at h = 100 the largest is 0.28 * 100 * 1.4 = 39.2. The colour comes from the source set
        // on c beforehand.
        for (const auto& p : puffs) {
            cairo_new_sub_path(c);
            cairo_arc(c, p[0] * w, p[1] * h, p[2] * h * 1.4, 0, 2 * kPi);
        }
        cairo_fill(c);
    };
    softShadow(cr, w, h, shape, 0, 6, 6, hex(0x6aa0d8), 0.45);
    // The cloud is put together opaque on its own layer and faded once at the end, so overlapping
    // puffs do not show. opacity leaves the shadow, already painted on cr, unchanged.
    Canvas layer(w, h);
    setSource(layer.cr(), palette::kWhite, 1.0);
    shape(layer.cr());
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(shade, 0.0, palette::kWhite, 0.0);
    addStop(shade, 1.0, hex(0xcfe3ff), 0.9);
    // ATOP tints just what is already painted, so covering the whole layer leaves the area around
    // the cloud clear.
    cairo_set_operator(layer.cr(), CAIRO_OPERATOR_ATOP);
    cairo_set_source(layer.cr(), shade);
    cairo_paint(layer.cr());
    cairo_pattern_destroy(shade);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint_with_alpha(cr, opacity);
}

void mapStarSlot(cairo_t* cr) {
    // The place of a star not yet earned: a pale, see-through star, quieter than a won one.
    softStarPath(cr, 22, 23, 17, 8.5);
    setSource(cr, palette::kWhite, 0.45);
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x2f6e2a), 0.55);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void pathStone(cairo_t* cr) {
    // A cat's paw print pressed into the grass, pointing up: the pad and four toes, drawn as a
    // soft shade below, a brown rim, and the pale print inset in it.
    auto print = [cr](double dy, double inset, Rgb colour, double alpha) {
        // The scale applies while the pad's circle is added; the finished path keeps its oval form
        // after the restore, and the toes are then placed in plain pixels.
        cairo_save(cr);
        cairo_translate(cr, 17, 24 + dy);
        cairo_scale(cr, 9.5 - inset, 8 - inset);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        const double toes[][3] = {{-10.5, -8, 4.2}, {-4, -14, 4.6}, {4, -14, 4.6}, {10.5, -8, 4.2}};
        for (const auto& t : toes) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 17 + t[0], 24 + dy + t[1], t[2] - inset * 0.7, 0, 2 * kPi);
        }
        setSource(cr, colour, alpha);
        cairo_fill(cr);
    };
    print(1.5, 0, hex(0x3e7d2a), 0.25);
    print(0, 0, hex(0xb98a57), 1.0);
    // An inset of 2 shrinks the pad from 9.5 × 8 to 7.5 × 6 and the toes by 1.4, which leaves the
    // brown rim visible around them.
    print(0, 2, hex(0xfff3d2), 1.0);
}

void trodden(cairo_t* cr) {
    // A soft patch of trodden grass, 56 × 40: overlapping along the path they make the track.
    cairo_save(cr);
    cairo_translate(cr, 28, 20);
    cairo_scale(cr, 26, 18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* soft = cairo_pattern_create_radial(28, 20, 4, 28, 20, 26);
    addStop(soft, 0.0, hex(0xf1f8c4), 0.8);
    addStop(soft, 0.7, hex(0xe2f2a6), 0.6);
    addStop(soft, 1.0, hex(0xd8f09a), 0.0);
    cairo_set_source(cr, soft);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
}

void mapPine(cairo_t* cr) {
    // A fir of three tiers on a short trunk, 76 × 130.
    roundedRectPath(cr, 32, 102, 12, 24, 4);
    strokeFill(cr, palette::kWood, hex(0x5a3214), 2.5);
    // Base y, half width and height, from the lowest tier up, so each tier hides the tip of the
    // one below: the first peaks at 104 - 40 - 10 = 54, under the second, whose base is at 76.
    const double tiers[][3] = {{104, 34, 40}, {76, 28, 36}, {50, 21, 32}};
    for (const auto& t : tiers) {
        const double base = t[0], half = t[1], height = t[2];
        cairo_move_to(cr, 38 - half, base);
        cairo_curve_to(cr, 38 - half * 0.3, base + 6, 38 + half * 0.3, base + 6, 38 + half, base);
        cairo_line_to(cr, 38, base - height - 10);
        cairo_close_path(cr);
        cairo_pattern_t* leaf = cairo_pattern_create_linear(0, base - height, 0, base);
        addStop(leaf, 0.0, hex(0x5fcf6a));
        addStop(leaf, 1.0, hex(0x1f8a4c));
        gradientStrokeFill(cr, leaf, hex(0x145a32), 3);
    }
    for (const auto& p : {std::pair{30.0, 88.0}, std::pair{47.0, 64.0}, std::pair{33.0, 42.0}}) {
        cairo_arc(cr, p.first, p.second, 2.2, 0, 2 * kPi);
        setSource(cr, palette::kWhite, 0.7);
        cairo_fill(cr);
    }
}

void mapRock(cairo_t* cr) {
    // Two grey stones in the grass, 64 × 44.
    auto stone = [cr](double cx, double cy, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // Half a unit circle and a shallow curve back, which dips 0.375 of ry: 7.5 pixels for the
        // larger stone, just within the gradient's end at 0.4. Restoring before the outline keeps
        // its width even instead of stretched.
        cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_curve_to(cr, 1, 0.5, -1, 0.5, -1, 0);
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry * 0.4);
        addStop(g, 0.0, hex(0xd9dde8));
        addStop(g, 1.0, hex(0x8c93a8));
        gradientStrokeFill(cr, g, hex(0x4b5066), 2.5);
    };
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    ellipsePath(cr, 32, 36, 28, 6);
    setSource(cr, hex(0x3e7d2a), 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    stone(24, 32, 18, 20);
    stone(46, 35, 12, 12);
}

void mapMushroom(cairo_t* cr) {
    // A red toadstool with white spots, 44 × 48.
    ellipsePath(cr, 22, 44, 14, 3.5);
    setSource(cr, hex(0x3e7d2a), 0.3);
    cairo_fill(cr);
    roundedRectPath(cr, 16, 22, 12, 22, 5);
    strokeFill(cr, hex(0xfff3dc), hex(0x8a6a4a), 2);
    cairo_move_to(cr, 3, 26);
    cairo_curve_to(cr, 3, 4, 41, 4, 41, 26);
    cairo_curve_to(cr, 30, 30, 14, 30, 3, 26);
    cairo_close_path(cr);
    strokeFill(cr, hex(0xf0463c), hex(0x7a1d1d), 2.5);
    for (const auto& p : {std::pair{14.0, 16.0}, std::pair{25.0, 11.0}, std::pair{33.0, 19.0}}) {
        cairo_arc(cr, p.first, p.second, 3, 0, 2 * kPi);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

void flowerPatch(cairo_t* cr) {
    // A clump of tall grass with a few flowers, 90 × 56.
    for (int i = 0; i < 9; ++i) {
        // i % 3 leans blades left, upright and right in turn, and i % 2 varies their height: blade
        // 2 starts at x = 29.6, leans by 5 and ends at (37.6, 22).
        const double x = 14 + i * 7.8, lean = (i % 3 - 1) * 5.0;
        cairo_move_to(cr, x, 54);
        cairo_curve_to(cr, x, 40, x + lean, 30, x + lean * 1.6, 22 + (i % 2) * 6);
    }
    setSource(cr, hex(0x3f9a2e));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const Rgb colours[] = {hex(0xffffff), hex(0xffd93d), hex(0xff8fc0), hex(0xb99cff)};
    const double heads[][2] = {{20, 22}, {38, 14}, {56, 20}, {72, 13}, {47, 30}};
    for (int i = 0; i < 5; ++i) {
        const double x = heads[i][0], y = heads[i][1];
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            cairo_arc(cr, x + std::cos(a) * 5, y + std::sin(a) * 5, 4, 0, 2 * kPi);
            setSource(cr, colours[i % 4]);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, 3, 0, 2 * kPi);
        setSource(cr, hex(0xffa000));
        cairo_fill(cr);
    }
}

void mapPond(cairo_t* cr) {
    // A little pond with a grassy bank, two lily pads and a glint, 220 × 120.
    auto shore = [cr](double grow) {
        cairo_save(cr);
        cairo_translate(cr, 110, 62);
        cairo_scale(cr, 98 + grow, 48 + grow);
        cairo_move_to(cr, 1, 0);
        for (int i = 1; i <= 48; ++i) {
            const double a = i * 2 * kPi / 48;
            // The two waves push the shore in and out unevenly. They are the same for each grow,
            // so the three outlines nest: half widths of 106, 100 and 95 leave bands of bank and
            // sand around the water.
            const double r = 1 + 0.07 * std::sin(3 * a) + 0.04 * std::cos(5 * a);
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
    };
    shore(8);
    setSource(cr, hex(0x6cc644));
    cairo_fill(cr);
    shore(2);
    setSource(cr, hex(0xd9c79a));
    cairo_fill(cr);
    shore(-3);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 20, 0, 110);
    addStop(water, 0.0, hex(0x4fb6f0));
    addStop(water, 1.0, hex(0x2a7fcf));
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    ellipsePath(cr, 86, 48, 36, 7);
    setSource(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    for (const auto& pad : {std::array{62.0, 74.0, 15.0}, std::array{150.0, 58.0, 12.0}}) {
        cairo_move_to(cr, pad[0], pad[1]);
        // Starting from the centre, the arc stops short of a full turn and leaves a notch of 0.45
        // radians, about 26 degrees, open to the right.
        cairo_arc(cr, pad[0], pad[1], pad[2], 0.35, 2 * kPi - 0.1);
        cairo_close_path(cr);
        strokeFill(cr, hex(0x5ccf5a), hex(0x22702e), 2);
    }
    cairo_arc(cr, 156, 54, 4.5, 0, 2 * kPi);
    setSource(cr, hex(0xff8fc0));
    cairo_fill(cr);
}

void mapTree(cairo_t* cr) {
    roundedRectPath(cr, 38, 70, 14, 46, 5);
    strokeFill(cr, palette::kWood, hex(0x5a3214), 2.5);
    const double puffs[][3] = {{45, 44, 30}, {26, 56, 20}, {64, 56, 20}, {45, 26, 20}};
    // Leaves the crown as the current path; creating the gradient does not disturb it, so the
    // later fill paints that same crown over the trunk's top.
    leafyPuffs(cr, puffs);
    cairo_pattern_t* leaf = cairo_pattern_create_linear(0, 6, 0, 80);
    addStop(leaf, 0.0, hex(0x9be15d));
    addStop(leaf, 1.0, hex(0x3f9a2e));
    cairo_set_source(cr, leaf);
    cairo_fill(cr);
    cairo_pattern_destroy(leaf);
    for (const auto& p : {std::pair{30.0, 40.0}, std::pair{56.0, 30.0}, std::pair{50.0, 60.0}}) {
        cairo_arc(cr, p.first, p.second, 4, 0, 2 * kPi);
        setSource(cr, hex(0xff5a4e));
        cairo_fill(cr);
    }
}

void mapBush(cairo_t* cr) {
    const double puffs[][3] = {{22, 38, 18}, {45, 30, 22}, {68, 38, 18}};
    leafyPuffs(cr, puffs);
    setSource(cr, hex(0x6cc644));
    cairo_fill(cr);
    const Rgb flowers[] = {hex(0xffffff), hex(0xffd93d), hex(0xff8fc0)};
    const double spots[][2] = {{20, 30}, {40, 20}, {58, 32}, {70, 26}, {32, 42}};
    for (int i = 0; i < 5; ++i) {
        // The colours repeat after three, so the fourth spot is white and the fifth yellow.
        sparkle(cr, spots[i][0], spots[i][1], 10, flowers[i % 3]);
    }
}

}  // namespace assetgen::art
