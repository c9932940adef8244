/*
 * Paints whole scenes into the caller's cairo context at fixed pixel sizes, back to front: sky or
 * ground first, then lights, clouds and hills, then details on top. The helpers for gradients,
 * hills, light bubbles, clouds and flowers are shared by several scenes. Scattered details draw
 * their numbers from a Scatter seeded inside each scene and passed on by reference, so adding or
 * removing one draw shifts everything scattered after it from the same source.
 */
#include "tools/assetgen/art/SceneryArt.h"

#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/art/CatArt.h"
#include "tools/assetgen/art/MapArt.h"
#include "tools/assetgen/art/Scatter.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/TitleArt.h"
#include "utility/CatTable.h"

namespace assetgen::art {
namespace {

// The colours of one level background: the sky's gradient, the two hill layers, and the sun or
// moon with its glow.
struct Mood {
    Rgb skyTop, skyBottom, hillFar, hillNear, sun;
};

// The order is tied to levelBackground, which tests index 1 for the low sun and index 2 for the
// small moon and stars, and takes the index modulo 3. Reordering or adding moods means changing
// those places too.
const Mood kMoods[] = {
    {hex(0x6cc3ff), hex(0xdff4ff), hex(0x9ee07a), hex(0x5cc24a), hex(0xfff3a0)},  // sunny meadow
    {hex(0xff9fc4), hex(0xffe3c4), hex(0xd9a0e8), hex(0xb77ed8), hex(0xffe08a)},  // candy sunset
    {hex(0x8f8cf0), hex(0xe6dcff), hex(0x8fb6f0), hex(0x6f8fe0), hex(0xffffff)},  // lilac evening
};

// The pattern may be destroyed right after painting because cairo_set_source holds its own
// reference; the other gradients here rely on the same.
void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0.0, top);
    addStop(g, 1.0, bottom);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A rolling hill line across the width whose crest sits near `y`.
void hill(cairo_t* cr, double w, double h, double y, double amplitude, double phase, Rgb c) {
    // The outline starts at the bottom left, follows the crest and closes along the bottom. The
    // two waves together stay within 1.3 amplitudes of y. The crest is sampled every 8 pixels, so
    // w should be a multiple of 8 (960 and 320 are) for it to reach the right edge.
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= static_cast<int>(w); x += 8) {
        cairo_line_to(cr, x,
                      y + std::sin(x / w * 2.6 * kPi + phase) * amplitude +
                          std::sin(x / w * 5.3 * kPi + phase * 2) * amplitude * 0.3);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - amplitude, 0, h);
    addStop(g, 0.0, lighter(c, 0.15));
    addStop(g, 1.0, darker(c, 0.2));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Takes four draws from rnd per circle. Only the centres are kept inside w × h, so circles can run
// over the edges. The fill keeps its path so that the rim strokes the same circle.
void bokeh(cairo_t* cr, Scatter& rnd, double w, double h, int count, Rgb tint) {
    for (int i = 0; i < count; ++i) {
        const double x = rnd.between(0, w), y = rnd.between(0, h), r = rnd.between(8, 40);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        setSource(cr, lighter(tint, 0.6), rnd.between(0.12, 0.3));
        cairo_fill_preserve(cr);
        setSource(cr, palette::kWhite, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Places a cloud with its upper left corner at (x, y), half as high as it is wide. It is painted
// on a layer of its own first, so the 0.9 fades the finished cloud as a whole rather than each
// shape in it.
void drawCloud(cairo_t* cr, double x, double y, double w) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const int h = static_cast<int>(w / 2);
    Canvas layer(static_cast<int>(w), h);
    cloud(layer.cr(), static_cast<int>(w), h);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.9);
    cairo_restore(cr);
}

// The ranges bound the flowers' centres; petals reach 1.7 r further, up to about 12 pixels. Each
// flower takes four draws from rnd.
void flowers(cairo_t* cr, Scatter& rnd, double x0, double x1, double y0, double y1, int count) {
    const Rgb colours[] = {hex(0xffffff), hex(0xffd93d), hex(0xff8fc0), hex(0xff7a5c), hex(0xb99cff)};
    for (int i = 0; i < count; ++i) {
        const double x = rnd.between(x0, x1), y = rnd.between(y0, y1), r = rnd.between(3, 7);
        // The draw stays below 5, so the cast gives 0 … 4, the valid indices. The upper bound has
        // to follow the number of colours.
        const Rgb c = colours[static_cast<int>(rnd.between(0, 5))];
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.7, 0, 2 * kPi);
            setSource(cr, c, 0.95);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, r * 0.5, 0, 2 * kPi);
        setSource(cr, hex(0xffb000));
        cairo_fill(cr);
    }
}

}  // namespace

