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

struct Section {
    std::string title;
    std::vector<NamedPicture> pictures;
    int cell;
    int zoom;
};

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

}  // namespace

bool writeContactSheet(const std::string& path, const std::set<std::string>& groups, int zoom) {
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
    int height = kMargin;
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
    if (!writeIfChanged(path, encodePng(page.toPicture()))) {
        return false;
    }
    engine::log("assetgen: contact sheet written to %s (%d x %d)", path.c_str(), kPageWidth, height);
    return true;
}

}  // namespace assetgen
