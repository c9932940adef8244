/*
 * Paints the reward pictures straight into the caller's cairo context, back to front, so later
 * shapes cover earlier ones. The prize picture, the day card and the tick badge derive their
 * layout from the size they are given, while the wheel, its pointer and the pea pile use fixed
 * pixel coordinates. Prize icons made for a bubble-sized picture are rescaled around the ball's
 * centre, and a collected day card reuses the tick badge.
 */
#include "tools/assetgen/art/RewardArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/BubbleArt.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/UiArt.h"

namespace assetgen::art {
namespace {

// Draws one of the bubble-sized item pictures scaled to `size`, centred on (cx, cy).
void itemAt(cairo_t* cr, void (*paint)(cairo_t*), double cx, double cy, double size) {
    // The ball's centre (kBallX, kBallY), not the picture's corner, lands on (cx, cy): scaling
    // moves it to kBallX * k, which the translation has already taken off.
    const double k = size / kBubbleWidth;
    cairo_save(cr);
    cairo_translate(cr, cx - kBallX * k, cy - kBallY * k);
    cairo_scale(cr, k, k);
    paint(cr);
    cairo_restore(cr);
}

}  // namespace

// Measures are fractions of size: at 100 an item is scaled to 62 around (50, 42) and the count
// sits at y 80. The count comes last so the icon can't cover it. A Prize without a case here would
// get only the glow and its count.
void prizePicture(cairo_t* cr, int size, Prize prize, const std::string& count) {
    const double c = size / 2.0, icon = size * 0.62;
    radialGlow(cr, c, c * 0.85, size * 0.45, hex(0xfff3b0), 0.7);
    switch (prize) {
        case Prize::Peas:
            peaIcon(cr, c - size * 0.08, c * 0.82, icon * 0.8);
            peaIcon(cr, c + size * 0.14, c * 0.92, icon * 0.6);
            break;
        case Prize::Hammer:
            itemAt(cr, hammerItem, c, c * 0.84, icon);
            break;
        case Prize::Paint:
            itemAt(cr, paintPen, c, c * 0.84, icon);
            break;
        case Prize::Aiming:
            itemAt(cr, aimingLineItem, c, c * 0.84, icon);
            break;
        case Prize::Bomb:
            itemAt(cr, bombItem, c, c * 0.84, icon);
            break;
    }
    drawLabel(cr, count, c, size * 0.8, titleText(size * 0.26), size * 0.9);
}

void luckyWheel(cairo_t* cr) {
    const double c = 280, r = 262;
    softShadow(
        cr, 560, 560,
        [&](cairo_t* x) {
            cairo_arc(x, c, c, r, 0, 2 * kPi);
            cairo_fill(x);
        },
        0, 6, 5, palette::kInk, 0.5);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    strokeFill(cr, palette::kWood, palette::kInk, 5);
    cairo_arc(cr, c, c, r - 14, 0, 2 * kPi);
    strokeFill(cr, hex(0xffd49a), hex(0x5a3214), 3);
    // Eight segments, segment 1 centred straight up, going clockwise.
    const Rgb colours[] = {hex(0xffe066), hex(0x8fd3ff), hex(0xffa8c5), hex(0xa6e88f)};
    for (int i = 0; i < 8; ++i) {
        // Angles grow clockwise because y points down. For i = 0 the segment runs from -112.5° to
        // -67.5°, so its middle is -90°, straight up.
        const double a0 = -kPi / 2 - kPi / 8 + i * kPi / 4;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r - 24, a0, a0 + kPi / 4);
        cairo_close_path(cr);
        strokeFill(cr, colours[i % 4], hex(0xb06a2a), 3);
    }
    // Lamps round the rim.
    for (int i = 0; i < 16; ++i) {
        // Lamps stand 22.5° apart, so even ones (gold) fall on the segments' middles and odd ones
        // (white) on their borders. Radius 255 is halfway between the rim's edges at 262 and 248.
        const double a = i * kPi / 8;
        cairo_arc(cr, c + std::cos(a) * (r - 7), c + std::sin(a) * (r - 7), 6, 0, 2 * kPi);
        strokeFill(cr, i % 2 ? palette::kWhite : palette::kGold, hex(0x5a3214), 1.5);
    }
    // The hub goes on last to cover the point where the eight segment tips meet.
    cairo_arc(cr, c, c, 36, 0, 2 * kPi);
    strokeFill(cr, palette::kGold, palette::kInk, 4);
}

