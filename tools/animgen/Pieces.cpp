/*
 * Registers small named pictures with a rig, each sized from its radius and drawn about its own
 * centre, so that bones can scale and turn them in place. The painters copy their arguments. The
 * bolt path and the polar helpers stand apart: the first only builds a path for the caller to
 * paint, the others place bones.
 */
#include "tools/animgen/Pieces.h"

#include <cmath>

namespace animgen {
namespace {}

void addGlow(Rig& rig, const std::string& name, int r, Rgb colour, double alpha) {
    rig.picture(name, 2 * r, 2 * r,
                [r, colour, alpha](cairo_t* cr) { radialGlow(cr, r, r, r, colour, alpha); });
}

void addRing(Rig& rig, const std::string& name, int r, double width, Rgb colour) {
    // The stroke reaches half its width beyond r. For radius 90 and width 12 the picture is 196 px
    // and the ring ends 96 px from the centre, 2 px inside the edge.
    const int size = 2 * r + static_cast<int>(std::ceil(width)) + 4;
    rig.picture(name, size, size, [size, r, width, colour](cairo_t* cr) {
        const double c = size / 2.0;
        cairo_set_line_width(cr, width);
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        setSource(cr, colour, 0.75);
        cairo_stroke(cr);
        cairo_set_line_width(cr, width * 0.4);
        // The first stroke cleared the path, so the circle is built again for the bright core.
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        setSource(cr, lighter(colour, 0.7), 0.95);
        cairo_stroke(cr);
    });
}

void addTwinkle(Rig& rig, const std::string& name, int r, Rgb colour) {
    rig.picture(name, 2 * r, 2 * r, [r, colour](cairo_t* cr) { twinkle(cr, r, r, r, colour); });
}

void addBubble(Rig& rig, const std::string& name, double r, Rgb colour) {
    // Rounded up to whole pixels with at least 2 px to spare on each side: radius 28 gives 60.
    const int size = static_cast<int>(std::ceil(2 * r + 4));
    rig.picture(name, size, size,
                [size, r, colour](cairo_t* cr) { shinyBall(cr, size / 2.0, size / 2.0, r, colour); });
}

void addStar(Rig& rig, const std::string& name, int r, Rgb colour) {
    const int size = 2 * r + 6;
    rig.picture(name, size, size, [size, r, colour](cairo_t* cr) {
        const double c = size / 2.0;
        starPath(cr, c, c + r * 0.08, r, r * 0.5);
        fillShaded(cr, colour, c - r, c + r, 2.5);
        starPath(cr, c - r * 0.12, c - r * 0.1, r * 0.35, r * 0.16);
        setSource(cr, palette::kWhite, 0.55);
        cairo_fill(cr);
    });
}

void boltPath(cairo_t* cr, double cx, double cy, double height) {
    // All corners are in tenths of the height, so the bolt keeps its shape at any size and spans
    // cy - 5u to cy + 5u.
    const double u = height / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + 1.2 * u, cy - 5 * u);
    cairo_line_to(cr, cx - 2.6 * u, cy + 0.6 * u);
    cairo_line_to(cr, cx - 0.2 * u, cy + 0.6 * u);
    cairo_line_to(cr, cx - 1.4 * u, cy + 5 * u);
    cairo_line_to(cr, cx + 2.8 * u, cy - 1.2 * u);
    cairo_line_to(cr, cx + 0.3 * u, cy - 1.2 * u);
    cairo_line_to(cr, cx + 1.8 * u, cy - 5 * u);
    cairo_close_path(cr);
}

float polarX(float radius, float degrees) {
    return radius * static_cast<float>(std::cos(degrees * kPi / 180));
}
float polarY(float radius, float degrees) {
    return radius * static_cast<float>(std::sin(degrees * kPi / 180));
}

}  // namespace animgen
