/*
 * Gathers named drawing functions and packs their pictures into one texture with a frame list.
 * Adding a picture only records it; the drawing functions run when the sheet is packed, so
 * whatever they refer to must live until then. Packing works on a copy of the pictures: it orders
 * them, tries widths until the shelves fit, draws each one clipped to its place and encodes the
 * result, so the sheet itself stays unchanged.
 */
#include "tools/animgen/BoneSheet.h"

#include <algorithm>
#include <cstdio>

#include "tools/assetgen/AssetWriter.h"

namespace animgen {
namespace {

// Transparent pixels around every picture, so linear sampling never bleeds a neighbour in.
constexpr int kPadding = 2;
// Padding counts too: 2044 is the largest side that still packs, since 2044 + 4 fills 2048.
constexpr int kMaxTextureSide = 2048;

}  // namespace

BoneSheet::BoneSheet(std::string armature) : armature_(std::move(armature)) {}

bool BoneSheet::add(const std::string& name, int width, int height, double pivotX, double pivotY,
                    DrawFunction draw) {
    if (has(name) || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        std::fprintf(stderr, "animgen: %s: picture \"%s\" is repeated or has a bad size %d x %d\n",
                     armature_.c_str(), name.c_str(), width, height);
        return false;
    }
    pictures_.push_back({name, width, height, pivotX, pivotY, std::move(draw)});
    return true;
}

bool BoneSheet::has(const std::string& name) const {
    return std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.name == name; });
}

std::string BoneSheet::frameName(const std::string& name) const {
    return armature_ + "/" + name + ".png";
}

std::pair<float, float> BoneSheet::anchorOf(const std::string& name) const {
    for (const Picture& p : pictures_) {
        // The pivot is measured from the top and the anchor from the bottom, hence the flip: a 40
        // x 62 picture with pivot (20, 56) gives (0.5, 0.097).
        if (p.name == name)
            return {static_cast<float>(p.pivotX / p.width), static_cast<float>(1.0 - p.pivotY / p.height)};
    }
    return {0.5f, 0.5f};
}

int BoneSheet::placeOnShelves(std::vector<Picture>& pictures, int width) {
    int x = 0, y = 0, shelfHeight = 0;
    for (Picture& p : pictures) {
        const int w = p.width + 2 * kPadding, h = p.height + 2 * kPadding;
        // The value returned, 4096, is above any width pack tries, so the attempt counts as too
        // tall and a wider one follows.
        if (w > width)
            return kMaxTextureSide * 2;  // does not fit at this width
        // At width 64 two 30 x 20 pictures take 34 x 24 each; the second would reach 68, so it
        // starts a shelf at y 24 and the height used is 48.
        if (x + w > width) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        p.x = x + kPadding;
        p.y = y + kPadding;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    return y + shelfHeight;
}

std::optional<BoneSheet::Packed> BoneSheet::pack() const {
    // Tallest first, then by name: the same pictures always land in the same places.
    std::vector<Picture> placed = pictures_;
    std::stable_sort(placed.begin(), placed.end(), [](const Picture& a, const Picture& b) {
        return a.height != b.height ? a.height > b.height : a.name < b.name;
    });
    // The narrowest power-of-two width whose shelves stay no taller than it is wide.
    int width = 64, height = 0;
    for (; width <= kMaxTextureSide; width *= 2) {
        height = placeOnShelves(placed, width);
        if (height <= width)
            break;
    }
    if (width > kMaxTextureSide) {
        std::fprintf(stderr, "animgen: %s: the pictures do not fit one %d-pixel texture\n", armature_.c_str(),
                     kMaxTextureSide);
        return std::nullopt;
    }
    // Rounded up to a multiple of 4, 49 becoming 52, and at least 4 so that a sheet without
    // pictures still gets a texture.
    height = std::max(4, (height + 3) / 4 * 4);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Packed packed;
    packed.frames.texture = armature_ + "0.png";
    packed.frames.width = width;
    packed.frames.height = height;
    for (const Picture& p : placed) {
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_new_path(cr);
        p.draw(cr);
        cairo_restore(cr);
        packed.frames.frames.push_back({frameName(p.name), p.x, p.y, p.width, p.height});
    }
    std::sort(packed.frames.frames.begin(), packed.frames.frames.end(),
              [](const formats::FrameDesc& a, const formats::FrameDesc& b) { return a.name < b.name; });
    // Read before cairo_destroy; cairo keeps the first error, so one check covers the drawing
    // above.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        packed.png = assetgen::encodePng(surface);
    cairo_surface_destroy(surface);
    if (packed.png.empty()) {
        std::fprintf(stderr, "animgen: %s: drawing the texture failed (%s)\n", armature_.c_str(),
                     cairo_status_to_string(status));
        return std::nullopt;
    }
    return packed;
}

}  // namespace animgen
