/*
 * Supplies cairo drawing blocks: colour blends, shape paths, lit balls, glows, shadows, buttons
 * and outlined lettering. Path functions extend the current path without painting, so the caller
 * follows with a fill, stroke or clip that uses the path up. Painting functions lay their layers
 * from back to front, as later paint covers earlier paint. Lettering passes through useLabelFont,
 * which readies the face, and then paintText, which layers drop, outline and fill. The larger
 * drawings save the context's state first and restore it after.
 */
#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Font.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Picture.h"

namespace assetgen {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, hex(0xffffff), t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, palette::kInk, t);
}

void setSource(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Scales a unit circle, then restores the transform so that a later stroke keeps an even width;
// the path is not part of the saved state and survives. Neither radius may be 0, as cairo rejects
// a scale it cannot invert.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void strokeFill(cairo_t* cr, Rgb fill, Rgb line, double width) {
    setSource(cr, fill);
    // Filling first lets the inner half of the line lie on top of the fill.
    cairo_fill_preserve(cr);
    setSource(cr, line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void gradientStrokeFill(cairo_t* cr, cairo_pattern_t* fill, Rgb line, double width) {
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to its source, so the caller's is dropped here; the
    // caller must not use the pattern again.
    cairo_pattern_destroy(fill);
    setSource(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the radius so that neighbouring corners cannot overlap: a 100 by 40 box asked for 30
    // gets min(30, 50, 20) = 20 and ends in half circles.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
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

// Cuts the edges short on both sides of a corner and bridges the gap with a curve. The cut is a
// share of the edge: with edges 50 long it starts 8 from a tip but 5 from a valley, so tips come
// out rounder.
void softStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    // Tips and valleys joined by curves: each tip is rounded by a short arc of control points.
    cairo_new_sub_path(cr);
    const int n = points * 2;
    auto pointAt = [&](int i, double scale) {
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = ((i % 2 == 0) ? outer : inner) * scale;
        return std::pair<double, double>{cx + r * std::cos(angle), cy + r * std::sin(angle)};
    };
    for (int i = 0; i < n; ++i) {
        const auto [x0, y0] = pointAt(i, 1.0);
        // Adding n keeps the index from going negative: for corner 0 of a 5-point star, (0 + 10 -
        // 1) % 10 = 9, the last valley.
        const auto [xp, yp] = pointAt((i + n - 1) % n, 1.0);
        const auto [xn, yn] = pointAt((i + 1) % n, 1.0);
        const double k = (i % 2 == 0) ? 0.16 : 0.1;
        const double ax = x0 + (xp - x0) * k, ay = y0 + (yp - y0) * k;
        const double bx = x0 + (xn - x0) * k, by = y0 + (yn - y0) * k;
        if (i == 0) {
            cairo_move_to(cr, ax, ay);
        } else {
            cairo_line_to(cr, ax, ay);
        }
        cairo_curve_to(cr, x0, y0, x0, y0, bx, by);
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

void polygonPath(cairo_t* cr, double cx, double cy, double radius, int corners, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        const double angle = rotationDeg * kPi / 180 + i * 2 * kPi / corners;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    cairo_save(cr);
    // Body: lit from the top left, deepening towards the lower right.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    addStop(body, 0.0, lighter(base, 0.45));
    addStop(body, 0.55, base);
    addStop(body, 1.0, darker(base, 0.35));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Rim: a thin darker edge so the ball reads on any background.
    setSource(cr, darker(base, 0.55), 0.9);
    // The floor keeps small balls outlined: r = 10 would give 0.6 and gets 1.5, while r = 50 gives
    // 3. Half of this line falls outside r, so the ball comes out slightly larger than its radius.
    cairo_set_line_width(cr, std::max(1.5, r * 0.06));
    cairo_stroke(cr);
    // Bounce light along the lower edge.
    cairo_pattern_t* bounce =
        cairo_pattern_create_radial(cx + r * 0.15, cy + r * 0.95, 0, cx + r * 0.15, cy + r * 0.95, r * 0.75);
    addStop(bounce, 0.0, lighter(base, 0.6), 0.55);
    addStop(bounce, 1.0, lighter(base, 0.6), 0.0);
    cairo_arc(cr, cx, cy, r * 0.94, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_set_source(cr, bounce);
    cairo_paint(cr);
    cairo_pattern_destroy(bounce);
    cairo_restore(cr);
}

void ballShine(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    // A crescent of light hugging the upper-left rim.
    cairo_translate(cr, cx - r * 0.22, cy - r * 0.38);
    cairo_rotate(cr, -0.55);
    cairo_scale(cr, r * 0.62, r * 0.36);
    cairo_pattern_t* crescent = cairo_pattern_create_linear(0, -1, 0, 1);
    addStop(crescent, 0.0, hex(0xffffff), 0.85 * alpha);
    addStop(crescent, 1.0, hex(0xffffff), 0.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, crescent);
    cairo_fill(cr);
    cairo_pattern_destroy(crescent);
    cairo_restore(cr);
    // A small bright spark.
    cairo_save(cr);
    cairo_arc(cr, cx - r * 0.48, cy - r * 0.42, r * 0.11, 0, 2 * kPi);
    setSource(cr, hex(0xffffff), 0.95 * alpha);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.5, cy + r * 0.52, r * 0.07, 0, 2 * kPi);
    setSource(cr, hex(0xffffff), 0.5 * alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void shinyBall(cairo_t* cr, double cx, double cy, double r, Rgb base, double shineAlpha) {
    glossyBall(cr, cx, cy, r, base);
    ballShine(cr, cx, cy, r, shineAlpha);
}

void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(glow, 0.0, c, alpha);
    // The middle stop shapes the fall-off: at alpha 0.5 the glow is down to 0.3 at 35% of the
    // radius. It reaches 0 at the edge, so the disc shows no rim.
    addStop(glow, 0.35, c, alpha * 0.6);
    addStop(glow, 1.0, c, 0.0);
    cairo_save(cr);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
}

void sunRays(cairo_t* cr, double cx, double cy, double r, int rays, Rgb c, double alpha) {
    cairo_save(cr);
    for (int i = 0; i < rays; ++i) {
        const double a0 = i * 2 * kPi / rays;
        const double a1 = a0 + kPi / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(fade, 0.0, c, alpha);
    addStop(fade, 0.6, c, alpha * 0.5);
    addStop(fade, 1.0, c, 0.0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// Draws the shape on a layer of its own, blurs that and lays it over the target. `width` and
// `height` should be the target's size in pixels, since the layer is placed at the target's top
// left corner and cuts off what lies beyond it. Call this before drawing the shape itself, or the
// shadow lands on top.
void softShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape, double dx,
                double dy, int blur, Rgb c, double alpha) {
    Canvas layer(width, height);
    cairo_t* lc = layer.cr();
    // Keep the current transform, so the shadow lands where the shape will be drawn.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(lc, &matrix);
    // Applied under the copied transform, so the offset scales with the drawing: dx = 4 at a scale
    // of 2 moves the shadow 8 pixels.
    cairo_translate(lc, dx, dy);
    // Full opacity here, with `alpha` left to the final paint, keeps overlapping parts of the
    // shape from adding up to darker patches.
    setSource(lc, c, 1.0);
    shape(lc);
    blurSurface(layer.surface(), blur);
    cairo_save(cr);
    // The layer already holds transformed pixels, so painting it under the current transform would
    // apply that twice.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void candyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill, Rgb border,
                double borderWidth) {
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    setSource(cr, border);
    cairo_fill(cr);
    const double b = borderWidth;
    // Taking the border off the radius keeps both curves concentric: radius 20 with a border of 6
    // leaves 14. The floor of 2 covers borders as thick as the radius.
    roundedRectPath(cr, x + b, y + b, w - 2 * b, h - 2 * b, std::max(2.0, radius - b));
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(body, 0.0, lighter(fill, 0.35));
    addStop(body, 0.5, fill);
    addStop(body, 1.0, darker(fill, 0.12));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Glossy band across the top third.
    const double gx = x + b + radius * 0.35, gy = y + b + 3;
    const double gw = w - 2 * (b + radius * 0.35), gh = std::min(h * 0.28, 60.0);
    roundedRectPath(cr, gx, gy, gw, gh, std::min(radius * 0.7, gh / 2));
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    addStop(gloss, 0.0, hex(0xffffff), 0.55);
    addStop(gloss, 1.0, hex(0xffffff), 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

// Stacks outline, lip, face and gloss, with the lower layers showing at the edges of the upper
// ones. For h = 60 the lip is 6: its layer ends at y + 57 and the face at y + 51, so 6 pixels of
// lip stay visible. The face asks for a radius of 26, which roundedRectPath caps at 24, half the
// face's height.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    const double lip = std::max(4.0, h * 0.1);
    const double r = (h - lip) / 2;
    cairo_save(cr);
    // Outline and lip.
    roundedRectPath(cr, x, y, w, h, r + 2);
    setSource(cr, darker(base, 0.7));
    cairo_fill(cr);
    roundedRectPath(cr, x + 3, y + 3 + lip * 0.3, w - 6, h - 6 - lip * 0.3, r - 1);
    setSource(cr, darker(base, 0.3));
    cairo_fill(cr);
    // Face.
    const double fy = y + 3, fh = h - 6 - lip;
    roundedRectPath(cr, x + 3, fy, w - 6, fh, r - 1);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, fy, 0, fy + fh);
    addStop(face, 0.0, lighter(base, 0.35));
    addStop(face, 1.0, base);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // Gloss.
    roundedRectPath(cr, x + r * 0.6, fy + 3, w - r * 1.2, fh * 0.42, fh * 0.21);
    setSource(cr, hex(0xffffff), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The two base discs shift down and the face shifts up, which bares the lip below. For r = 50 the
// lip is 6: the lip disc, centred at cy + 3 with radius 47, reaches cy + 50, while the face,
// centred at cy - 2 with radius 44, ends at cy + 42.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    const double lip = std::max(3.0, r * 0.12);
    cairo_save(cr);
    cairo_arc(cr, cx, cy + lip / 2, r, 0, 2 * kPi);
    setSource(cr, darker(base, 0.7));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + lip / 2, r - 3, 0, 2 * kPi);
    setSource(cr, darker(base, 0.3));
    cairo_fill(cr);
    const double fr = r - 3 - lip / 2;
    const double fy = cy - lip / 2 + 1;
    cairo_arc(cr, cx, fy, fr, 0, 2 * kPi);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, fy - fr, 0, fy + fr);
    addStop(face, 0.0, lighter(base, 0.4));
    addStop(face, 1.0, base);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_save(cr);
    cairo_translate(cr, cx, fy - fr * 0.45);
    cairo_scale(cr, fr * 0.7, fr * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, hex(0xffffff), 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// Sets the label font on the context at `size`, with outlines unhinted so that glyphs scale
// smoothly and come out the same on every machine.
bool useLabelFont(cairo_t* cr, double size) {
    cairo_font_face_t* font = labelFont();
    if (!font) {
        return false;
    }
    cairo_set_font_face(cr, font);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
    return true;
}

// Expects the font and its final size to be set on the context already; `scale` shrinks the
// style's outline, weight and drop to match. `inkTop` and `inkBottom` are the heights between
// which the fill runs from its top to its bottom colour.
void paintText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, double scale,
               double inkTop, double inkBottom) {
    const double weight = style.weight * scale;
    // A stroke straddles the letter's edge, so the widths below are doubled to reach this far
    // outwards. An outline of 6 and a weight of 3 give 7.5, stroked at 15; the fill's own stroke
    // then covers the inner 1.5, leaving 6 to be seen.
    const double outline = style.outlineWidth * scale + weight / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Drop: the outlined shape moved down, a shade darker.
    if (style.dropOffset > 0) {
        cairo_move_to(cr, x, y + style.dropOffset * scale);
        cairo_text_path(cr, text.c_str());
        setSource(cr, darker(style.outline, 0.3));
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        setSource(cr, style.outline);
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, inkTop, 0, inkBottom);
    addStop(fill, 0.0, style.fillTop);
    addStop(fill, 1.0, style.fillBottom);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    if (weight > 0) {
        cairo_set_line_width(cr, weight);
        cairo_stroke(cr);
    }
    // With a weight of 0 the letters are still in the current path, which cairo_restore would not
    // clear, and the next drawing would pick them up.
    cairo_new_path(cr);
    cairo_pattern_destroy(fill);
}

}  // namespace

bool drawLabel(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style,
               double maxWidth) {
    cairo_save(cr);
    if (!useLabelFont(cr, style.size)) {
        cairo_restore(cr);
        return false;
    }
    double size = style.size;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double inkWidth = ext.width + 2 * style.outlineWidth;
    if (maxWidth > 0 && inkWidth > maxWidth) {
        // An ink width of 200 against a limit of 100 halves the size, say from 40 to 20, and
        // paintText then gets a scale of 0.5. The extents are read again because the centring
        // below needs those of the new size. style.size must not be 0, as the scale is divided by
        // it.
        size *= maxWidth / inkWidth;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // The bearings are the distance from pen to ink, so taking them off centres the ink and not
    // the advance. With a width of 80 and a left bearing of 4, the pen starts at cx - 44.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    paintText(cr, text, x, y, style, size / style.size, cy - ext.height / 2, cy + ext.height / 2);
    cairo_restore(cr);
    return true;
}

bool drawLabelAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style) {
    cairo_save(cr);
    if (!useLabelFont(cr, style.size)) {
        cairo_restore(cr);
        return false;
    }
    // The fill runs over the digits' height, so every glyph of a number shades alike.
    cairo_text_extents_t digits;
    cairo_text_extents(cr, "0", &digits);
    // y_bearing is negative, so the gradient starts above the baseline: -30 at a baseline of 100
    // spans 70 to 100. Parts hanging below the baseline take the bottom colour, as cairo extends a
    // gradient's end colours.
    paintText(cr, text, x, baseline, style, 1.0, baseline + digits.y_bearing, baseline);
    cairo_restore(cr);
    return true;
}

TextBox measureLabel(const std::string& text, const TextStyle& style) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    TextBox box;
    if (useLabelFont(cr, style.size)) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        box = {ext.x_bearing, ext.y_bearing, ext.width, ext.height, ext.x_advance};
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return box;
}

}  // namespace assetgen