void levelBackground(cairo_t* cr, int index) {
    const double w = 960, h = 1280;
    const Mood& m = kMoods[index % 3];
    // Each index gets its own seed (81, 1058, 2035), so bubbles and flowers lie differently in
    // each background.
    Scatter rnd(0x51u + static_cast<std::uint32_t>(index) * 977u);
    verticalGradient(cr, w, h, m.skyTop, m.skyBottom);
    // Sun or moon, softly glowing.
    const double sx = index == 1 ? 480 : 760, sy = index == 1 ? 560 : 200;
    // In the sunset the sun stands in the middle at y 560, otherwise at the upper right. Even
    // there, its disc of radius 80 ends well above the far hill, whose crest is never higher than
    // y 808.
    radialGlow(cr, sx, sy, 260, m.sun, 0.55);
    cairo_arc(cr, sx, sy, index == 2 ? 54 : 80, 0, 2 * kPi);
    setSource(cr, lighter(m.sun, 0.3), 0.9);
    cairo_fill(cr);
    if (index == 2) {
        // Stars are centred above y 700, clear of the hills. They use the same source as the
        // bubbles and flowers below, so changing their number moves those too in this background.
        for (int i = 0; i < 60; ++i) {
            sparkle(cr, rnd.between(0, w), rnd.between(0, 700), rnd.between(6, 16), palette::kWhite,
                    rnd.between(0.4, 0.9));
        }
    }
    drawCloud(cr, 40, 140, 300);
    drawCloud(cr, 560, 420, 260);
    drawCloud(cr, 160, 620, 220);
    // Bubbles come before the hills, which then hide the parts of the lower ones that fall behind
    // them.
    bokeh(cr, rnd, w, 900, 26, m.skyTop);
    // Hills in two layers, low on the screen behind the buckets.
    hill(cr, w, h, 860, 40, index * 1.3, m.hillFar);
    // The far crest stays between y 808 and 912 and the near one between 921 and 999, so the
    // layers never cross, whatever their phases.
    hill(cr, w, h, 960, 30, 2 + index, m.hillNear);
    flowers(cr, rnd, 0, w, 990, 1260, 70);
}

