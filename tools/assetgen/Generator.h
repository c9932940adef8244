#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/SheetPacker.h"

namespace assetgen {

/// Draws every recipe of a group; false (logged, naming the recipe) when one draws nothing.
bool drawGroup(const Group& group, std::vector<NamedPicture>& pictures);

/// Draws a group and writes it under `outDir`: a sheet as its texture and frame list, a
/// picture group as one file per recipe. False (logged) on any failure.
bool buildGroup(const Group& group, const std::string& outDir);

}  // namespace assetgen
