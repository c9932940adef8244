/*
 * Paints the board's bubbles, specials, items, cages and frame pieces as vector shapes on a cairo
 * context that the caller supplies. Each drawing is layered back to front, typically a soft
 * shadow, the body, the details and then the shine, so the order of the calls decides what covers
 * what. Positions are in pixels from the top-left corner, partly taken from shared size constants
 * and partly written as plain numbers. Nothing is kept between calls except what stays set on the
 * context, such as source, line width and line cap. Cairo's plain fill and stroke use up the
 * current path, so a shape needed twice is either preserved or built again.
 */
#include "tools/assetgen/art/BubbleArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/CreatureArt.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {
// Rows of touching circles are offset sideways by one radius, so centres two radii apart need a
// row distance of √3 radii: 1² + 1.732² ≈ 2².
constexpr double kPitch = 1.732 * kCellRadius;  // row pitch of the board

// The soft shadow every bubble-sized shape casts down and to the right; `path` makes the
// shape's path.
void bubbleShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path) {
    // The blur works on an area of one bubble picture, so `path` has to stay within kBubbleWidth
    // by kBubbleHeight; larger pieces call softShadow with their own size.
    softShadow(
        cr, kBubbleWidth, kBubbleHeight,
        [&](cairo_t* c) {
            // The shape must go onto the context passed in, not the outer one, because softShadow
            // decides where the unblurred shape is drawn. It also expects a filled shape, so the
            // fill is added here and callers supply just a path.
            path(c);
            cairo_fill(c);
        },
        1.5, 2.5, 2, palette::kInk, 0.35);
}

// The shadow of a ball.
void ballShadow(cairo_t* cr, double cx, double cy, double r) {
    // The lambda captures the circle by reference, which is fine as long as softShadow uses it
    // before returning and does not store it.
    bubbleShadow(cr, [&](cairo_t* c) { circlePath(c, cx, cy, r); });
}

// A glossy ball over its shadow, without the shine (colour bubbles wear the separate
// "bubblelight.png"; specials add theirs over what they draw on the ball).
void shadowedBall(cairo_t* cr, Rgb base) {
    // The shadow goes first so that the ball covers all of it but the offset edge.
    ballShadow(cr, kBallX, kBallY, kBallRadius);
    glossyBall(cr, kBallX, kBallY, kBallRadius, base);
}

}  // namespace

