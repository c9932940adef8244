/*
 * Builds shapes for other pictures to use: a glass shell round a group of circles, a twinkle, and
 * a set of symbols. glassShell and sparkle paint at once, while colourSymbolPath only adds to the
 * current path and leaves filling or stroking to the caller. glassShell composes its parts on
 * separate canvases, because it cuts shapes out by erasing, which must not touch what the target
 * already holds.
 */
#include "tools/assetgen/art/Shapes.h"

#include <cmath>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"

namespace assetgen::art {
namespace {

// Adds the circles to the path without painting. The new sub-path keeps cairo from joining one
// circle to the next with a line, and under the winding rule overlapping circles fill as one
// union.
void circles(cairo_t* cr, const std::vector<Point>& centres, double r) {
    for (const Point& c : centres) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    }
}
}  // namespace

void glassShell(cairo_t* cr, int width, int height, const std::vector<Point>& centres, double r, Rgb tint,
                double fillAlpha) {
    // The rim is 8% of the radius but at least 2.5: a radius of 50 gives 4, and 20 gives 2.5.
    const double rim = std::max(2.5, r * 0.08);
    Canvas layer(width, height);
    cairo_t* lc = layer.cr();
    cairo_set_fill_rule(lc, CAIRO_FILL_RULE_WINDING);
    // Inside: tinted glass, clearer in the middle.
    circles(lc, centres, r);
    setSource(lc, lighter(tint, 0.5), fillAlpha);
    cairo_fill(lc);
    // Rim: the union's outline, made by cutting the shrunken union out of the full one.
    Canvas ring(width, height);
    cairo_t* rc = ring.cr();
    cairo_set_fill_rule(rc, CAIRO_FILL_RULE_WINDING);
    circles(rc, centres, r);
    setSource(rc, lighter(tint, 0.75), 0.95);
    cairo_fill(rc);
    // This operator erases by the source's alpha, so the white only needs to be opaque; its colour
    // doesn't show. With radius 50 and centres 80 apart, the shrunken circles of 46 still overlap,
    // so no rim line crosses the join.
    cairo_set_operator(rc, CAIRO_OPERATOR_DEST_OUT);
    circles(rc, centres, r - rim);
    setSource(rc, palette::kWhite, 1.0);
    cairo_fill(rc);
    // An inner soft edge just inside the rim, so the glass has thickness.
    Canvas edge(width, height);
    cairo_t* ec = edge.cr();
    circles(ec, centres, r - rim);
    setSource(ec, lighter(tint, 0.6), 0.5);
    cairo_fill(ec);
    cairo_set_operator(ec, CAIRO_OPERATOR_DEST_OUT);
    circles(ec, centres, r - rim * 2.6);
    setSource(ec, palette::kWhite, 1.0);
    cairo_fill(ec);
    blurSurface(edge.surface(), 2);

    // The blurred edge goes under the crisp rim, which hides the blur that spills outwards. The
    // highlights come last, over both.
    cairo_set_source_surface(lc, edge.surface(), 0, 0);
    cairo_paint(lc);
    cairo_set_source_surface(lc, ring.surface(), 0, 0);
    cairo_paint(lc);
    for (const Point& c : centres) {
        ballShine(lc, c.x, c.y, r * 0.92, 0.9);
    }
    // The layer is laid at the origin of the target's current coordinates, and circle parts beyond
    // width × height are cut off.
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb c, double alpha) {
    // The size is measured from tip to tip. Both control points of each curve lie close to the
    // centre, at 0.12 of the half size, which pulls the sides in and leaves four thin points.
    // Saving the context doesn't set aside its path, so the path must be empty on entry.
    const double s = size / 2;
    cairo_save(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.12, cx + s * 0.12, cy - s * 0.12, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.12, cy + s * 0.12, cx + s * 0.12, cy + s * 0.12, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.12, cx - s * 0.12, cy + s * 0.12, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.12, cx - s * 0.12, cy - s * 0.12, cx, cy - s);
    cairo_close_path(cr);
    setSource(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void colourSymbolPath(cairo_t* cr, int index, double cx, double cy, double size) {
    const double s = size / 2;
    switch (index) {
        case 0:  // heart
            heartPath(cr, cx, cy + s * 0.05, size * 1.05);
            break;
        case 1:  // star
            softStarPath(cr, cx, cy + s * 0.08, s * 1.1, s * 0.5);
            break;
        case 2: {  // clover: three round leaves and a stem
            // The leaves point up, lower right and lower left and overlap one another. They and
            // the stem run the same way round, so the winding rule fills them as one shape; the
            // even-odd rule would leave holes.
            const double lr = s * 0.42;
            for (int i = 0; i < 3; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 3;
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + std::cos(a) * s * 0.45, cy - s * 0.08 + std::sin(a) * s * 0.45, lr, 0,
                          2 * kPi);
            }
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx - s * 0.1, cy);
            cairo_curve_to(cr, cx, cy + s * 0.5, cx + s * 0.2, cy + s * 0.8, cx + s * 0.45, cy + s * 0.95);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 1.02);
            cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.85, cx - s * 0.15, cy + s * 0.5, cx - s * 0.25, cy);
            cairo_close_path(cr);
            break;
        }
        case 3:  // drop
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx, cy - s * 1.05);
            cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.45, cx + s * 0.8, cy - s * 0.05, cx + s * 0.8,
                           cy + s * 0.38);
            cairo_arc(cr, cx, cy + s * 0.38, s * 0.8, 0, kPi);
            cairo_curve_to(cr, cx - s * 0.8, cy - s * 0.05, cx - s * 0.35, cy - s * 0.45, cx, cy - s * 1.05);
            cairo_close_path(cr);
            break;
        case 4: {  // crescent moon
            cairo_new_sub_path(cr);
            // The outer arc goes round the left side, and the inner one returns along a smaller
            // circle shifted to the right and up, which leaves the crescent.
            cairo_arc(cr, cx, cy, s, kPi * 0.3, kPi * 1.7);
            cairo_arc_negative(cr, cx + s * 0.42, cy - s * 0.18, s * 0.78, kPi * 1.62, kPi * 0.45);
            cairo_close_path(cr);
            break;
        }
        // Index 5 lands here, and so does any value outside the range.
        default:  // diamond
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx, cy - s);
            cairo_line_to(cr, cx + s * 0.82, cy - s * 0.1);
            cairo_line_to(cr, cx, cy + s);
            cairo_line_to(cr, cx - s * 0.82, cy - s * 0.1);
            cairo_close_path(cr);
            break;
    }
}

}  // namespace assetgen::art
