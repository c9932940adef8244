/*
 * Ties each group's name to its kind and its recipe function, and finds a group by name. The table
 * holds functions, so listing groups draws nothing. It is built on the first call and lives until
 * exit, which keeps the pointers handed out by the search valid.
 */
#include "tools/assetgen/Catalog.h"

namespace assetgen {

const std::vector<Group>& catalogGroups() {
    static const std::vector<Group> groups = {
        {"layouts", GroupKind::Sheet, layoutsSheet},
        {"bubbles", GroupKind::Sheet, bubblesSheet},
        {"selects", GroupKind::Sheet, selectsSheet},
        {"signs", GroupKind::Sheet, signsSheet},
        {"others", GroupKind::Sheet, othersSheet},
        {"numbers", GroupKind::Sheet, numbersSheet},
        {"backgrounds", GroupKind::Pictures, backgroundPictures},
        {"frames", GroupKind::Pictures, framePictures},
        {"covers", GroupKind::Pictures, coverPictures},
    };
    return groups;
}

const Group* findGroup(const std::string& name) {
    for (const Group& group : catalogGroups()) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace assetgen
