#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One frame of a frame list: the kept rectangle (texture pixels from the top-left), and
/// for trimmed pictures the untrimmed size and the kept part's offset from its centre.
struct FrameListEntry {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size originalSize;
};

/// A parsed frame list ("….plist"): the frames cut from one texture (see docs/formats.md).
struct FrameList {
    std::string texture;  ///< the texture's file name, relative to the frame list's folder
    int width = 0;
    int height = 0;
    std::vector<FrameListEntry> frames;

    /// Parses a frame list's text (`name` only names it in the log). A malformed file gives
    /// nothing; frames that are incomplete or leave the sheet are skipped. Either way the
    /// problem is logged in one line.
    static std::optional<FrameList> parse(const std::string& name, const std::string& text);
};

}  // namespace engine
