#pragma once

#include <set>
#include <string>

namespace assetgen {

/// Draws every frame of every sheet, and a thumbnail of every whole picture, each with its
/// name, into one PNG at `path`: the page to look over the whole game's art at once.
/// `groups` limits it to some groups (empty: all); `zoom` enlarges every frame (1 … 4).
bool writeContactSheet(const std::string& path, const std::set<std::string>& groups = {}, int zoom = 1);

}  // namespace assetgen