// `index` counts the palette's colours from 0, so 0 draws code "3" and 5 draws code "8". It is not
// range-checked before the array access, so callers must keep it within 0 … 5. The same index
// picks the symbol, which keeps colour and symbol paired.
void colourBubble(cairo_t* cr, int index) {
    const Rgb base = palette::kBubbleColours[static_cast<std::size_t>(index)];
    shadowedBall(cr, base);
    // The symbol, embossed: a darker drop below, a light face on top.
    cairo_save(cr);
    // The dark copy sits 1.5 pixels below the light one (4.5 against 3), and that strip is what
    // shows as the embossed edge.
    colourSymbolPath(cr, index, kBallX + 1, kBallY + 4.5, 31);
    setSource(cr, darker(base, 0.45), 0.55);
    cairo_fill(cr);
    // The fill above used up the path, so the symbol is built again at its higher position.
    colourSymbolPath(cr, index, kBallX + 1, kBallY + 3, 31);
    setSource(cr, lighter(base, 0.82), 0.95);
    // Keeps the path so that the thin outline below follows exactly the same shape.
    cairo_fill_preserve(cr);
    setSource(cr, darker(base, 0.3), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Uses the same centre and radius as shadowedBall, so this frame lines up when laid over a colour
// bubble. Change the geometry in both places or the highlight slips off the ball.
void bubbleShine(cairo_t* cr) {
    ballShine(cr, kBallX, kBallY, kBallRadius);
}

// Passes a single cell centre to glassShell, the helper that the cages below call with several
// centres. It draws no shadow of its own.
void hollowBubble(cairo_t* cr) {
    glassShell(cr, kBubbleWidth, kBubbleHeight, {{kBallX, kBallY}}, kBallRadius, hex(0xbfe6ff), 0.16);
}

void plainBubble(cairo_t* cr) {
    shadowedBall(cr, palette::kStone);
    // A few pebbles on the surface so it reads as stone, not as a seventh colour.
    const double spots[][3] = {{25, 47, 4}, {47, 52, 3}, {52, 30, 2.5}, {31, 29, 2}, {41, 42, 2.2}};
    // Each row is x, y and radius in picture pixels, not relative to the ball's centre, so the
    // pebbles do not follow if kBallX or kBallY changes.
    for (const auto& s : spots) {
        circlePath(cr, s[0], s[1], s[2]);
        setSource(cr, darker(palette::kStone, 0.35), 0.55);
        cairo_fill(cr);
    }
    ballShine(cr, kBallX, kBallY, kBallRadius);
}

void eggBubble(cairo_t* cr) {
    // The outline is a lambda because two contexts need it: the shadow's and the picture's. Cairo
    // transforms points as they are added and does not save the path with the state, so the
    // finished path outlives the restore inside.
    auto eggPath = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, kBallX, kBallY + 2);
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, -34);
        cairo_curve_to(c, 20, -34, 29, -2, 29, 12);
        cairo_curve_to(c, 29, 28, 16, 34, 0, 34);
        cairo_curve_to(c, -16, 34, -29, 28, -29, 12);
        cairo_curve_to(c, -29, -2, -20, -34, 0, -34);
        cairo_close_path(c);
        cairo_restore(c);
    };
    bubbleShadow(cr, eggPath);
    cairo_pattern_t* shell = cairo_pattern_create_radial(kBallX - 10, kBallY - 12, 4, kBallX, kBallY, 40);
    addStop(shell, 0.0, hex(0xffffff));
    addStop(shell, 0.6, hex(0xfff1d6));
    addStop(shell, 1.0, hex(0xe8c99a));
    eggPath(cr);
    // This call releases `shell`, so the pattern must be neither used nor destroyed afterwards.
    gradientStrokeFill(cr, shell, hex(0xb08a5a), 2);
    // Pastel spots.
    const double spots[][4] = {
        {26, 30, 5, 0}, {47, 22, 4, 1}, {50, 46, 6, 2}, {30, 53, 4, 3}, {40, 38, 3, 4}};
    const Rgb colours[] = {hex(0x8fd3ff), hex(0xffa8c5), hex(0xa6e88f), hex(0xffd36b), hex(0xc9a6ff)};
    // The fourth number of a row is an index into `colours`, stored as a double to share the array
    // and cast back below. A new spot must use 0 … 4.
    for (const auto& s : spots) {
        circlePath(cr, s[0], s[1], s[2]);
        setSource(cr, colours[static_cast<int>(s[3])], 0.9);
        cairo_fill(cr);
    }
    ballShine(cr, kBallX, kBallY, 30, 0.8);
}

void colourfulBubble(cairo_t* cr) {
    ballShadow(cr, kBallX, kBallY, kBallRadius);
    // Six wedges of the six colours, turned like a pinwheel and softened towards the centre.
    cairo_save(cr);
    circlePath(cr, kBallX, kBallY, kBallRadius);
    // The clip does two jobs: it trims the wedges to a clean circle and limits the full-surface
    // paint further down. It also uses up the circle's path.
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // With y pointing down, angles grow clockwise from the right. Wedge 0 runs from −90°
        // (straight up) to −30°, wedge 2 from 30° to 90°, and six steps of 60° close the circle.
        const double a0 = -kPi / 2 + i * kPi / 3, a1 = a0 + kPi / 3;
        cairo_move_to(cr, kBallX, kBallY);
        // The arc reaches 2 pixels past the clip, so the ball's edge comes from the clip and not
        // from the wedges' own soft edges.
        cairo_arc(cr, kBallX, kBallY, kBallRadius + 2, a0, a1);
        cairo_close_path(cr);
        setSource(cr, palette::kBubbleColours[static_cast<std::size_t>(i)]);
        cairo_fill(cr);
    }
    radialGlow(cr, kBallX, kBallY, kBallRadius * 0.8, palette::kWhite, 0.9);
    cairo_pattern_t* depth =
        cairo_pattern_create_radial(kBallX - 12, kBallY - 14, 5, kBallX, kBallY, kBallRadius);
    addStop(depth, 0.0, palette::kWhite, 0.0);
    addStop(depth, 0.75, palette::kWhite, 0.0);
    addStop(depth, 1.0, palette::kInk, 0.35);
    cairo_set_source(cr, depth);
    // Paints everything inside the clip, so it must come before the restore; without the clip the
    // ink would tint the whole picture.
    cairo_paint(cr);
    cairo_pattern_destroy(depth);
    cairo_restore(cr);
    // The circle is built again because the clip consumed it, and it is stroked after the restore
    // so that the outer half of the line is not cut off.
    circlePath(cr, kBallX, kBallY, kBallRadius);
    setSource(cr, palette::kInk, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    softStarPath(cr, kBallX, kBallY + 1, 13, 6);
    strokeFill(cr, palette::kWhite, hex(0xffb000), 2);
    ballShine(cr, kBallX, kBallY, kBallRadius);
}

