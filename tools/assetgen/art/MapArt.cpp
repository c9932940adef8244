#include "tools/assetgen/art/MapArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/art/Shapes.h"

namespace assetgen::art {
namespace {

Rgb modeColour(int mode) {
    switch (mode) {
        case 1:
            return hex(0x22c3a6);
        case 2:
            return hex(0x3f8cff);
        case 3:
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
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
    }
    setSource(cr, hex(0x24601a));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
}

}  // namespace

void levelButton(cairo_t* cr, int mode, bool open) {
    const double cx = 56, cy = 50, r = 44;
    const Rgb base = open ? modeColour(mode) : hex(0x9aa3b5);
    if (mode == 4) {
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
    if (mode == 3) {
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
            cairo_arc(cr, cx, cy, r * 0.78, i * 2 * kPi / 3, i * 2 * kPi / 3 + 0.7);
            setSource(cr, palette::kWhite, 0.55);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        ballShine(cr, cx, cy, r - 4, 0.7);
    } else {
        glossyBall(cr, cx, cy, r, base);
        if (mode == 4) {
            // A web pattern on the bubble.
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
            }
            cairo_new_sub_path(cr);
            polygonPath(cr, cx, cy, r * 0.55, 6, 0);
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

void cloud(cairo_t* cr, int w, int h) {
    const double puffs[][3] = {
        {0.25, 0.62, 0.22}, {0.45, 0.45, 0.28}, {0.68, 0.5, 0.24}, {0.82, 0.66, 0.17}, {0.5, 0.7, 0.22}};
    auto shape = [&](cairo_t* c) {
        for (const auto& p : puffs) {
            cairo_new_sub_path(c);
            cairo_arc(c, p[0] * w, p[1] * h, p[2] * h * 1.4, 0, 2 * kPi);
        }
        cairo_fill(c);
    };
    softShadow(cr, w, h, shape, 0, 6, 6, hex(0x6aa0d8), 0.45);
    Canvas layer(w, h);
    setSource(layer.cr(), palette::kWhite, 1.0);
    shape(layer.cr());
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(shade, 0.0, palette::kWhite, 0.0);
    addStop(shade, 1.0, hex(0xcfe3ff), 0.9);
    cairo_set_operator(layer.cr(), CAIRO_OPERATOR_ATOP);
    cairo_set_source(layer.cr(), shade);
    cairo_paint(layer.cr());
    cairo_pattern_destroy(shade);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.95);
}

void pathStone(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 14, 10);
    cairo_scale(cr, 12, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    strokeFill(cr, hex(0xfff1c9), hex(0xb08a5a), 2);
}

void mapTree(cairo_t* cr) {
    roundedRectPath(cr, 38, 70, 14, 46, 5);
    strokeFill(cr, palette::kWood, hex(0x5a3214), 2.5);
    const double puffs[][3] = {{45, 44, 30}, {26, 56, 20}, {64, 56, 20}, {45, 26, 20}};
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
        sparkle(cr, spots[i][0], spots[i][1], 10, flowers[i % 3]);
    }
}

}  // namespace assetgen::art
