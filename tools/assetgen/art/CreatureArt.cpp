/*
 * Paints cartoon creatures with cairo as layered shapes, measured in fractions of the requested
 * size so that one routine serves different scales. A creature builds an outline, has bodyFill
 * shade and ink it, and calls face afterwards; parts that seem attached from behind go down before
 * the body. The drawing order is therefore part of the picture, since a later shape covers an
 * earlier one. targetIcon chooses figures by number and places them around the middle of an 80
 * pixel square.
 */
#include "tools/assetgen/art/CreatureArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {

// Two shiny eyes and a smile, the face every creature shares.
void face(cairo_t* cr, double cx, double cy, double s, bool fangs = false) {
    // side takes -1 and 1 to mirror the eyes. The pupil sits at 0.15 against 0.17 for the white,
    // and a little lower, so with s = 100 it is 2 pixels nearer the middle and the eyes look
    // slightly inwards and down.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.17 * s, cy, 0.1 * s, 0.12 * s);
        strokeFill(cr, palette::kWhite, palette::kInk, std::max(1.5, s * 0.025));
        ellipsePath(cr, cx + side * 0.15 * s, cy + 0.02 * s, 0.055 * s, 0.07 * s);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 0.15 * s - 0.02 * s, cy - 0.02 * s, 0.02 * s, 0, 2 * kPi);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
    }
    // Angles grow clockwise on cairo's downward y axis, so this arc is the lower part of a circle,
    // and closing it draws the straight upper lip. The fangs start just above that lip, at 0.18
    // against about 0.194, and end at 0.24, inside the mouth's depth of 0.26.
    cairo_arc(cr, cx, cy + 0.14 * s, 0.12 * s, 0.15 * kPi, 0.85 * kPi);
    cairo_close_path(cr);
    strokeFill(cr, hex(0x8a1f3a), palette::kInk, std::max(1.5, s * 0.025));
    if (fangs) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * 0.08 * s, cy + 0.18 * s);
            cairo_line_to(cr, cx + side * 0.05 * s, cy + 0.24 * s);
            cairo_line_to(cr, cx + side * 0.02 * s, cy + 0.18 * s);
            cairo_close_path(cr);
            setSource(cr, palette::kWhite);
            cairo_fill(cr);
        }
    }
}

// Paints the path already current on cr, so the caller must build its outline first. top and
// bottom are absolute y positions for the light and dark ends of the gradient; beyond them cairo
// carries on the end colours.
void bodyFill(cairo_t* cr, Rgb c, double top, double bottom, double line) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(g, 0.0, lighter(c, 0.35));
    addStop(g, 1.0, darker(c, 0.15));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gradientStrokeFill(cr, g, palette::kInk, line);
}

}  // namespace

void rabbit(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(1.8, s * 0.03);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Moving the origin to the ear's middle before rotating makes the ear turn about itself; a
        // positive angle tips the right ear's top outwards, and side mirrors it.
        cairo_translate(cr, cx + side * 0.14 * s, cy - 0.28 * s);
        cairo_rotate(cr, side * 0.18);
        ellipsePath(cr, 0, 0, 0.09 * s, 0.24 * s);
        strokeFill(cr, palette::kWhite, palette::kInk, line);
        ellipsePath(cr, 0, 0.02 * s, 0.045 * s, 0.17 * s);
        setSource(cr, hex(0xffb3cf));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The head goes over the ears: it starts 0.18 above cy while the ears reach down to about 0.04
    // above, so their lower ends disappear behind it.
    ellipsePath(cr, cx, cy + 0.12 * s, 0.34 * s, 0.3 * s);
    bodyFill(cr, hex(0xf4f0ff), cy - 0.2 * s, cy + 0.42 * s, line);
    face(cr, cx, cy + 0.08 * s, s * 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 0.22 * s, cy + 0.22 * s, 0.05 * s, 0, 2 * kPi);
        setSource(cr, hex(0xff8fb8), 0.6);
        cairo_fill(cr);
    }
}