// The ball is shifted down and has a radius of 29, which leaves room for the fuse above it. `lit`
// swaps the body colour, adds the inner glow and the spark, and changes the eyes and mouth; the
// geometry stays the same, so the two pictures can replace each other without a jump.
void bombBubble(cairo_t* cr, bool lit) {
    const double cx = kBallX - 1, cy = kBallY + 6, r = 29;
    ballShadow(cr, cx, cy, r);
    glossyBall(cr, cx, cy, r, lit ? hex(0x5a2a48) : hex(0x3a3f66));
    if (lit) {
        radialGlow(cr, cx, cy + 6, r * 0.9, hex(0xff5a2a), 0.55);
    }
    // The fuse cap and a curled fuse.
    cairo_save(cr);
    cairo_translate(cr, cx + 17, cy - 22);
    cairo_rotate(cr, 0.6);
    roundedRectPath(cr, -8, -6, 16, 11, 3);
    strokeFill(cr, hex(0xc9ced8), palette::kInk, 2);
    cairo_restore(cr);
    cairo_move_to(cr, cx + 21, cy - 28);
    // The fuse ends at (cx + 33, cy − 40). The glow and sparkle of the lit bomb repeat that point,
    // so all three have to move together.
    cairo_curve_to(cr, cx + 26, cy - 38, cx + 34, cy - 34, cx + 33, cy - 40);
    setSource(cr, hex(0x8a5a2b));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (lit) {
        radialGlow(cr, cx + 33, cy - 40, 10, hex(0xffd33d), 1.0);
        sparkle(cr, cx + 33, cy - 40, 14, palette::kWhite, 1.0);
    }
    // A friendly face: it is a bubble character, not a weapon.
    const Rgb eye = lit ? hex(0xffd0a0) : palette::kWhite;
    circlePath(cr, cx - 9, cy + 2, 4.5);
    circlePath(cr, cx + 7, cy + 2, 4.5);
    setSource(cr, eye);
    cairo_fill(cr);
    // Both pupils sit 1 pixel right of and 1 below their eye's centre (−9 to −8, 7 to 8), so the
    // two eyes look the same way.
    circlePath(cr, cx - 8, cy + 3, 2.2);
    circlePath(cr, cx + 8, cy + 3, 2.2);
    setSource(cr, palette::kInk);
    cairo_fill(cr);
    if (lit) {
        cairo_arc(cr, cx - 1, cy + 14, 4.5, 0, 2 * kPi);  // worried "o"
        setSource(cr, hex(0x2a0f1f));
        cairo_fill(cr);
    } else {
        // Angles from 0.2π to 0.8π cover the lower part of the circle because y points down, which
        // makes the arc a smile.
        cairo_arc(cr, cx - 1, cy + 10, 6, 0.2 * kPi, 0.8 * kPi);
        setSource(cr, palette::kWhite);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    ballShine(cr, cx, cy, r, 0.7);
}

void lightBubble(cairo_t* cr) {
    ballShadow(cr, kBallX, kBallY, kBallRadius);
    glossyBall(cr, kBallX, kBallY, kBallRadius, hex(0xffb21a));
    sunRays(cr, kBallX, kBallY, kBallRadius * 0.95, 12, palette::kWhite, 0.55);
    radialGlow(cr, kBallX, kBallY, 22, palette::kWhite, 0.9);
    // A little light bulb.
    cairo_arc(cr, kBallX, kBallY - 3, 11, 0, 2 * kPi);
    strokeFill(cr, hex(0xfff6b0), hex(0xd98a00), 2);
    // The glass ends at kBallY + 8 (−3 + 11) and the socket starts at + 7, so they overlap by a
    // pixel and no gap shows.
    roundedRectPath(cr, kBallX - 6, kBallY + 7, 12, 8, 2);
    strokeFill(cr, hex(0xaab3c5), palette::kInk, 1.6);
    ballShine(cr, kBallX, kBallY, kBallRadius);
}

// Draws the rocket alone, nose up, with no ball or shadow behind it. It reaches from cy − 27 at
// the nose to cy + 27 at the nozzle, so it is centred vertically on the ball's centre.
void rocketArrow(cairo_t* cr) {
    const double cx = kBallX, cy = kBallY;
    cairo_save(cr);
    // Fins.
    for (int side = -1; side <= 1; side += 2) {
        // The fins come before the body, which covers their inner edges at ±7.
        cairo_move_to(cr, cx + side * 7, cy + 4);
        cairo_line_to(cr, cx + side * 17, cy + 18);
        cairo_line_to(cr, cx + side * 15, cy + 24);
        cairo_line_to(cr, cx + side * 7, cy + 20);
        cairo_close_path(cr);
        strokeFill(cr, hex(0x2f9bf0), palette::kInk, 2);
    }
    // Body.
    cairo_move_to(cr, cx, cy - 27);
    cairo_curve_to(cr, cx + 12, cy - 18, cx + 10, cy + 6, cx + 8, cy + 22);
    cairo_line_to(cr, cx - 8, cy + 22);
    cairo_curve_to(cr, cx - 10, cy + 6, cx - 12, cy - 18, cx, cy - 27);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 10, 0, cx + 10, 0);
    addStop(body, 0.0, hex(0xff7a5c));
    addStop(body, 0.45, hex(0xffd9cc));
    addStop(body, 1.0, hex(0xe03a2a));
    gradientStrokeFill(cr, body, palette::kInk, 2);
    // Window and nozzle.
    circlePath(cr, cx, cy - 6, 5);
    strokeFill(cr, hex(0x9be3ff), palette::kInk, 1.8);
    roundedRectPath(cr, cx - 6, cy + 21, 12, 6, 2);
    strokeFill(cr, hex(0xffc61a), palette::kInk, 1.6);
    cairo_restore(cr);
}

