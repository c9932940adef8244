/*
 * Draws the three cats as cairo vector art, from a single face, tail or paw up to whole figures,
 * map pins and slot badges. Each part builds a path from fractions of a size argument and paints
 * it at once, so call order is stacking order: later parts hide the joins of earlier ones. catHead
 * stacks face, eyes and accessory on one centre and size, and catFigure sets that head over tail,
 * body and paws. The badge functions use fixed pixel positions instead. No function clears the
 * path first, so callers must pass a context without a pending one.
 */
#include "tools/assetgen/art/CatArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/Shapes.h"
#include "utility/CatTable.h"

namespace assetgen::art {
namespace {

// Any value other than pink or cerulean gets the purple coat. The functions below branch on the
// cat themselves and fall back differently: catAccessory ends in the hat, catBody in the heart. A
// new cat therefore needs its own case in each of them.
Rgb coatOf(int cat) {
    switch (cat) {
        case cat_table::kPinkCat:
            return palette::kCatPink;
        case cat_table::kCeruleanCat:
            return palette::kCatCerulean;
        default:
            return palette::kCatPurple;
    }
}

// Paints the path already on the context with a vertical fur gradient and an ink outline. `top`
// and `bottom` are y positions in the current user space, so any scaling used to build the path
// must be undone before the call. The round line join stays set on the context afterwards.
void coatFill(cairo_t* cr, Rgb coat, double top, double bottom, double line) {
    cairo_pattern_t* fur = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(fur, 0.0, lighter(coat, 0.3));
    addStop(fur, 1.0, darker(coat, 0.1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gradientStrokeFill(cr, fur, palette::kInk, line);
}

// `side` is -1 or 1 and mirrors every x, while `pointed` moves the tip further out and up. With s
// = 100, side = -1 and pointed, the tip lands at (-44, -62); unpointed it is (-40, -54). Both base
// corners fall inside the face ellipse of every cat, so the face painted afterwards hides the
// ear's lower edge.
void ear(cairo_t* cr, double s, int side, bool pointed, Rgb coat, double line) {
    const double tipX = side * (pointed ? 0.44 : 0.4) * s, tipY = -(pointed ? 0.62 : 0.54) * s;
    cairo_move_to(cr, side * 0.12 * s, -0.4 * s);
    cairo_curve_to(cr, side * 0.2 * s, -0.5 * s, tipX - side * 0.06 * s, tipY, tipX, tipY);
    cairo_curve_to(cr, tipX + side * 0.04 * s, tipY + 0.1 * s, side * 0.46 * s, -0.22 * s, side * 0.44 * s,
                   -0.12 * s);
    cairo_close_path(cr);
    coatFill(cr, coat, tipY, 0, line);
    // The pink inner ear follows the same tip, held 0.12 s below it, so it keeps its margin for
    // both ear shapes.
    cairo_move_to(cr, side * 0.2 * s, -0.36 * s);
    cairo_curve_to(cr, side * 0.26 * s, -0.42 * s, tipX - side * 0.05 * s, tipY + 0.1 * s,
                   tipX - side * 0.02 * s, tipY + 0.12 * s);
    cairo_curve_to(cr, side * 0.38 * s, -0.3 * s, side * 0.38 * s, -0.24 * s, side * 0.38 * s, -0.2 * s);
    cairo_close_path(cr);
    setSource(cr, hex(0xffc9dc));
    cairo_fill(cr);
}

}  // namespace

// Draws the head without eyes or accessory, centred on (cx, cy). The ears must come before the
// face, which covers their base. The outline is 3.5 % of the size but at least 2, so it stops
// shrinking below a size of about 57.
void catFace(cairo_t* cr, int cat, double cx, double cy, double size, CatMood mood) {
    const Rgb coat = coatOf(cat);
    const double s = size, line = std::max(2.0, s * 0.035);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    ear(cr, s, -1, cat == cat_table::kCeruleanCat, coat, line);
    ear(cr, s, 1, cat == cat_table::kCeruleanCat, coat, line);
    // Face: pink is round, cerulean a little wider, purple a soft square.
    cairo_save(cr);
    // A unit circle is scaled into the ellipse and the scale restored before painting; cairo keeps
    // the path, while the outline stays equally thick all round. At s = 100 the half-axes are 50 ×
    // 44 for pink, 52 × 44 for cerulean and 50 × 42 for purple.
    cairo_scale(cr, cat == cat_table::kCeruleanCat ? 0.52 * s : 0.5 * s,
                cat == cat_table::kPurpleCat ? 0.42 * s : 0.44 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    coatFill(cr, coat, -0.44 * s, 0.44 * s, line);
    // Marks: blue has forehead stripes, purple a white muzzle, pink rosy cheeks.
    if (cat == cat_table::kCeruleanCat) {
        // The three stripes lean slightly together towards the bottom, from 0.1 s apart to 0.08 s,
        // and are stroked as one path.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * 0.1 * s, -0.42 * s);
            cairo_line_to(cr, i * 0.08 * s, -0.3 * s);
        }
        setSource(cr, darker(coat, 0.35));
        cairo_set_line_width(cr, line * 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, 0.16 * s);
    cairo_scale(cr, 0.26 * s, 0.18 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, cat == cat_table::kPurpleCat ? palette::kWhite : lighter(coat, 0.6));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, side * 0.3 * s, 0.12 * s, 0.08 * s, 0, 2 * kPi);
        // Every cat has cheeks; pink only gets the stronger opacity, 0.55 against 0.3.
        setSource(cr, hex(0xff6f9c), cat == cat_table::kPinkCat ? 0.55 : 0.3);
        cairo_fill(cr);
    }
    // Nose, mouth, whiskers.
    heartPath(cr, 0, 0.1 * s, 0.09 * s);
    setSource(cr, hex(0xff5c8a));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (mood == CatMood::Sad) {
        // With y pointing down, angles between π and 2π run over the top of the circle, which
        // gives a frown. The other mood uses angles below π, the lower side, for two small smiling
        // arcs.
        cairo_arc(cr, 0, 0.26 * s, 0.07 * s, kPi * 1.15, kPi * 1.85);
    } else {
        cairo_arc(cr, -0.05 * s, 0.15 * s, 0.05 * s, 0.1 * kPi, 0.9 * kPi);
        // Without a new sub-path cairo would join the end of the first arc to the start of the
        // second with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.05 * s, 0.15 * s, 0.05 * s, 0.1 * kPi, 0.9 * kPi);
    }
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 2; ++i) {
            // Each pair fans outwards: at s = 100 the upper whisker on the right goes from (30,
            // 14) to (56, 10), the lower from (30, 20) to (56, 22). The tips reach just past the
            // edge of the face.
            cairo_move_to(cr, side * 0.3 * s, 0.14 * s + i * 0.06 * s);
            cairo_line_to(cr, side * 0.56 * s, 0.1 * s + i * 0.12 * s);
        }
    }
    setSource(cr, palette::kInk, 0.7);
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws only the eyes, so one face can carry different looks. Centre and size must match those
// given to catFace. Sad and Happy look the same for every cat; only the remaining look depends on
// the cat.
void catEyes(cairo_t* cr, int cat, double cx, double cy, double size, CatEyes look) {
    const double s = size, line = std::max(2.0, s * 0.035);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Eyes.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side * 0.2 * s, ey = -0.04 * s;
        if (look == CatEyes::Sad) {
            cairo_arc(cr, ex, ey + 0.02 * s, 0.07 * s, kPi * 1.1, kPi * 1.9);
            setSource(cr, palette::kInk);
            cairo_set_line_width(cr, line * 1.3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            // A tear below the eye, shifted outwards by `side`.
            cairo_arc(cr, ex + side * 0.02 * s, ey + 0.12 * s, 0.035 * s, 0, 2 * kPi);
            setSource(cr, hex(0x7cd3ff));
            cairo_fill(cr);
        } else if (look == CatEyes::Happy) {
            // Closed in a smile.
            cairo_arc(cr, ex, ey + 0.04 * s, 0.075 * s, kPi * 1.15, kPi * 1.85);
            setSource(cr, palette::kInk);
            cairo_set_line_width(cr, line * 1.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        } else if (cat == cat_table::kPurpleCat) {
            // Calm half-closed eyes under heavy lids.
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 0.09 * s, 0.07 * s);
            // The arc from 0 to π is the lower half of the ellipse. Closing it draws the straight
            // upper edge that reads as the lid.
            cairo_arc(cr, 0, 0, 1, 0, kPi);
            cairo_restore(cr);
            cairo_close_path(cr);
            strokeFill(cr, hex(0x3b2a5a), palette::kInk, line);
            cairo_arc(cr, ex - 0.03 * s, ey + 0.02 * s, 0.018 * s, 0, 2 * kPi);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 0.085 * s, 0.11 * s);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            setSource(cr, palette::kInk);
            cairo_fill(cr);
            // The highlights are offset by fixed amounts, not by `side`, so both eyes appear lit
            // from the same upper left.
            cairo_arc(cr, ex - 0.025 * s, ey - 0.04 * s, 0.035 * s, 0, 2 * kPi);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
            cairo_arc(cr, ex + 0.03 * s, ey + 0.04 * s, 0.015 * s, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Goes on after the face because each accessory overlaps the forehead or an ear. It uses the same
// centre and size as catFace.
void catAccessory(cairo_t* cr, int cat, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.035);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (cat == cat_table::kPinkCat) {
        cairo_save(cr);
        cairo_translate(cr, 0.3 * s, -0.36 * s);
        cairo_rotate(cr, 0.35);
        // Two mirrored loops start from the knot at the local origin, and the knot is painted last
        // to cover the point where they meet.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * 0.12 * s, -0.12 * s, side * 0.2 * s, -0.02 * s, side * 0.18 * s,
                           0.06 * s);
            cairo_curve_to(cr, side * 0.14 * s, 0.12 * s, side * 0.04 * s, 0.06 * s, 0, 0);
            cairo_close_path(cr);
            strokeFill(cr, hex(0xff4f8b), palette::kInk, line);
        }
        cairo_arc(cr, 0, 0, 0.045 * s, 0, 2 * kPi);
        strokeFill(cr, hex(0xffd1e3), palette::kInk, line);
        cairo_restore(cr);
    } else if (cat == cat_table::kCeruleanCat) {
        // Goggles pushed up on the forehead.
        roundedRectPath(cr, -0.42 * s, -0.34 * s, 0.84 * s, 0.07 * s, 0.03 * s);
        setSource(cr, hex(0x7a4a20));
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, side * 0.16 * s, -0.3 * s, 0.11 * s, 0, 2 * kPi);
            strokeFill(cr, hex(0xffc61a), palette::kInk, line);
            cairo_arc(cr, side * 0.16 * s, -0.3 * s, 0.075 * s, 0, 2 * kPi);
            strokeFill(cr, hex(0xbff0ff), palette::kInk, line * 0.7);
            cairo_arc(cr, side * 0.16 * s - 0.025 * s, -0.33 * s, 0.02 * s, 0, 2 * kPi);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
        }
    } else {
        // A captain's hat with a star.
        cairo_move_to(cr, -0.46 * s, -0.3 * s);
        cairo_curve_to(cr, -0.3 * s, -0.78 * s, 0.3 * s, -0.78 * s, 0.46 * s, -0.3 * s);
        cairo_curve_to(cr, 0.2 * s, -0.38 * s, -0.2 * s, -0.38 * s, -0.46 * s, -0.3 * s);
        cairo_close_path(cr);
        strokeFill(cr, hex(0x33306b), palette::kInk, line);
        // The gold band is an open curve, stroked rather than filled, that runs just above the
        // hat's lower edge.
        cairo_move_to(cr, -0.44 * s, -0.32 * s);
        cairo_curve_to(cr, -0.2 * s, -0.42 * s, 0.2 * s, -0.42 * s, 0.44 * s, -0.32 * s);
        setSource(cr, palette::kGold);
        cairo_set_line_width(cr, line * 1.6);
        cairo_stroke(cr);
        softStarPath(cr, 0, -0.53 * s, 0.09 * s, 0.04 * s);
        strokeFill(cr, palette::kGold, palette::kInk, line * 0.7);
    }
    cairo_restore(cr);
}

