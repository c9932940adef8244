#include "tools/assetgen/SheetPacker.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace assetgen {
namespace {

struct Placement {
    int index;
    int x, y;
};

// Shelf packing at a fixed width: frames go left to right on shelves as tall as their first
// (tallest) frame. Returns the height used, or −1 when a frame is wider than the sheet.
int shelfPack(const std::vector<NamedPicture>& pictures, const std::vector<int>& order, int width,
              std::vector<Placement>& placements) {
    placements.clear();
    int x = 0, y = 0, shelfHeight = 0;
    for (int index : order) {
        const Picture& p = pictures[static_cast<std::size_t>(index)].picture;
        const int w = p.width + kFramePadding, h = p.height + kFramePadding;
        if (w > width) {
            return -1;
        }
        if (x + w > width) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        placements.push_back({index, x, y});
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    return y + shelfHeight;
}

}  // namespace

bool packSheet(const std::vector<NamedPicture>& pictures, PackedSheet& sheet, std::string& error) {
    if (pictures.empty()) {
        error = "the sheet has no frames; give its catalog file at least one recipe";
        return false;
    }
    std::set<std::string> names;
    for (const NamedPicture& p : pictures) {
        if (!names.insert(p.name).second) {
            error = "frame name \"" + p.name + "\" is used twice";
            return false;
        }
        if (p.picture.empty()) {
            error = "frame \"" + p.name + "\" has no pixels";
            return false;
        }
    }
    std::vector<int> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Picture& pa = pictures[static_cast<std::size_t>(a)].picture;
        const Picture& pb = pictures[static_cast<std::size_t>(b)].picture;
        if (pa.height != pb.height) {
            return pa.height > pb.height;
        }
        if (pa.width != pb.width) {
            return pa.width > pb.width;
        }
        return pictures[static_cast<std::size_t>(a)].name < pictures[static_cast<std::size_t>(b)].name;
    });

    // The padding sits right of and below each frame, so the sheet sides need a border of
    // padding only on the right and bottom, which the shelf sizes already include.
    std::vector<Placement> best, trial;
    long bestArea = -1;
    int bestWidth = 0, bestHeight = 0;
    for (int width = 256; width <= kMaxSheetSide; width *= 2) {
        const int height = shelfPack(pictures, order, width, trial);
        if (height < 0 || height > kMaxSheetSide) {
            continue;
        }
        const long area = static_cast<long>(width) * height;
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            best = trial;
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestArea < 0) {
        error = "the frames do not fit into " + std::to_string(kMaxSheetSide) + " x " +
                std::to_string(kMaxSheetSide) + "; move some to another sheet or make them smaller";
        return false;
    }

    sheet.texture.width = bestWidth;
    sheet.texture.height = bestHeight;
    sheet.texture.rgba.assign(static_cast<std::size_t>(bestWidth) * bestHeight * 4, 0);
    sheet.frames.assign(pictures.size(), {});
    for (const Placement& place : best) {
        const NamedPicture& np = pictures[static_cast<std::size_t>(place.index)];
        const Picture& p = np.picture;
        for (int row = 0; row < p.height; ++row) {
            std::memcpy(
                &sheet.texture.rgba[(static_cast<std::size_t>(place.y + row) * bestWidth + place.x) * 4],
                &p.rgba[static_cast<std::size_t>(row) * p.width * 4], static_cast<std::size_t>(p.width) * 4);
        }
        sheet.frames[static_cast<std::size_t>(place.index)] = {np.name, place.x, place.y, p.width, p.height};
    }
    return true;
}

}  // namespace assetgen
