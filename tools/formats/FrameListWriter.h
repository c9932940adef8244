#pragma once

#include <string>
#include <vector>

namespace formats {

/// One named frame of a sheet. `x`, `y`, `w`, `h` are the kept rectangle in texture
/// pixels from the top-left corner. A trimmed frame also gives its untrimmed size and the
/// offset of the kept part's centre from the original's centre (y up).
struct FrameDesc {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    float offsetX = 0, offsetY = 0;
    int originalW = 0, originalH = 0;  ///< 0: the same as `w`, `h` (not trimmed)
};

/// A frame list: the frames cut from one texture of `width` × `height` pixels, whose file
/// name (relative to the frame list's folder) is `texture`.
struct FrameListDesc {
    std::string texture;
    int width = 0, height = 0;
    std::vector<FrameDesc> frames;
};

/// The XML text of a frame list.
std::string writeFrameList(const FrameListDesc& sheet);

}  // namespace formats
