#include "tools/animgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace animgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, palette::kWhite, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, palette::kInk, t);
}

void setSource(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double angle = rotationDeg * kPi / 180 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void fillInked(cairo_t* cr, Rgb fill, double outline) {
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    setSource(cr, palette::kInk);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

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
        cairo_new_path(cr);
    }
}

void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    cairo_save(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb hi = lighter(base, 0.45), lo = darker(base, 0.35);
    cairo_pattern_add_color_stop_rgb(body, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(body, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(body, 1.0, lo.r, lo.g, lo.b);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setSource(cr, darker(base, 0.55), 0.9);
    cairo_set_line_width(cr, std::max(1.5, r * 0.06));
    cairo_stroke(cr);
    // Bounce light along the lower edge.
    cairo_pattern_t* bounce =
        cairo_pattern_create_radial(cx + r * 0.15, cy + r * 0.95, 0, cx + r * 0.15, cy + r * 0.95, r * 0.75);
    const Rgb glow = lighter(base, 0.6);
    cairo_pattern_add_color_stop_rgba(bounce, 0.0, glow.r, glow.g, glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(bounce, 1.0, glow.r, glow.g, glow.b, 0.0);
    cairo_arc(cr, cx, cy, r * 0.94, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_set_source(cr, bounce);
    cairo_paint(cr);
    cairo_pattern_destroy(bounce);
    cairo_restore(cr);
}

void ballShine(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.22, cy - r * 0.38);
    cairo_rotate(cr, -0.55);
    cairo_scale(cr, r * 0.62, r * 0.36);
    cairo_pattern_t* crescent = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgba(crescent, 0.0, 1, 1, 1, 0.85 * alpha);
    cairo_pattern_add_color_stop_rgba(crescent, 1.0, 1, 1, 1, 0.0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, crescent);
    cairo_fill(cr);
    cairo_pattern_destroy(crescent);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.48, cy - r * 0.42, r * 0.11, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95 * alpha);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.5, cy + r * 0.52, r * 0.07, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5 * alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, c.r, c.g, c.b, 0.0);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    radialGlow(cr, cx, cy, r * 0.7, c, alpha * 0.6);
    cairo_save(cr);
    cairo_new_path(cr);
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
