#pragma once

#include <set>
#include <string>
#include <vector>

namespace assetgen {

/// A strip of an animation's frames, already drawn into a PNG, and its caption.
struct FrameStrip {
    std::string caption;
    std::string png;
};

/// Draws every frame of every sheet, and a thumbnail of every whole picture, each with its
/// name, into one PNG at `path`: the page to look over the whole game's art at once.
/// `groups` limits it to some groups (empty: all); `zoom` enlarges every frame (1 … 4).
/// `strips` (the board's specials' animations) follow in a section of their own.
bool writeContactSheet(const std::string& path, const std::set<std::string>& groups = {}, int zoom = 1,
                       const std::vector<FrameStrip>& strips = {});

}  // namespace assetgen
