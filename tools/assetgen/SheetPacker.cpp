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

// Skyline packing at a fixed width: the top edge of what is placed so far is kept as a list
// of flat segments, and each frame goes where its bottom lands highest up (then leftmost).
// Returns the height used, or −1 when a frame is wider than the sheet.
int skylinePack(const std::vector<NamedPicture>& pictures, const std::vector<int>& order, int width,
                std::vector<Placement>& placements) {
    struct Segment {
        int x, y, w;
    };
    std::vector<Segment> skyline = {{0, 0, width}};
    placements.clear();
    int height = 0;
    for (int index : order) {
        const Picture& p = pictures[static_cast<std::size_t>(index)].picture;
        const int w = p.width + kFramePadding, h = p.height + kFramePadding;
        if (w > width) {
            return -1;
        }
        int bestY = -1, bestX = 0;
        std::size_t bestSegment = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].x;
            if (x + w > width) {
                break;
            }
            // The frame rests on the highest segment it spans.
            int y = 0, covered = 0;
            for (std::size_t j = i; j < skyline.size() && covered < w; ++j) {
                y = std::max(y, skyline[j].y);
                covered += skyline[j].w;
            }
            if (bestY < 0 || y < bestY) {
                bestY = y;
                bestX = x;
                bestSegment = i;
            }
        }
        placements.push_back({index, bestX, bestY});
        height = std::max(height, bestY + h);
        // Replace the spanned part of the skyline with the frame's top.
        std::vector<Segment> next(skyline.begin(),
                                  skyline.begin() + static_cast<std::ptrdiff_t>(bestSegment));
        next.push_back({bestX, bestY + h, w});
        for (std::size_t j = bestSegment; j < skyline.size(); ++j) {
            const Segment& s = skyline[j];
            const int end = s.x + s.w;
            if (end <= bestX + w) {
                continue;
            }
            const int start = std::max(s.x, bestX + w);
            next.push_back({start, s.y, end - start});
        }
        // Merge neighbours of equal height.
        skyline.clear();
        for (const Segment& s : next) {
            if (!skyline.empty() && skyline.back().y == s.y) {
                skyline.back().w += s.w;
            } else {
                skyline.push_back(s);
            }
        }
    }
    return height;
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

    // The padding sits right of and below each frame, so the sheet needs a border of padding
    // only on the right and bottom, which the packed sizes already include.
    std::vector<Placement> best, trial;
    long bestArea = -1;
    int bestWidth = 0, bestHeight = 0;
    for (int width = 256; width <= kMaxSheetSide; width *= 2) {
        const int height = skylinePack(pictures, order, width, trial);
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
        sheet.frames[static_cast<std::size_t>(place.index)] = {np.name,  place.x,     place.y,     p.width,
                                                               p.height, p.frameLeft, p.frameWidth};
    }
    return true;
}

}  // namespace assetgen