void peasInside(cairo_t* cr) {
    // An open pea pod with three peas.
    cairo_save(cr);
    cairo_translate(cr, kBallX, kBallY + 2);
    // Tilts the pod by about 20° anticlockwise; the peas are drawn in the same turned axes and so
    // stay in line with it.
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -27, 0);
    cairo_curve_to(cr, -15, -15, 15, -15, 27, 0);
    cairo_curve_to(cr, 15, 13, -15, 13, -27, 0);
    cairo_close_path(cr);
    strokeFill(cr, hex(0x5fae1e), hex(0x2d6a12), 2);
    for (int i = -1; i <= 1; ++i) {
        // Centres are 13 apart but each pea is 15 wide, so neighbours overlap by 2 and the later
        // pea lies on top.
        shinyBall(cr, i * 13, -1, 7.5, palette::kPea, 0.8);
    }
    cairo_restore(cr);
}

void woodGear(cairo_t* cr) {
    const double cx = kBallX, cy = kBallY, r = 33;
    ballShadow(cr, cx, cy, r);
    // Six teeth, so the gear looks the same after each 60° turn.
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        // Saving and restoring undoes the turn for the next tooth, while the path keeps the points
        // already added. All teeth thus gather in one path.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // A tooth spans 34 to 18 pixels from the centre and the disc has a radius of 27, so the
        // two overlap by 9 and the tooth cannot come loose.
        roundedRectPath(cr, -9, -r - 1, 18, 16, 4);
        cairo_restore(cr);
    }
    circlePath(cr, cx, cy, r - 6);
    // Teeth and disc overlap inside one path; the even-odd rule would cut holes where they do.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* wood = cairo_pattern_create_radial(cx - 10, cy - 12, 3, cx, cy, r);
    addStop(wood, 0.0, hex(0xf0b877));
    addStop(wood, 0.7, palette::kWood);
    addStop(wood, 1.0, hex(0x8a5227));
    gradientStrokeFill(cr, wood, hex(0x5a3214), 2.2);
    // Growth rings and a hub.
    for (double rr : {19.0, 13.0}) {
        circlePath(cr, cx, cy, rr);
        setSource(cr, hex(0x8a5227), 0.6);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    circlePath(cr, cx, cy, 7);
    strokeFill(cr, hex(0xffd49a), hex(0x5a3214), 2);
    ballShine(cr, cx, cy, r - 4, 0.55);
}

void bombItem(cairo_t* cr) {
    const double cx = kBallX - 1, cy = kBallY + 5, r = 29;
    radialGlow(cr, cx, cy, 38, hex(0xffb21a), 0.55);
    ballShadow(cr, cx, cy, r);
    glossyBall(cr, cx, cy, r, hex(0xe6332a));
    // A golden band with a star.
    cairo_save(cr);
    circlePath(cr, cx, cy, r - 1);
    // Trims the straight band to a circle one pixel inside the ball's edge. The restore has to
    // come before the fuse, which reaches well outside that circle.
    cairo_clip(cr);
    cairo_rectangle(cr, cx - r, cy - 6, 2 * r, 12);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    softStarPath(cr, cx, cy, 11, 5);
    strokeFill(cr, palette::kWhite, hex(0xb86b00), 1.8);
    // Fuse and spark.
    cairo_move_to(cr, cx + 14, cy - 25);
    cairo_curve_to(cr, cx + 20, cy - 32, cx + 26, cy - 29, cx + 29, cy - 34);
    setSource(cr, hex(0x8a5a2b));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    radialGlow(cr, cx + 29, cy - 34, 9, hex(0xffe066), 1.0);
    sparkle(cr, cx + 29, cy - 34, 13, palette::kWhite);
    ballShine(cr, cx, cy, r, 0.85);
}

