/*
 * Serves a fixed table of layout groups, finds one by exact name and writes its recipes as text
 * files under a given directory.
 */
#include "tools/assetgen/layouts/LayoutCatalog.h"

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

const std::vector<LayoutGroup>& layoutGroups() {
    static const std::vector<LayoutGroup> groups = {
        {"csb-title", titleLayouts},
        {"csb-map", mapLayouts},
        {"csb-level", levelLayouts},
        {"csb-economy", economyLayouts},
    };
    return groups;
}

const LayoutGroup* findLayoutGroup(const std::string& name) {
    for (const LayoutGroup& group : layoutGroups()) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

bool buildLayoutGroup(const LayoutGroup& group, const std::string& outDir) {
    bool ok = true;
    for (const LayoutRecipe& recipe : group.layouts()) {
        const std::string text = formats::writeLayout(recipe.describe());
        // The write stands left of && so it still runs after an earlier failure; swapped, one
        // failed file would skip the rest.
        ok = writeTextIfChanged(outDir + "/" + recipe.file, text) && ok;
    }
    return ok;
}

}  // namespace assetgen