// Only Sad changes the eyes here; any other mood gets open ones. Happy eyes need a direct call to
// catEyes.
void catHead(cairo_t* cr, int cat, double cx, double cy, double size, CatMood mood) {
    catFace(cr, cat, cx, cy, size, mood);
    catEyes(cr, cat, cx, cy, size, mood == CatMood::Sad ? CatEyes::Sad : CatEyes::Open);
    catAccessory(cr, cat, cx, cy, size);
}

// `top` is the shoulder line and `size` the height, so the body ends at top + size. Coordinates
// are absolute, without a translation, and the changed drawing state is left on the context.
void catBody(cairo_t* cr, int cat, double cx, double top, double size) {
    const Rgb coat = coatOf(cat);
    const double s = size, line = std::max(2.0, s * 0.03);
    cairo_move_to(cr, cx - 0.3 * s, top);
    cairo_curve_to(cr, cx - 0.5 * s, top + 0.4 * s, cx - 0.55 * s, top + 0.9 * s, cx - 0.35 * s,
                   top + 1.0 * s);
    cairo_line_to(cr, cx + 0.35 * s, top + 1.0 * s);
    cairo_curve_to(cr, cx + 0.55 * s, top + 0.9 * s, cx + 0.5 * s, top + 0.4 * s, cx + 0.3 * s, top);
    cairo_close_path(cr);
    coatFill(cr, coat, top, top + s, line);
    // Belly patch.
    cairo_save(cr);
    cairo_translate(cr, cx, top + 0.6 * s);
    cairo_scale(cr, 0.24 * s, 0.3 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, lighter(coat, 0.65));
    cairo_fill(cr);
    if (cat == cat_table::kCeruleanCat) {
        // The cerulean cat's scarf.
        roundedRectPath(cr, cx - 0.34 * s, top - 0.02 * s, 0.68 * s, 0.12 * s, 0.06 * s);
        strokeFill(cr, hex(0xff7a3d), palette::kInk, line);
        roundedRectPath(cr, cx + 0.12 * s, top + 0.06 * s, 0.12 * s, 0.3 * s, 0.05 * s);
        strokeFill(cr, hex(0xff7a3d), palette::kInk, line);
    } else if (cat == cat_table::kPurpleCat) {
        softStarPath(cr, cx, top + 0.2 * s, 0.08 * s, 0.035 * s);
        strokeFill(cr, palette::kGold, palette::kInk, line * 0.7);
    } else {
        heartPath(cr, cx, top + 0.18 * s, 0.12 * s);
        strokeFill(cr, hex(0xff4f8b), palette::kInk, line * 0.7);
    }
}