void triangleMonster(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.03);
    // A soft rounded triangle, orange, with a tuft on top.
    cairo_move_to(cr, cx, cy - 0.48 * s);
    cairo_curve_to(cr, cx + 0.12 * s, cy - 0.48 * s, cx + 0.5 * s, cy + 0.2 * s, cx + 0.46 * s,
                   cy + 0.34 * s);
    cairo_curve_to(cr, cx + 0.42 * s, cy + 0.46 * s, cx - 0.42 * s, cy + 0.46 * s, cx - 0.46 * s,
                   cy + 0.34 * s);
    cairo_curve_to(cr, cx - 0.5 * s, cy + 0.2 * s, cx - 0.12 * s, cy - 0.48 * s, cx, cy - 0.48 * s);
    cairo_close_path(cr);
    bodyFill(cr, hex(0xff9a3d), cy - 0.48 * s, cy + 0.44 * s, line);
    softStarPath(cr, cx, cy - 0.5 * s, 0.09 * s, 0.04 * s);
    strokeFill(cr, palette::kGold, palette::kInk, line * 0.7);
    face(cr, cx, cy + 0.1 * s, s * 0.7);
}

void rhombusMonster(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.03);
    cairo_move_to(cr, cx, cy - 0.5 * s);
    cairo_curve_to(cr, cx + 0.1 * s, cy - 0.5 * s, cx + 0.4 * s, cy - 0.1 * s, cx + 0.4 * s, cy);
    cairo_curve_to(cr, cx + 0.4 * s, cy + 0.1 * s, cx + 0.1 * s, cy + 0.5 * s, cx, cy + 0.5 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy + 0.5 * s, cx - 0.4 * s, cy + 0.1 * s, cx - 0.4 * s, cy);
    cairo_curve_to(cr, cx - 0.4 * s, cy - 0.1 * s, cx - 0.1 * s, cy - 0.5 * s, cx, cy - 0.5 * s);
    cairo_close_path(cr);
    bodyFill(cr, hex(0x2ec4b6), cy - 0.5 * s, cy + 0.5 * s, line);
    // Little horns.
    for (int side = -1; side <= 1; side += 2) {
        // The horns rise 0.56 of the size above cy, more than half of it. In targetIcon, at size
        // 70 and centred on 43, their tips reach y = 4 and still fit.
        cairo_move_to(cr, cx + side * 0.08 * s, cy - 0.4 * s);
        cairo_line_to(cr, cx + side * 0.16 * s, cy - 0.56 * s);
        cairo_line_to(cr, cx + side * 0.18 * s, cy - 0.32 * s);
        cairo_close_path(cr);
        strokeFill(cr, hex(0xfff0b0), palette::kInk, line * 0.8);
    }
    face(cr, cx, cy - 0.02 * s, s * 0.62, true);
    for (int i = -1; i <= 1; i += 2) {
        cairo_arc(cr, cx + i * 0.12 * s, cy + 0.3 * s, 0.04 * s, 0, 2 * kPi);
        setSource(cr, darker(hex(0x2ec4b6), 0.2));
        cairo_fill(cr);
    }
}

void hexagonMonster(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.03);
    for (int side = -1; side <= 1; side += 2) {
        // Both ends of the horn's base lie inside the body ellipse drawn next, which hides the
        // closing edge; drawn after the body, that inked edge would show.
        cairo_move_to(cr, cx + side * 0.2 * s, cy - 0.3 * s);
        cairo_curve_to(cr, cx + side * 0.28 * s, cy - 0.52 * s, cx + side * 0.4 * s, cy - 0.55 * s,
                       cx + side * 0.44 * s, cy - 0.5 * s);
        cairo_curve_to(cr, cx + side * 0.4 * s, cy - 0.4 * s, cx + side * 0.36 * s, cy - 0.3 * s,
                       cx + side * 0.34 * s, cy - 0.2 * s);
        cairo_close_path(cr);
        strokeFill(cr, hex(0xffe08a), palette::kInk, line);
    }
    ellipsePath(cr, cx, cy + 0.04 * s, 0.46 * s, 0.42 * s);
    bodyFill(cr, hex(0x8e5cf0), cy - 0.38 * s, cy + 0.46 * s, line);
    // Spots and a big grin.
    const double spots[][3] = {{-0.3, -0.12, 0.05}, {0.32, 0.18, 0.06}, {-0.26, 0.26, 0.04}};
    for (const auto& p : spots) {
        cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * kPi);
        setSource(cr, lighter(hex(0x8e5cf0), 0.4));
        cairo_fill(cr);
    }
    face(cr, cx, cy - 0.02 * s, s * 0.8, true);
}

