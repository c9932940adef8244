#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Reading the asset tree the build wrote: its frame lists, its texture containers and the
// sizes of its whole pictures.
namespace content {

/// The asset tree the build made (the build runs assetgen before this suite).
inline const std::string kAssetDir = PAWPOP_ASSET_DIR;
/// The generator program, for the tests that run it themselves.
inline const std::string kAssetgen = PAWPOP_ASSETGEN;

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
    /// The frame's own size and the kept part's centre less the frame's (y up); a frame that
    /// is neither trimmed nor overhung has the kept part's size and no offset.
    int originalW = 0, originalH = 0;
    float offsetX = 0, offsetY = 0;
};

/// One sheet as its frame list describes it.
struct SheetList {
    int width = 0, height = 0;
    std::string texture;
    std::map<std::string, FrameRect> frames;
};

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path);
/// The frame list "pictures/NAME.plist" of the tree, or nothing when missing or malformed.
std::optional<SheetList> readSheetList(const std::string& assetDir, const std::string& sheet);
/// The pixel size of a PNG or baseline JPEG file's picture, or nothing.
std::optional<std::pair<int, int>> pictureSize(const std::vector<std::uint8_t>& bytes);

}  // namespace content