// Strokes one curve twice: first in ink 4 units wider, then in the coat colour, which leaves a
// 2-unit outline on each side. The path has to be preserved between the strokes.
void catTail(cairo_t* cr, int cat, double x, double y, double size) {
    const double s = size;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 0.6 * s, y + 0.1 * s, x + 0.9 * s, y - 0.3 * s, x + 0.7 * s, y - 0.8 * s);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, s * 0.2 + 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setSource(cr, coatOf(cat));
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke(cr);
    // The radius is half the coat stroke's width, so the coloured tip exactly fills the round end
    // of the tail.
    cairo_arc(cr, x + 0.7 * s, y - 0.8 * s, s * 0.1, 0, 2 * kPi);
    setSource(cr, cat == cat_table::kCeruleanCat ? palette::kWhite : darker(coatOf(cat), 0.25));
    cairo_fill(cr);
}

// `size` is the paw's full width; its height is 0.8 of that. The toe lines end at 0.32 of the size
// below the centre, still inside the oval.
void catPaw(cairo_t* cr, int cat, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size * 0.5, size * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    coatFill(cr, lighter(coatOf(cat), 0.25), cy - size * 0.4, cy + size * 0.4, std::max(2.0, size * 0.08));
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * size * 0.16, cy + size * 0.1);
        cairo_line_to(cr, cx + i * size * 0.16, cy + size * 0.32);
    }
    setSource(cr, palette::kInk, 0.6);
    cairo_set_line_width(cr, std::max(1.2, size * 0.05));
    cairo_stroke(cr);
}