void paintPen(cairo_t* cr) {
    // A brush lying from the lower right to the upper left, its wet tip at (8, 15).
    cairo_save(cr);
    cairo_translate(cr, 8, 15);
    // Turns the x axis to run along the brush, about 35° below horizontal, with the tip at the
    // origin. The handle's end at 82 then lands near (74, 62), the second point in the atan2.
    // Everything up to the restore, gradients included, is in these axes.
    cairo_rotate(cr, atan2(62 - 15, 74 - 8));
    // Handle.
    roundedRectPath(cr, 30, -6, 52, 12, 6);
    cairo_pattern_t* handle = cairo_pattern_create_linear(0, -6, 0, 6);
    addStop(handle, 0.0, hex(0xffd36b));
    addStop(handle, 1.0, hex(0xe08a00));
    gradientStrokeFill(cr, handle, palette::kInk, 2);
    // Ferrule.
    roundedRectPath(cr, 20, -7, 13, 14, 2);
    strokeFill(cr, hex(0xd6dbe6), palette::kInk, 2);
    // Bristles, dipped in rainbow paint.
    cairo_move_to(cr, 21, -7);
    cairo_curve_to(cr, 10, -9, 2, -4, 0, 0);
    cairo_curve_to(cr, 2, 4, 10, 9, 21, 7);
    cairo_close_path(cr);
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, -8, 0, 8);
    for (int i = 0; i < 6; ++i) {
        // The stops fall at 0, 0.2 … 1, so the six bubble colours spread evenly across the width
        // of the bristles.
        addStop(paint, i / 5.0, palette::kBubbleColours[static_cast<std::size_t>(i)]);
    }
    gradientStrokeFill(cr, paint, palette::kInk, 2);
    cairo_restore(cr);
    // Drops of paint.
    const double drops[][3] = {{22, 36, 5}, {12, 46, 3.5}, {34, 52, 3}};
    for (int i = 0; i < 3; ++i) {
        // The index i × 2 + 1 picks every second palette colour: 1, 3 and 5, which are yellow, sky
        // blue and blue.
        glossyBall(cr, drops[i][0], drops[i][1], drops[i][2],
                   palette::kBubbleColours[static_cast<std::size_t>(i) * 2 + 1]);
    }
    sparkle(cr, 60, 24, 12, palette::kWhite);
}