void spinChick(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.03);
    ellipsePath(cr, cx, cy + 0.05 * s, 0.38 * s, 0.38 * s);
    bodyFill(cr, hex(0xffd93d), cy - 0.33 * s, cy + 0.43 * s, line);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.34 * s, cy + 0.12 * s, 0.1 * s, 0.16 * s);
        strokeFill(cr, hex(0xffc21a), palette::kInk, line);
    }
    // This path stays open: cairo fills it as if closed but strokes just the curve, so no ink line
    // crosses the base where the tuft meets the head.
    cairo_move_to(cr, cx - 0.06 * s, cy - 0.33 * s);
    cairo_curve_to(cr, cx - 0.04 * s, cy - 0.5 * s, cx + 0.08 * s, cy - 0.48 * s, cx + 0.02 * s,
                   cy - 0.33 * s);
    strokeFill(cr, hex(0xffc21a), palette::kInk, line);
    face(cr, cx, cy - 0.02 * s, s * 0.7);
    cairo_move_to(cr, cx - 0.07 * s, cy + 0.08 * s);
    cairo_line_to(cr, cx + 0.07 * s, cy + 0.08 * s);
    cairo_line_to(cr, cx, cy + 0.17 * s);
    cairo_close_path(cr);
    strokeFill(cr, hex(0xff8a1f), palette::kInk, line * 0.8);
}

void spiderFace(cairo_t* cr, double cx, double cy, double size) {
    const double s = size, line = std::max(2.0, s * 0.03);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            // Legs start 0.1 apart, and the added multiples of i bend the lower ones down: the top
            // foot ends 0.04 above cy, the bottom one 0.41 below.
            const double y = cy - 0.1 * s + i * 0.1 * s;
            cairo_move_to(cr, cx + side * 0.2 * s, y);
            cairo_line_to(cr, cx + side * 0.38 * s, y - 0.12 * s + i * 0.04 * s);
            cairo_line_to(cr, cx + side * 0.48 * s, y + 0.06 * s + i * 0.05 * s);
        }
    }
    // All eight legs are separate pieces of one path, inked by a single stroke; the body painted
    // afterwards covers their inner ends.
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, line * 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + 0.05 * s, 0.3 * s, 0, 2 * kPi);
    bodyFill(cr, hex(0x7d52cc), cy - 0.25 * s, cy + 0.35 * s, line);
    face(cr, cx, cy, s * 0.75);
    cairo_move_to(cr, cx, cy - 0.25 * s);
    cairo_line_to(cr, cx, cy - 0.5 * s);
    setSource(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void targetIcon(cairo_t* cr, int kind) {
    const double c = 40;
    switch (kind) {
        case 1:
            rabbit(cr, c, c + 2, 66);
            break;
        case 2:
            rhombusMonster(cr, c, c + 3, 70);
            break;
        case 3:
            triangleMonster(cr, c, c + 2, 72);
            break;
        case 4:
            // Any animal: the creatures a board holds, together.
            rhombusMonster(cr, c + 4, c - 14, 40);
            triangleMonster(cr, c + 18, c + 12, 38);
            rabbit(cr, c - 14, c + 6, 46);
            break;
        case 5:
            hexagonMonster(cr, c, c + 4, 70);
            break;
        case 6:
            cairo_save(cr);
            // Puts the point (kBallX, kBallY) of the bubble drawing on the icon's centre. The
            // scale comes after the move, so the offset has to include the factor: 1.4 * kBallX +
            // 40 - 1.4 * kBallX = 40.
            cairo_translate(cr, c - kBallX * 1.4, c - kBallY * 1.4);
            cairo_scale(cr, 1.4, 1.4);
            fishInside(cr);
            cairo_restore(cr);
            break;
        case 7:
            // The board's spin centre, as the board draws it.
            cairo_save(cr);
            cairo_translate(cr, c - kBallX * 1.0, c - kBallY * 1.0);
            spinCentre(cr);
            cairo_restore(cr);
            break;
        default:
            // Kind 8 has no case of its own and lands here together with numbers outside 1 to 7.
            spiderFace(cr, c, c + 6, 66);
            break;
    }
}

}  // namespace assetgen::art
