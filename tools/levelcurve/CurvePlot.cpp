/*
 * Paints a chart of the curve with cairo and writes it as a PNG: win rates as bars on the left
 * axis, median shots left as dots on the right one, chapters along the bottom. Later shapes cover
 * earlier ones, so the order is background, bands, grid, bars, dots, then labels and legend. The
 * colour set on the context lasts until the next change, so it has to be set before each group of
 * shapes.
 */
#include "tools/levelcurve/CurvePlot.h"

#include <cairo.h>

#include <algorithm>
#include <string>

#include "tools/assetgen/Font.h"

namespace levelcurve {
namespace {

// The margins leave a plot of 1060 by 400 pixels, which gives each of the 60 chapters a slot about
// 17.7 wide.
constexpr int kWidth = 1200;
constexpr int kHeight = 520;
constexpr double kLeft = 70;
constexpr double kRight = 70;
constexpr double kTop = 60;
constexpr double kBottom = 60;
constexpr int kChapters = 60;

struct Colour {
    double r, g, b;
};
constexpr Colour kInk{0.22, 0.2, 0.3};
constexpr Colour kGrid{0.86, 0.85, 0.9};
constexpr Colour kBand{0.93, 0.96, 0.9};
constexpr Colour kShotsLeft{0.85, 0.3, 0.45};

Colour kindColour(const std::string& kind) {
    if (kind == "spin")
        return {0.96, 0.62, 0.25};
    if (kind == "swing")
        return {0.35, 0.72, 0.45};
    // A kind not matched above also gets this colour, without an error.
    return {0.33, 0.55, 0.88};  // classic
}

void setColour(cairo_t* cr, Colour c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void text(cairo_t* cr, const std::string& words, double x, double y, double size, double alignX = 0) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    cairo_move_to(cr, x - extents.x_advance * alignX, y);
    cairo_show_text(cr, words.c_str());
}

}  // namespace

bool drawCurve(const std::vector<CurvePoint>& points, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // Without a label font, cairo's default face is used and the chart is still drawn.
    if (cairo_font_face_t* font = assetgen::labelFont())
        cairo_set_font_face(cr, font);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    const double slot = plotWidth / kChapters;
    auto xOf = [&](int chapter) { return kLeft + (chapter - 1) * slot; };
    // Cairo's y grows downwards, so the rate is turned over: 1 lies at y 60, 0.5 at 260 and 0 at
    // 460.
    auto yOfRate = [&](double rate) { return kTop + plotHeight * (1 - rate); };
    double mostLeft = 10;
    for (const CurvePoint& point : points)
        mostLeft = std::max(mostLeft, point.medianShotsLeft);
    // Goes to the next multiple of ten above the largest median: 23.5 gives 30, and 30 gives 40.
    // Starting from 10, the axis reaches at least 20, so yOfLeft never divides by zero.
    mostLeft = 10 * static_cast<int>(mostLeft / 10 + 1);
    auto yOfLeft = [&](double left) { return kTop + plotHeight * (1 - left / mostLeft); };

    // The bands: the win rates each stretch of the map is tuned between.
    for (const Band& band : bands()) {
        setColour(cr, kBand);
        // The late band, 0.25 to 0.9, starts at y 100 and is 360 - 100 = 260 high.
        cairo_rectangle(cr, xOf(band.firstChapter), yOfRate(band.highest),
                        slot * (band.lastChapter - band.firstChapter + 1),
                        yOfRate(band.lowest) - yOfRate(band.highest));
        cairo_fill(cr);
    }
    setColour(cr, kGrid);
    cairo_set_line_width(cr, 1);
    for (int tenth = 0; tenth <= 10; ++tenth) {
        cairo_move_to(cr, kLeft, yOfRate(tenth / 10.0));
        cairo_line_to(cr, kLeft + plotWidth, yOfRate(tenth / 10.0));
    }
    // The eleven lines are gathered in one path and drawn by this single stroke.
    cairo_stroke(cr);

    for (const CurvePoint& point : points) {
        if (point.chapter < 1 || point.chapter > kChapters)
            continue;
        setColour(cr, kindColour(point.kind));
        const double top = yOfRate(point.winRate());
        // Leaves 12% of the slot free on each side. A level never won gets a bar of no height.
        cairo_rectangle(cr, xOf(point.chapter) + slot * 0.12, top, slot * 0.76, yOfRate(0) - top);
        cairo_fill(cr);
    }
    setColour(cr, kShotsLeft);
    for (const CurvePoint& point : points) {
        if (point.wins == 0 || point.chapter < 1 || point.chapter > kChapters)
            continue;
        cairo_arc(cr, xOf(point.chapter) + slot / 2, yOfLeft(point.medianShotsLeft), 3.5, 0, 6.2832);
        // Filling each dot at once clears the path; otherwise cairo would join the next arc to
        // this one with a line.
        cairo_fill(cr);
    }

    setColour(cr, kInk);
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        text(cr, std::to_string(tenth * 10) + "%", kLeft - 8, yOfRate(tenth / 10.0) + 4, 12, 1);
        // Shares the grid lines of the win rates: with mostLeft 30, the 20% line reads 6.
        text(cr, std::to_string(static_cast<int>(mostLeft * tenth / 10)), kLeft + plotWidth + 8,
             yOfRate(tenth / 10.0) + 4, 12);
    }
    // Steps by 4 once and then by 5, which labels 1, 5, 10 and so on up to 60.
    for (int chapter = 1; chapter <= kChapters; chapter += chapter == 1 ? 4 : 5)
        text(cr, std::to_string(chapter), xOf(chapter) + slot / 2, kTop + plotHeight + 18, 12, 0.5);
    text(cr, "chapter", kLeft + plotWidth / 2, kHeight - 14, 13, 0.5);
    text(cr, "won", kLeft - 8, kTop - 8, 12, 1);
    text(cr, "shots left", kLeft + plotWidth + 8, kTop - 8, 12, 0.5);
    text(cr, "Won by a player who aims as a person does (bars) and shots left when won (dots)", kLeft, 30,
         16);
    double legend = kLeft;
    for (const char* kind : {"classic", "spin", "swing"}) {
        setColour(cr, kindColour(kind));
        cairo_rectangle(cr, legend, 40, 12, 12);
        cairo_fill(cr);
        setColour(cr, kInk);
        text(cr, kind, legend + 17, 51, 12);
        legend += 90;
    }
    setColour(cr, kBand);
    cairo_rectangle(cr, legend, 40, 12, 12);
    cairo_fill(cr);
    setColour(cr, kInk);
    text(cr, "band", legend + 17, 51, 12);
    setColour(cr, kShotsLeft);
    cairo_arc(cr, legend + 96, 46, 4, 0, 6.2832);
    cairo_fill(cr);
    setColour(cr, kInk);
    text(cr, "median shots left", legend + 107, 51, 12);

    cairo_surface_flush(surface);
    // Cairo objects carry their errors along, so a surface that could not be created also ends
    // here as false.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Released last, once the context that may hold the label font is gone.
    assetgen::releaseFonts();
    return written;
}

}  // namespace levelcurve