// `cracked` adds the cracks and the missing corner over the same block, so both states share their
// outline and position.
void iceCake(cairo_t* cr, bool cracked) {
    const double cx = kBallX, cy = kBallY;
    auto cube = [&](cairo_t* c) { roundedRectPath(c, cx - 32, cy - 31, 64, 62, 14); };
    bubbleShadow(cr, cube);
    cairo_pattern_t* ice = cairo_pattern_create_linear(cx - 30, cy - 30, cx + 30, cy + 30);
    addStop(ice, 0.0, hex(0xf2fcff));
    addStop(ice, 0.5, hex(0xaee6fb));
    addStop(ice, 1.0, hex(0x5cb8e6));
    cube(cr);
    gradientStrokeFill(cr, ice, hex(0x2f79b0), 2.4);
    // Frosting on top, like icing on a cake.
    cairo_move_to(cr, cx - 30, cy - 14);
    for (int i = 0; i < 5; ++i) {
        const double x0 = cx - 30 + i * 12;
        // Five scallops of 12 pixels run from cx − 30 to cx + 30, each starting where the last one
        // ended. The control points alternate between cy − 4 and cy, so the drips reach about cy −
        // 6.5 and cy − 3.5 in turn.
        cairo_curve_to(cr, x0 + 2, cy - 4 + (i % 2) * 4, x0 + 10, cy - 4 + (i % 2) * 4, x0 + 12, cy - 14);
    }
    cairo_line_to(cr, cx + 30, cy - 24);
    cairo_curve_to(cr, cx + 30, cy - 29, cx + 26, cy - 29, cx + 18, cy - 29);
    cairo_line_to(cr, cx - 18, cy - 29);
    cairo_curve_to(cr, cx - 26, cy - 29, cx - 30, cy - 29, cx - 30, cy - 24);
    cairo_close_path(cr);
    setSource(cr, palette::kWhite, 0.95);
    cairo_fill(cr);
    // A snowflake.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 9);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Three lines through the centre at 0°, 60° and 120° give six arms. They are stroked once
        // after the loop, so the slightly transparent white does not build up where they cross.
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, -11, 0);
        cairo_line_to(cr, 11, 0);
        cairo_restore(cr);
    }
    setSource(cr, palette::kWhite, 0.95);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (cracked) {
        cairo_move_to(cr, cx - 26, cy - 8);
        cairo_line_to(cr, cx - 12, cy + 2);
        cairo_line_to(cr, cx - 16, cy + 14);
        cairo_line_to(cr, cx - 2, cy + 26);
        cairo_move_to(cr, cx - 12, cy + 2);
        cairo_line_to(cr, cx + 6, cy - 4);
        cairo_line_to(cr, cx + 14, cy + 8);
        cairo_line_to(cr, cx + 28, cy + 4);
        cairo_move_to(cr, cx + 14, cy + 8);
        cairo_line_to(cr, cx + 10, cy + 27);
        setSource(cr, hex(0x1d5a8a));
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        // The path is stroked twice: first 2.4 wide in dark blue, then 0.9 wide in white, which
        // leaves about 0.75 of blue on each side of a bright core.
        cairo_stroke_preserve(cr);
        setSource(cr, palette::kWhite, 0.8);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // A chipped corner.
        cairo_move_to(cr, cx + 32, cy + 14);
        cairo_line_to(cr, cx + 22, cy + 31);
        cairo_line_to(cr, cx + 32, cy + 31);
        cairo_close_path(cr);
        // CLEAR erases pixels to transparent, shadow included, instead of painting over them. The
        // operator must go back to OVER before the shine below, or that would be affected too.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    ballShine(cr, cx, cy, 30, 0.8);
}

