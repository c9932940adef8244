/*
 * Gathers pictures, layouts, animations and sounds into one list, whose entries carry a name, a
 * kind, a summary of the output and a function that builds the group under a given directory. The
 * build functions are stored here, not run; generating starts when a caller invokes one.
 */
#include "tools/assetgen/GroupRegistry.h"

#include <algorithm>

#include "GenerateAudio.h"
#include "tools/animgen/Animations.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/layouts/LayoutCatalog.h"

namespace assetgen {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

}  // namespace

std::vector<AssetGroup> assetGroups() {
    std::vector<AssetGroup> groups;
    for (const Group& group : catalogGroups()) {
        const bool sheet = group.kind == GroupKind::Sheet;
        // The function refers to the catalogue's own element, so catalogGroups() must return
        // storage that outlives the list. The same holds for layoutGroups() below.
        groups.push_back({group.name, sheet ? "sheet" : "pictures",
                          sheet ? "pictures/" + group.name + ".pvr.ccz and .plist" : "whole pictures",
                          [&group](const std::string& outDir) { return buildGroup(group, outDir); }});
    }
    for (const LayoutGroup& group : layoutGroups()) {
        std::vector<std::string> files;
        for (const LayoutRecipe& recipe : group.layouts()) {
            files.push_back(recipe.file);
        }
        groups.push_back({group.name, "layouts", joined(files),
                          [&group](const std::string& outDir) { return buildLayoutGroup(group, outDir); }});
    }
    for (const animgen::AnimationFamily& family : animgen::animationFamilies()) {
        // The members are copied into the function, so this entry does not depend on how long the
        // family lives.
        groups.push_back({family.name, "animations", joined(family.members),
                          [members = family.members](const std::string& outDir) {
                              return animgen::generateAnimations(outDir, members);
                          }});
    }
    std::vector<std::string> soundGroups;
    for (const audiogen::AudioRecipe& recipe : audiogen::audioCatalog()) {
        // A linear search keeps the groups in order of first appearance: recipes in groups b, a, b
        // give b, a.
        if (std::find(soundGroups.begin(), soundGroups.end(), recipe.group) == soundGroups.end()) {
            soundGroups.push_back(recipe.group);
        }
    }
    for (const std::string& name : soundGroups) {
        std::vector<std::string> files;
        for (const audiogen::AudioRecipe& recipe : audiogen::audioCatalog()) {
            if (recipe.group == name) {
                files.push_back(recipe.file);
            }
        }
        // `name` is captured by value because soundGroups is gone once assetGroups returns, while
        // the stored function runs later.
        groups.push_back({name, "sounds", "audio/: " + joined(files), [name](const std::string& outDir) {
                              return audiogen::generateAudio(outDir, {name});
                          }});
    }
    return groups;
}

}  // namespace assetgen