void wheelPointer(cairo_t* cr) {
    cairo_move_to(cr, 45, 116);
    cairo_curve_to(cr, 30, 80, 8, 60, 8, 40);
    // From π to 2π the arc passes over the top, from (8, 40) to (82, 40), joining the two curves
    // that rise from the tip at (45, 116).
    cairo_arc(cr, 45, 40, 37, kPi, 2 * kPi);
    cairo_curve_to(cr, 82, 60, 60, 80, 45, 116);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 116);
    addStop(g, 0.0, hex(0xff7a6e));
    addStop(g, 1.0, hex(0xc8281f));
    gradientStrokeFill(cr, g, palette::kInk, 4);
    cairo_arc(cr, 45, 40, 14, 0, 2 * kPi);
    strokeFill(cr, palette::kGold, palette::kInk, 3);
}

void peaPile(cairo_t* cr, int pack) {
    // More peas for bigger packs, heaped as a triangle (a full base, each row one shorter) and
    // centred in the 110 × 90 picture, so every pile sits in the middle of its row.
    const int counts[] = {3, 5, 7, 9, 12};
    // Packs outside 1 … 5 are clamped: 0 gives 3 peas and 9 gives 12.
    const int n = counts[std::min(4, std::max(0, pack - 1))];
    int base = 1;
    // Finds the smallest base whose full triangle holds n peas: 12 needs 5, since 4 rows from a
    // base of 4 hold only 10.
    while (base * (base + 1) / 2 < n)
        ++base;
    // Five peas of radius 12 with their rings would be about 119 wide, too much for the 110
    // picture; radius 10 makes it 100.
    const double r = base >= 5 ? 10 : 12;
    int rows = 0;
    // Counts the rows really used, as the triangle may stay without its top: 12 peas fill 5 + 4 +
    // 3, so rows is 3 and the row centres run from y 60 up to 30, around 45.
    for (int left = n; left > 0; ++rows)
        left -= base - rows;
    const double pitch = r * 1.5;
    const double bottom = 45 + (rows - 1) * pitch / 2;
    int placed = 0;
    for (int row = 0; placed < n; ++row) {
        const int inRow = base - row;
        for (int i = 0; i < inRow && placed < n; ++i, ++placed) {
            const double x = 55 + (i - (inRow - 1) / 2.0) * r * 1.9;
            const double y = bottom - row * pitch;
            cairo_arc(cr, x, y, r + 2, 0, 2 * kPi);
            setSource(cr, palette::kInk);
            cairo_fill(cr);
            shinyBall(cr, x, y, r, palette::kPea, 0.8);
        }
    }
    if (pack >= 4) {
        sparkle(cr, 92, 18, 16, palette::kWhite);
        sparkle(cr, 16, 28, 11, palette::kWhite);
    }
}

void dayCard(cairo_t* cr, int w, int h, bool collected, bool bigDay) {
    const Rgb face = bigDay ? hex(0xffd34d) : hex(0x8fd3ff);
    candyPanel(cr, 3, 3, w - 6, h - 6, 20, collected ? mix(face, hex(0xc9ced8), 0.6) : face, palette::kInk,
               4);
    // The tick sits in the upper corner, clear of the day's label at the foot of the card.
    if (collected)
        tickBadge(cr, w - 30.0, 30.0, 22);
}

void tickBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    strokeFill(cr, palette::kGreen, palette::kInk, r / 8);
    // The tick is laid out for a radius of 24 and scaled with the badge, line width included, so
    // it keeps its proportions at every radius.
    const double k = r / 24;
    cairo_move_to(cr, cx - 11 * k, cy);
    cairo_line_to(cr, cx - 3 * k, cy + 9 * k);
    cairo_line_to(cr, cx + 12 * k, cy - 9 * k);
    setSource(cr, palette::kWhite);
    cairo_set_line_width(cr, 6 * k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace assetgen::art
