#pragma once

#include <string>
#include <vector>

#include "tools/formats/LayoutWriter.h"

// The layout files of the screens and popups ("csb/NAME.csb"), one recipe file per family of
// screens. docs/assets.md lists every node name and animation a screen looks up.
namespace assetgen {

/// One layout file and the function that describes it.
struct LayoutRecipe {
    std::string file;  ///< its path under the asset root, "csb/NAME.csb"
    formats::LayoutDesc (*describe)();
};

/// The layouts of one recipe file, written by one run of `assetgen --only NAME`.
struct LayoutGroup {
    std::string name;
    std::vector<LayoutRecipe> (*layouts)();
};

/// Every layout group: "csb-title", "csb-map", "csb-level" and "csb-economy".
const std::vector<LayoutGroup>& layoutGroups();
/// The layout group of this name, or nullptr.
const LayoutGroup* findLayoutGroup(const std::string& name);
/// Writes every layout of the group under `outDir`; false (logged) on a failed write.
bool buildLayoutGroup(const LayoutGroup& group, const std::string& outDir);

// The recipes of each group (layouts/*.cpp).
/// The title screen and its quit and rate popups.
std::vector<LayoutRecipe> titleLayouts();
/// The level map and the two panels of its lives and peas bar.
std::vector<LayoutRecipe> mapLayouts();
/// The level-start, success, failure and pause popups.
std::vector<LayoutRecipe> levelLayouts();
/// The shop, buy-lives, daily reward and lucky spin popups.
std::vector<LayoutRecipe> economyLayouts();

}  // namespace assetgen
