#pragma once

#include <functional>
#include <string>
#include <vector>

// Every group of the runtime asset tree that `assetgen --only NAME` can build: the sheets and
// whole pictures, the layout files, the skeletal animations and particle files, the sounds.
namespace assetgen {

/// One group and the function that writes its files under an output folder.
struct AssetGroup {
    std::string name;
    std::string kind;   ///< "sheet", "pictures", "layouts", "animations" or "sounds"
    std::string holds;  ///< what it makes, for `assetgen --list`
    std::function<bool(const std::string& outDir)> build;
};

/// Every group, in build order: pictures, layouts, animations, sounds.
std::vector<AssetGroup> assetGroups();

}  // namespace assetgen