// The sleeve stops 0.4 widths short and the paw covers its end. For width 20 and length 100 the
// sleeve is 92 long, and the paw, centred at 91, reaches to 99.4. A length under 1.4 widths leaves
// no room for the sleeve's two rounded ends.
void catArm(cairo_t* cr, int cat, double x, double top, double width, double length) {
    const Rgb coat = coatOf(cat);
    roundedRectPath(cr, x - width / 2, top, width, length - width * 0.4, width / 2);
    coatFill(cr, coat, top, top + length, std::max(2.0, width * 0.12));
    catPaw(cr, cat, x, top + length - width * 0.45, width * 1.05);
}

// Paints from back to front: the tail's root disappears behind the body, and the head overlaps the
// shoulders. `height` is nominal, since body and head proportions are fixed: pink's ear tips end
// at about 0.99 of it, while the purple cat's hat rises to about 1.06.
void catFigure(cairo_t* cr, int cat, double cx, double bottom, double height, CatMood mood) {
    const double body = height * 0.5, head = height * 0.58;
    catTail(cr, cat, cx + body * 0.3, bottom - body * 0.2, body * 0.8);
    catBody(cr, cat, cx, bottom - body, body);
    catPaw(cr, cat, cx - body * 0.2, bottom - body * 0.06, body * 0.28);
    catPaw(cr, cat, cx + body * 0.2, bottom - body * 0.06, body * 0.28);
    catHead(cr, cat, cx, bottom - body - head * 0.3, head, mood);
}

