/*
 * Paints onto a cairo context with the shared colours and inks. The two fill helpers consume the
 * path the caller has just built, while the twinkle builds its own, so shapes can be drawn one
 * after another without leftovers.
 */
#include "tools/animgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace animgen {

void fillInked(cairo_t* cr, Rgb fill, double outline) {
    assetgen::strokeFill(cr, fill, palette::kInk, outline);
}

// The top and bottom are y positions of the shape, not offsets. For 3 and 47 the plain base colour
// falls at y 22.8, and beyond the two ends the end colours continue.
void fillShaded(cairo_t* cr, Rgb base, double top, double bottom, double outline) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = lighter(base, 0.35), lo = darker(base, 0.25);
    cairo_pattern_add_color_stop_rgb(shade, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    if (outline > 0) {
        setSource(cr, palette::kInk);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Stroking clears the path in the other branch; without an outline it must be dropped
        // here, or it would join the next shape.
        cairo_new_path(cr);
    }
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    radialGlow(cr, cx, cy, r * 0.7, c, alpha * 0.6);
    cairo_save(cr);
    cairo_new_path(cr);
    // The curves bend in to this small distance from the centre, 1.8 px for a radius of 10, which
    // makes the points thin.
    const double w = r * 0.18;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - r);
    cairo_close_path(cr);
    setSource(cr, lighter(c, 0.6), alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace animgen