void clockInside(cairo_t* cr) {
    const double cx = kBallX, cy = kBallY + 3;
    // Bells and feet.
    for (int side = -1; side <= 1; side += 2) {
        // The bells are drawn before the body: their centres lie 25 from its centre while the
        // radii add up to 28, so the body hides the inner 3 pixels.
        circlePath(cr, cx + side * 15, cy - 20, 7);
        strokeFill(cr, hex(0xffc61a), palette::kInk, 2);
        cairo_move_to(cr, cx + side * 12, cy + 17);
        cairo_line_to(cr, cx + side * 18, cy + 24);
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    circlePath(cr, cx, cy, 21);
    strokeFill(cr, hex(0xff5a4e), palette::kInk, 2.2);
    circlePath(cr, cx, cy, 16);
    strokeFill(cr, palette::kWhite, hex(0xc23a30), 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Dots sit every 30°, and every third one is larger, marking 3, 6, 9 and 12. They share
        // one path and are filled together after the loop.
        circlePath(cr, cx + std::cos(a) * 12.5, cy + std::sin(a) * 12.5, i % 3 == 0 ? 1.6 : 0.9);
    }
    setSource(cr, palette::kInk);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 10);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 7, cy + 3);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fishInside(cairo_t* cr) {
    const double cx = kBallX + 2, cy = kBallY + 1;
    // Tail.
    cairo_move_to(cr, cx + 12, cy);
    cairo_line_to(cr, cx + 27, cy - 12);
    cairo_curve_to(cr, cx + 24, cy - 3, cx + 24, cy + 3, cx + 27, cy + 12);
    cairo_close_path(cr);
    strokeFill(cr, hex(0xffb347), palette::kInk, 2);
    // Body.
    cairo_save(cr);
    cairo_translate(cr, cx - 4, cy);
    // The unit circle is stretched into a 20 by 14 ellipse, and the scale is undone before
    // stroking; otherwise the outline would be stretched as well and vary in thickness.
    cairo_scale(cr, 20, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - 14, 0, cy + 14);
    addStop(body, 0.0, hex(0xffd36b));
    addStop(body, 1.0, hex(0xff8a1f));
    gradientStrokeFill(cr, body, palette::kInk, 2);
    // Stripe, fin, eye and smile.
    cairo_move_to(cr, cx + 1, cy - 13);
    cairo_curve_to(cr, cx + 5, cy - 5, cx + 5, cy + 5, cx + 1, cy + 13);
    setSource(cr, palette::kWhite, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, cx - 13, cy - 3, 4.5);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
    circlePath(cr, cx - 14, cy - 3, 2.5);
    setSource(cr, palette::kInk);
    cairo_fill(cr);
    // The smile sets no source and takes the ink colour left by the pupil, so a colour set in
    // between would change it.
    cairo_arc(cr, cx - 16, cy + 4, 3.5, 0.1 * kPi, 0.8 * kPi);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The spinning animal the player frees: a chick caught in a glass ball with a golden rim, so
// the board shows the chick its target names.
void spinCentre(cairo_t* cr) {
    const double cx = kBallX, cy = kBallY;
    ballShadow(cr, cx, cy, kBallRadius);
    radialGlow(cr, cx, cy, kBallRadius, hex(0xfff1b8), 0.9);
    spinChick(cr, cx, cy + 3, 54);
    // The glass goes over the chick so that the chick appears inside the ball.
    glassShell(cr, kBubbleWidth, kBubbleHeight, {{cx, cy}}, kBallRadius, hex(0xffe08a), 0.12);
    circlePath(cr, cx, cy, kBallRadius - 1.5);
    setSource(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void hammerItem(cairo_t* cr) {
    radialGlow(cr, kBallX, kBallY, 38, hex(0xffe38a), 0.5);
    cairo_save(cr);
    cairo_translate(cr, kBallX, kBallY);
    // From here to the restore the hammer is drawn upright in axes turned about 40° anticlockwise.
    // The handle starts at −6 and the head, drawn later, ends at −4, so the joint is covered.
    cairo_rotate(cr, -0.7);
    // Handle.
    roundedRectPath(cr, -5, -6, 10, 40, 5);
    cairo_pattern_t* wood = cairo_pattern_create_linear(-5, 0, 5, 0);
    addStop(wood, 0.0, hex(0xe6a15c));
    addStop(wood, 1.0, hex(0x9a5a26));
    gradientStrokeFill(cr, wood, palette::kInk, 2);
    // Head: a big friendly mallet.
    roundedRectPath(cr, -24, -28, 48, 24, 8);
    cairo_pattern_t* head = cairo_pattern_create_linear(0, -28, 0, -4);
    addStop(head, 0.0, hex(0xff8a7a));
    addStop(head, 1.0, hex(0xd8302a));
    gradientStrokeFill(cr, head, palette::kInk, 2.2);
    for (int side = -1; side <= 1; side += 2) {
        // A rectangle is placed by its left edge, so the right cap subtracts its own width: the
        // caps span −24 … −18 and 18 … 24, flush with the head's ends.
        roundedRectPath(cr, side * 24 - (side > 0 ? 6 : 0), -30, 6, 28, 3);
        strokeFill(cr, palette::kGold, palette::kInk, 2);
    }
    roundedRectPath(cr, -16, -25, 32, 7, 3.5);
    setSource(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void aimingLineItem(cairo_t* cr) {
    // Dots growing along a line from the lower right towards an arrow head at the upper left.
    const double x0 = 70, y0 = 66, x1 = 14, y1 = 16;
    for (int i = 0; i < 5; ++i) {
        // Dividing by 5 stops the dots at t = 0.8, about (25, 26), which leaves the rest of the
        // line for the arrow head.
        const double t = i / 5.0;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        shinyBall(cr, x, y, 5.5 + i * 0.6, palette::kBubbleColours[static_cast<std::size_t>(i)], 0.8);
    }
    cairo_save(cr);
    cairo_translate(cr, 10, 12);
    // The arrow below is drawn pointing up, while atan2 measures from the x axis, so a quarter
    // turn is added: about −138° + 90° = −48°, which leans it to the upper left along the dots.
    cairo_rotate(cr, atan2(y1 - y0, x1 - x0) + kPi / 2);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 11, 14);
    cairo_line_to(cr, 0, 9);
    cairo_line_to(cr, -11, 14);
    cairo_close_path(cr);
    strokeFill(cr, palette::kGold, palette::kInk, 2.2);
    cairo_restore(cr);
    sparkle(cr, 52, 20, 14, palette::kWhite);
    sparkle(cr, 22, 56, 9, palette::kWhite, 0.8);
}

void spiderOnThread(cairo_t* cr) {
    // The spider is placed from the bottom edge, so a taller picture gives a longer thread and
    // leaves the body unchanged.
    const double cx = kSpiderWidth / 2.0, cy = kSpiderHeight - 34.0;
    // Silk thread up to the top of the picture.
    cairo_move_to(cr, cx, 0);
    // The thread ends inside the head, whose top is at cy − 29 and which is painted later over the
    // loose end.
    cairo_line_to(cr, cx, cy - 20);
    setSource(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Legs, four a side, bent like knees.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            const double y = cy - 10 + i * 7;
            // Legs start 12 from the middle, inside the body's radius of 20, so the body hides
            // their roots. The offsets with `i` spread them: the first knee is 10 above its root,
            // the last just 1.
            cairo_move_to(cr, cx + side * 12, y);
            cairo_line_to(cr, cx + side * 27, y - 10 + i * 3);
            cairo_line_to(cr, cx + side * 36, y + 4 + i * 4);
        }
    }
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Body and head.
    glossyBall(cr, cx, cy + 2, 20, hex(0x6a3fb8));
    glossyBall(cr, cx, cy - 16, 13, hex(0x7d52cc));
    // Big eyes and a smile.
    for (int side = -1; side <= 1; side += 2) {
        circlePath(cr, cx + side * 6, cy - 17, 5.5);
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
        circlePath(cr, cx + side * 6 + 1, cy - 16, 3);
        setSource(cr, palette::kInk);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy - 11, 4, 0.15 * kPi, 0.85 * kPi);
    setSource(cr, palette::kWhite);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // A heart on its back.
    heartPath(cr, cx, cy + 6, 14);
    setSource(cr, hex(0xff7ab6));
    cairo_fill(cr);
    ballShine(cr, cx, cy + 2, 20, 0.6);
}

void topFramePiece(cairo_t* cr) {
    // A striped candy beam with round bolts; the seven pieces read as one frame with joints.
    const double x = 2, y = 6, w = kTopFrameWidth - 4, h = 26;
    softShadow(
        cr, kTopFrameWidth, kTopFrameHeight,
        [&](cairo_t* c) {
            roundedRectPath(c, x, y, w, h, h / 2);
            cairo_fill(c);
        },
        0, 4, 2, palette::kInk, 0.4);
    roundedRectPath(cr, x, y, w, h, h / 2);
    setSource(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = -2; i < 9; ++i) {
        const double sx = x + i * 16;
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + 8, y + h);
        cairo_line_to(cr, sx + 8 + h * 0.6, y);
        cairo_line_to(cr, sx + h * 0.6, y);
        cairo_close_path(cr);
    }
    setSource(cr, hex(0xff6f9c));
    cairo_fill(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(shade, 0.0, palette::kWhite, 0.5);
    addStop(shade, 0.45, palette::kWhite, 0.0);
    addStop(shade, 1.0, palette::kInk, 0.25);
    cairo_set_source(cr, shade);
    // The paint fills the whole clip area, so the shading must be done before the restore or it
    // would spill beyond the beam.
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double bx : {x + 12, x + w - 12}) {
        circlePath(cr, bx, y + h / 2, 5);
        strokeFill(cr, palette::kGold, palette::kInk, 1.8);
    }
}

// One cell sits over two, with centres worked out from the cell radius and the row pitch so that
// neighbours touch. The picture size is a fixed number, so a change of kCellRadius needs new sizes
// here and in the two shapes below.
void triangleCage(cairo_t* cr) {
    const double r = kCellRadius, top = r;
    glassShell(cr, 146, 136, {{2 * r, top}, {r, top + kPitch}, {3 * r, top + kPitch}}, r, hex(0xffd6f0),
               0.14);
}

void rhombusCage(cairo_t* cr) {
    const double r = kCellRadius, cx = 73, cy = 100;
    // One cell above, two side by side and one below, all around the picture's middle (73, 100);
    // the glass shell spans the four.
    glassShell(cr, 146, 200, {{cx, cy - kPitch}, {cx - r, cy}, {cx + r, cy}, {cx, cy + kPitch}}, r,
               hex(0xd6f5ff), 0.14);
}

void hexagonNest(cairo_t* cr) {
    const double r = kCellRadius, cx = 109.5, cy = 100;
    // The middle row has three cells, and the loop adds two above (side −1) and two below (side
    // 1), shifted by one radius: seven cells in all.
    std::vector<Point> cells = {{cx, cy}, {cx - 2 * r, cy}, {cx + 2 * r, cy}};
    for (int side = -1; side <= 1; side += 2) {
        cells.push_back({cx - r, cy + side * kPitch});
        cells.push_back({cx + r, cy + side * kPitch});
    }
    // A leafy cushion under the big monster: a soft green glass with a darker heart.
    glassShell(cr, 219, 200, cells, r, hex(0x8fe07a), 0.55);
    radialGlow(cr, cx, cy + 6, 70, hex(0x3f9a2e), 0.35);
}

}  // namespace assetgen::art