void catMarker(cairo_t* cr, int cat) {
    const double cx = 48;
    // A pin: a round badge in the cat's colour pointing down at the level.
    cairo_move_to(cr, cx - 20, 80);
    cairo_line_to(cr, cx, 108);
    cairo_line_to(cr, cx + 20, 80);
    cairo_close_path(cr);
    strokeFill(cr, palette::kWhite, palette::kInk, 3);
    cairo_arc(cr, cx, 56, 38, 0, 2 * kPi);
    strokeFill(cr, palette::kWhite, palette::kInk, 3);
    cairo_arc(cr, cx, 56, 32, 0, 2 * kPi);
    setSource(cr, lighter(coatOf(cat), 0.55));
    cairo_fill(cr);
    // The head sits 6 below the disc's centre to make room above it: the purple cat's hat peaks
    // near y = 21, inside a disc that starts at 18.
    catHead(cr, cat, cx, 62, 62);
}

void catSlot(cairo_t* cr, int cat) {
    const double c = 65;
    cairo_arc(cr, c, c, 60, 0, 2 * kPi);
    strokeFill(cr, palette::kCream, palette::kFrame, 6);
    cairo_save(cr);
    // The clip at radius 56 stays inside the ring, whose 6-wide outline starts at 57, so glow and
    // cat cannot paint over it. The figure's bottom is at 127 but the clip ends at 121, which cuts
    // the cat off at the feet. The restore lifts the clip again.
    cairo_arc(cr, c, c, 56, 0, 2 * kPi);
    cairo_clip(cr);
    radialGlow(cr, c, c + 20, 70, lighter(coatOf(cat), 0.4), 0.9);
    catFigure(cr, cat, c, c + 62, 118);
    cairo_restore(cr);
}

// The disc is translucent, so whatever was drawn beneath still shows faintly through it.
void catSlotLocked(cairo_t* cr) {
    const double c = 65;
    cairo_arc(cr, c, c, 58, 0, 2 * kPi);
    setSource(cr, hex(0x3a3f58), 0.72);
    cairo_fill(cr);
    // Padlock.
    cairo_arc(cr, c, c - 8, 16, kPi, 2 * kPi);
    setSource(cr, hex(0xd6dbe6));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    roundedRectPath(cr, c - 24, c - 10, 48, 38, 8);
    strokeFill(cr, palette::kGold, palette::kInk, 3);
    cairo_arc(cr, c, c + 6, 5, 0, 2 * kPi);
    setSource(cr, palette::kInk);
    cairo_fill(cr);
    // The slot starts at the centre of the round hole, so the two ink fills merge into one
    // keyhole.
    cairo_rectangle(cr, c - 2, c + 6, 4, 12);
    cairo_fill(cr);
}

}  // namespace assetgen::art
