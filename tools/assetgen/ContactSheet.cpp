/*
 * Draws the chosen catalog groups and some ready-made animation strips onto one tall PNG page for
 * looking over. The height has to be known before the canvas is made, so everything is drawn or
 * loaded first, then measured, then painted from top to bottom. Measuring and painting are
 * separate functions that repeat the same layout sums; a change to one must be made in the other,
 * or sections overlap or run off the page.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "tools/assetgen/AssetWriter.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {
namespace {

constexpr int kPageWidth = 2400;
constexpr int kCell = 150;    // the box each frame is fitted into
constexpr int kCaption = 26;  // room for the name under it
constexpr int kMargin = 20;
constexpr int kHeading = 64;

// `cell` is the box side already multiplied by the zoom; `zoom` is kept as the limit on how far a
// small picture is enlarged.
struct Section {
    std::string title;
    std::vector<NamedPicture> pictures;
    int cell;
    int zoom;
};

// Rounds the rows up: cells of 150 give 2360 / 150 = 15 columns, so 16 pictures take (16 + 14) /
// 15 = 2 rows and the height is 64 + 2 * 176 + 20 = 436.
int sectionHeight(const Section& s) {
    const int columns = (kPageWidth - 2 * kMargin) / s.cell;
    const int rows = (static_cast<int>(s.pictures.size()) + columns - 1) / columns;
    return kHeading + rows * (s.cell + kCaption) + kMargin;
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    setSource(cr, hex(0xd9dde6));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    setSource(cr, hex(0xc6cbd6));
    const int step = 10;
    for (int j = 0; j * step < h; ++j) {
        // Odd rows start one square in, which makes the checker pattern. The last squares are cut
        // to the box: with a side of 142, the one starting at 140 is 2 wide.
        for (int i = (j % 2); i * step < w; i += 2) {
            cairo_rectangle(cr, x + i * step, y + j * step, std::min<double>(step, w - i * step),
                            std::min<double>(step, h - j * step));
        }
    }
    cairo_fill(cr);
}

void drawSection(cairo_t* cr, const Section& s, int top) {
    TextStyle heading;
    heading.size = 40;
    heading.fillTop = palette::kGold;
    heading.fillBottom = palette::kOrange;
    heading.outlineWidth = 5;
    drawLabel(cr, s.title, kPageWidth / 2.0, top + kHeading / 2.0, heading);
    // Must be the same column count as in sectionHeight, which reserved the rows.
    const int columns = (kPageWidth - 2 * kMargin) / s.cell;
    TextStyle caption;
    caption.size = 15;
    caption.fillTop = caption.fillBottom = palette::kWhite;
    caption.outlineWidth = 0;
    caption.dropOffset = 0;
    caption.weight = 0;
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const double x = kMargin + col * s.cell, y = top + kHeading + row * (s.cell + kCaption);
        drawChecker(cr, x + 4, y + 4, s.cell - 8, s.cell - 8);
        const Picture& p = s.pictures[i].picture;
        // Fits the longer side into the cell less 12 pixels, but never enlarges beyond the zoom.
        // In a 150 cell at zoom 1, a 276-pixel picture is drawn at 138 / 276 = 0.5 and a 79-pixel
        // one stays at 1.
        const double scale = std::min<double>(s.zoom, (s.cell - 12.0) / std::max(p.width, p.height));
        cairo_surface_t* surface = toSurface(p);
        cairo_save(cr);
        cairo_translate(cr, x + (s.cell - p.width * scale) / 2, y + (s.cell - p.height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
        drawLabel(cr, s.pictures[i].name, x + s.cell / 2.0, y + s.cell + kCaption / 2.0 - 2, caption,
                  s.cell - 6);
    }
}

// The strips, each at most a page wide, under their captions; the loaded surfaces are the
// caller's to free.
constexpr int kStripCaption = 34;

struct LoadedStrip {
    std::string caption;
    cairo_surface_t* surface = nullptr;
    double scale = 1;
    int height() const {
        // Needs a loaded surface. One 4720 wide and 300 high has scale 0.5 and takes 34 + 150 + 20
        // = 204 pixels.
        return kStripCaption + static_cast<int>(cairo_image_surface_get_height(surface) * scale) + kMargin;
    }
};

int stripsHeight(const std::vector<LoadedStrip>& strips) {
    // No strips take no room at all, not even the heading, matching the early return in
    // drawStrips.
    int height = strips.empty() ? 0 : kHeading;
    for (const LoadedStrip& strip : strips)
        height += strip.height();
    return height;
}

void drawStrips(cairo_t* cr, const std::vector<LoadedStrip>& strips, int top) {
    if (strips.empty())
        return;
    TextStyle heading;
    heading.size = 40;
    heading.fillTop = palette::kGold;
    heading.fillBottom = palette::kOrange;
    heading.outlineWidth = 5;
    drawLabel(cr, "animations of the board's specials", kPageWidth / 2.0, top + kHeading / 2.0, heading);
    TextStyle caption;
    caption.size = 20;
    caption.fillTop = caption.fillBottom = palette::kWhite;
    caption.outlineWidth = 0;
    caption.dropOffset = 0;
    caption.weight = 0;
    int y = top + kHeading;
    for (const LoadedStrip& strip : strips) {
        drawLabel(cr, strip.caption, kPageWidth / 2.0, y + kStripCaption / 2.0, caption,
                  kPageWidth - 2 * kMargin);
        cairo_save(cr);
        cairo_translate(cr, kMargin, y + kStripCaption);
        cairo_scale(cr, strip.scale, strip.scale);
        cairo_set_source_surface(cr, strip.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        y += strip.height();
    }
}

}  // namespace

// An empty `groups` means the whole catalog. A group that cannot be drawn fails the page, while an
// unreadable strip is only logged and left out.
bool writeContactSheet(const std::string& path, const std::set<std::string>& groups, int zoom,
                       const std::vector<FrameStrip>& strips) {
    // The upper limit also keeps the column count above zero: picture cells of 300 * 4 = 1200
    // still fit once into 2360, but a zoom of 8 would give 2400, no columns and a division by
    // zero.
    zoom = std::clamp(zoom, 1, 4);
    std::vector<Section> sections;
    for (const Group& group : catalogGroups()) {
        if (!groups.empty() && groups.count(group.name) == 0) {
            continue;
        }
        Section s;
        s.title = group.kind == GroupKind::Sheet ? "sheet \"" + group.name + "\"" : "pictures: " + group.name;
        s.cell = (group.kind == GroupKind::Sheet ? kCell : 300) * zoom;
        s.zoom = zoom;
        if (!drawGroup(group, s.pictures)) {
            return false;
        }
        sections.push_back(std::move(s));
    }
    // Loaded only after the groups are drawn, so the early return above has no surfaces to free.
    std::vector<LoadedStrip> loaded;
    for (const FrameStrip& strip : strips) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(strip.png.c_str());
        // Cairo reports a failed load through the status of the surface it returns, not through
        // null, and that surface is destroyed like a good one.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            engine::log("assetgen: the strip %s (%s) could not be read; it is left out",
                        strip.caption.c_str(), strip.png.c_str());
            cairo_surface_destroy(surface);
            continue;
        }
        const int width = cairo_image_surface_get_width(surface);
        // Wide strips shrink to the 2360 pixels between the margins; narrower ones keep their
        // size.
        loaded.push_back({strip.caption, surface, std::min(1.0, (kPageWidth - 2.0 * kMargin) / width)});
    }
    // Starts with the top margin and adds the same heights that `top` steps through while
    // painting.
    int height = kMargin + stripsHeight(loaded);
    for (const Section& s : sections) {
        height += sectionHeight(s);
    }
    Canvas page(kPageWidth, height);
    cairo_t* cr = page.cr();
    setSource(cr, hex(0x3a3f58));
    cairo_paint(cr);
    int top = kMargin;
    for (const Section& s : sections) {
        drawSection(cr, s, top);
        top += sectionHeight(s);
    }
    drawStrips(cr, loaded, top);
    // Freed once the strips are painted and before the write, so both returns below leave none
    // behind.
    for (const LoadedStrip& strip : loaded)
        cairo_surface_destroy(strip.surface);
    if (!writeIfChanged(path, encodePng(page.toPicture()))) {
        return false;
    }
    engine::log("assetgen: contact sheet written to %s (%d x %d)", path.c_str(), kPageWidth, height);
    return true;
}

}  // namespace assetgen