// Copies join only from top to bottom; nothing is repeated sideways.
void mapMeadow(cairo_t* cr) {
    const double w = 800, h = 1280;
    // Both ends have the same colour, as a real gradient would show a step where two copies meet.
    verticalGradient(cr, w, h, hex(0x8fdc6a), hex(0x8fdc6a));
    Scatter rnd(0x3141u);
    // Soft lighter patches and tufts, each drawn also one height above and below so the
    // picture joins seamlessly with its copies.
    for (int i = 0; i < 36; ++i) {
        const double x = rnd.between(0, w), y = rnd.between(0, h), rx = rnd.between(60, 160),
                     ry = rnd.between(30, 70), a = rnd.between(0.08, 0.2);
        // A patch at y 1250 with ry 60 loses its lower part at the bottom edge; its copy at y -30
        // paints that part at the top, where the next picture continues. One copy each way is
        // enough because patches are far smaller than the height.
        for (int k = -1; k <= 1; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x, y + k * h);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // Restoring keeps the path, which isn't part of the saved state, so the unit circle
            // remains an ellipse of rx × ry. The colour is set afterwards because restoring would
            // bring back the old source.
            cairo_restore(cr);
            setSource(cr, i % 3 ? hex(0xb9f08f) : hex(0x6cc644), a);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 160; ++i) {
        const double x = rnd.between(0, w), y = rnd.between(0, h);
        for (int k = -1; k <= 1; ++k) {
            // Three blades fan out from the foot: the middle one is 12 high, the outer ones 9 and
            // leaning 3 outwards. All three copies collect in one path and are stroked together
            // below.
            for (int b = -1; b <= 1; ++b) {
                cairo_move_to(cr, x + b * 4, y + k * h);
                cairo_line_to(cr, x + b * 7, y + k * h - 12 + std::abs(b) * 3);
            }
        }
        setSource(cr, hex(0x4fa83a), 0.6);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (int k = -1; k <= 1; ++k) {
        // The source must restart with the same seed in each pass, so that the three passes
        // scatter identical flowers one height apart. Created outside the loop, it would break the
        // seam.
        Scatter petals(0x2718u);
        cairo_save(cr);
        cairo_translate(cr, 0, k * h);
        flowers(cr, petals, 0, w, 0, h, 120);
        cairo_restore(cr);
    }
}

// The title logo is drawn 660 × 330; the cover shows it 260 wide, inside what a tall screen
// keeps of the cover.
constexpr double kCoverLogoScale = 260.0 / 660.0;

void loadingCover(cairo_t* cr) {
    const double w = 320, h = 480;
    verticalGradient(cr, w, h, hex(0x6cc3ff), hex(0xfff0f6));
    radialGlow(cr, 160, 170, 200, hex(0xfff3a0), 0.6);
    Scatter rnd(0x77u);
    bokeh(cr, rnd, w, h, 14, hex(0x9fd8ff));
    hill(cr, w, h, 400, 14, 0.6, hex(0x7ed35a));
    catFigure(cr, cat_table::kPinkCat, 160, 430, 150);
    // The title's own logo, bubbles and all, so the game opens on the name it shows next.
    cairo_save(cr);
    // Scaled, the logo is 260 × 130, so this centres it on x 160: it covers x 30 … 290 and y 60 …
    // 190.
    cairo_translate(cr, 160 - 660 * kCoverLogoScale / 2, 60);
    cairo_scale(cr, kCoverLogoScale, kCoverLogoScale);
    titleLogo(cr);
    cairo_restore(cr);
}

void moreLevelsSign(cairo_t* cr) {
    // The post goes first so the board, which ends at y 104, covers its top 14 pixels.
    roundedRectPath(cr, 140, 90, 20, 58, 5);
    setSource(cr, hex(0x8a5227));
    cairo_fill(cr);
    candyPanel(cr, 6, 8, 288, 96, 22, palette::kWood, hex(0x5a3214), 5);
    TextStyle style;
    style.size = 34;
    style.outline = hex(0x5a3214);
    style.outlineWidth = 4;
    style.weight = 3;
    style.dropOffset = 2;
    drawLabel(cr, "More levels soon!", 150, 56, style, 260);
}

// Paints the 120-wide strips on both sides (x 0 … 120 and 840 … 960) and leaves the middle of the
// field untouched, so what lies beneath shows through. The edges follow in a second loop, to lie
// over the bubble pattern.
void sideFrame(cairo_t* cr) {
    const double w = 960, h = 1280, field = 720, left = (w - field) / 2;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : left + field;
        cairo_rectangle(cr, x0, 0, left, h);
        // Each gradient starts at the field and runs outwards, so both sides mirror each other,
        // denser at the field and thinner at the screen's edge.
        cairo_pattern_t* g =
            cairo_pattern_create_linear(side == 0 ? left : left + field, 0, side == 0 ? 0 : w, 0);
        addStop(g, 0.0, palette::kWhite, 0.55);
        addStop(g, 1.0, palette::kWhite, 0.3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Rows of little bubbles as a pattern on the sides.
        for (int row = 0; row < 22; ++row) {
            for (int col = 0; col < 2; ++col) {
                // Odd rows shift by 30, half the spacing, which staggers the bubbles: 30 and 90 in
                // even rows, 60 and 120 in odd ones.
                const double x = x0 + 30 + col * 60 + (row % 2) * 30, y = 30 + row * 58;
                cairo_arc(cr, x, y, 12, 0, 2 * kPi);
                setSource(cr, palette::kWhite, 0.5);
                cairo_fill(cr);
            }
        }
    }
    // Bright edges along the field with a soft shade inside them.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? left : left + field;
        cairo_rectangle(cr, x - 3, 0, 6, h);
        setSource(cr, palette::kWhite, 0.95);
        cairo_fill(cr);
        // The shade lies just inside the 6-pixel edge and fades towards the field's middle: x 123
        // … 135 on the left, 837 down to 825 on the right.
        cairo_rectangle(cr, side == 0 ? x + 3 : x - 15, 0, 12, h);
        cairo_pattern_t* shade =
            cairo_pattern_create_linear(side == 0 ? x + 3 : x - 3, 0, side == 0 ? x + 15 : x - 15, 0);
        addStop(shade, 0.0, palette::kInk, 0.18);
        addStop(shade, 1.0, palette::kInk, 0.0);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
    }
}

