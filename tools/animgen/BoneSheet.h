#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/formats/FrameListWriter.h"

namespace animgen {

/// Draws one picture into a canvas of its own size: origin at the top left, y down, one
/// unit per pixel (one design unit).
using DrawFunction = std::function<void(cairo_t*)>;

/// The bone pictures of one armature, packed into its own texture. Each picture becomes the
/// frame "ARMATURE/NAME.png", so no bone frame can clash with a frame of another sheet.
class BoneSheet {
public:
    /// An empty sheet for the armature of this name.
    explicit BoneSheet(std::string armature);

    /// Adds a picture of `width` × `height` pixels that turns about its pivot (pixels from the
    /// top left); false when the name is taken or the size is not positive.
    bool add(const std::string& name, int width, int height, double pivotX, double pivotY, DrawFunction draw);
    /// True when a picture of this name was added.
    bool has(const std::string& name) const;
    /// The frame name of a picture ("ARMATURE/NAME.png").
    std::string frameName(const std::string& name) const;
    /// The pivot of a picture as a sprite anchor (0 … 1, y up); (0.5, 0.5) when unknown.
    std::pair<float, float> anchorOf(const std::string& name) const;

    /// The packed texture and its frame list: the PNG bytes of "ARMATURE0.png" and the
    /// frames of "ARMATURE0.plist". Nothing (reason on stderr) when cairo fails.
    struct Packed {
        std::vector<std::uint8_t> png;
        formats::FrameListDesc frames;
    };
    std::optional<Packed> pack() const;

private:
    struct Picture {
        std::string name;
        int width = 0, height = 0;
        double pivotX = 0, pivotY = 0;
        DrawFunction draw;
        int x = 0, y = 0;  // place in the texture, set by the packing
    };
    /// Places every picture on shelves in a texture `width` wide; the height used.
    static int placeOnShelves(std::vector<Picture>& pictures, int width);

    std::string armature_;
    std::vector<Picture> pictures_;
};

}  // namespace animgen
