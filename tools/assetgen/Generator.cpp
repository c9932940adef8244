/*
 * Turns a group's recipes into files: drawGroup renders them in memory, then buildGroup writes
 * separate pictures or packs them into one sheet. Writing waits for the drawing to finish, so one
 * blank recipe stops the group before anything is written.
 */
#include "tools/assetgen/Generator.h"

#include "engine/core/Log.h"
#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

bool drawGroup(const Group& group, std::vector<NamedPicture>& pictures) {
    pictures.clear();
    for (const Recipe& recipe : group.recipes()) {
        Picture picture = recipe.draw();
        if (picture.empty()) {
            engine::log("assetgen: the recipe of \"%s\" in group %s drew nothing", recipe.name.c_str(),
                        group.name.c_str());
            return false;
        }
        pictures.push_back({recipe.name, std::move(picture)});
    }
    return true;
}

bool buildGroup(const Group& group, const std::string& outDir) {
    std::vector<NamedPicture> pictures;
    if (!drawGroup(group, pictures)) {
        return false;
    }
    if (group.kind == GroupKind::Pictures) {
        bool ok = true;
        for (const NamedPicture& p : pictures) {
            // The write stands left of && so that it runs even after an earlier failure; the other
            // way round, one failure would skip the remaining pictures.
            ok = writePicture(outDir, p.name, p.picture) && ok;
        }
        return ok;
    }
    PackedSheet sheet;
    std::string error;
    if (!packSheet(pictures, sheet, error)) {
        engine::log("assetgen: sheet %s: %s", group.name.c_str(), error.c_str());
        return false;
    }
    return writeSheet(outDir, group.name, sheet);
}

}  // namespace assetgen