void topBand(cairo_t* cr) {
    const double w = 800, h = 120;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h - 26);
    // Runs right to left, as the outline arrives from the upper right corner. Scallops are 50
    // wide; with both control points at y 116 the curve itself dips only to 110.5, which leaves
    // room for the outline within the 120 height.
    for (int i = 16; i >= 0; --i) {
        const double x = i * w / 16;
        cairo_curve_to(cr, x + w / 32, h - 26 + 22, x + w / 32, h - 26 + 22, x, h - 26);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0.0, hex(0x5a3fb8), 0.92);
    addStop(g, 1.0, hex(0x7a5cf0), 0.85);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setSource(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRectPath(cr, 20, 6, w - 40, 20, 10);
    setSource(cr, palette::kWhite, 0.15);
    cairo_fill(cr);
}

void bottomGround(cairo_t* cr) {
    const double w = 800, h = 130;
    cairo_move_to(cr, 0, 24);
    for (int x = 0; x <= 800; x += 10) {
        // Three full waves between y 16 and 28, ending at the same height on both sides. The
        // gradient below starts at 16, the highest crest.
        cairo_line_to(cr, x, 22 + std::sin(x / 800.0 * 6 * kPi) * 6);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 16, 0, h);
    addStop(g, 0.0, hex(0xe8b070));
    addStop(g, 0.3, palette::kWood);
    addStop(g, 1.0, hex(0x7a4a22));
    gradientStrokeFill(cr, g, hex(0x5a3214), 3);
    // Plank lines at y 50 … 120, gathered in one path and stroked once.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 0, 50 + i * 14);
        cairo_line_to(cr, w, 50 + i * 14);
    }
    setSource(cr, hex(0x5a3214), 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void grassEdge(cairo_t* cr) {
    const double w = 960, h = 70;
    Scatter rnd(0x9a55u);
    // A solid strip along the bottom closes the gaps between the blades' feet; the shortest blades
    // are just as tall as it.
    cairo_rectangle(cr, 0, h - 18, w, 18);
    setSource(cr, hex(0x3f9a2e));
    cairo_fill(cr);
    for (int i = 0; i < 220; ++i) {
        // Feet may start 10 pixels outside the picture, so the grass doesn't thin out at its
        // sides.
        const double x = rnd.between(-10, w + 10), tall = rnd.between(18, 52), lean = rnd.between(-10, 10);
        cairo_move_to(cr, x - 6, h);
        // The left side rises to the leaning tip and the right side returns to a foot 12 wide; the
        // 2-pixel shift between their control points keeps the blade from closing up in the
        // middle.
        cairo_curve_to(cr, x + lean * 0.5, h - tall * 0.6, x + lean * 0.5, h - tall * 0.6, x + lean,
                       h - tall);
        cairo_curve_to(cr, x + lean * 0.5 + 2, h - tall * 0.5, x + lean * 0.5 + 2, h - tall * 0.5, x + 6, h);
        cairo_close_path(cr);
        setSource(cr, i % 3 == 0 ? hex(0x8fdc6a) : (i % 3 == 1 ? hex(0x5cc24a) : hex(0x46ad3a)));
        cairo_fill(cr);
    }
    // With a source of its own, the flowers keep their places when the number of blades changes.
    Scatter petals(0x1234u);
    flowers(cr, petals, 0, w, h - 30, h - 10, 18);
}

}  // namespace assetgen::art
