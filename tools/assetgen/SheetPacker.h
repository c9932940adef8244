#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

/// Where one frame landed in a packed sheet (pixels, origin at the top-left).
struct PackedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    /// The picture's frame span (`Picture::frameLeft`, `frameWidth`; width 0: all of it).
    int frameLeft = 0, frameWidth = 0;
};

/// A packed sheet: the texture and its frames in catalog order.
struct PackedSheet {
    Picture texture;
    std::vector<PackedFrame> frames;
};

/// The largest side a sheet may have; the packer refuses anything that does not fit.
inline constexpr int kMaxSheetSide = 2048;
/// Clear pixels kept around every frame, so filtering never bleeds a neighbour in.
inline constexpr int kFramePadding = 2;

/// One named picture to pack.
struct NamedPicture {
    std::string name;
    Picture picture;
};

/// Packs the pictures into the smallest sheet it finds (skyline packing of frames sorted by
/// height, tried at widths 256 … 2048). The result does not depend on the input order's ties: frames
/// of equal size are ordered by name. False, with `error` set, when they do not fit in
/// 2048 × 2048 or two share a name.
bool packSheet(const std::vector<NamedPicture>& pictures, PackedSheet& sheet, std::string& error);

}  // namespace assetgen
