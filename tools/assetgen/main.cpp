// assetgen: builds the game's whole runtime asset tree: the sheets and whole pictures, the
// layout files, the skeletal animations and particle files, and the sounds.
//
//   assetgen OUTDIR [--only GROUP ...] [--contact-sheet FILE [--zoom N]]
//   assetgen --list
//
// Without --only every group is built. The build runs one `--only GROUP` command per group.
// The contact sheet shows the chosen picture groups (all without --only), enlarged N times.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Font.h"
#include "tools/assetgen/GroupRegistry.h"

namespace {

void printUsage(const std::vector<assetgen::AssetGroup>& groups) {
    std::fprintf(stderr,
                 "usage: assetgen OUTDIR [--only GROUP ...] [--contact-sheet FILE [--zoom N]]\n"
                 "       assetgen --list      names every group and what it makes\ngroups:");
    for (const assetgen::AssetGroup& group : groups) {
        std::fprintf(stderr, " %s", group.name.c_str());
    }
    std::fprintf(stderr, "\n");
}

bool isKnownGroup(const std::vector<assetgen::AssetGroup>& groups, const std::string& name) {
    for (const assetgen::AssetGroup& group : groups) {
        if (group.name == name) {
            return true;
        }
    }
    return false;
}

int run(int argc, char** argv) {
    const std::vector<assetgen::AssetGroup> groups = assetgen::assetGroups();
    std::string outDir, contactSheet;
    std::set<std::string> only;
    int zoom = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list" && argc == 2) {
            for (const assetgen::AssetGroup& group : groups) {
                std::printf("%-12s %-10s %s\n", group.name.c_str(), group.kind.c_str(), group.holds.c_str());
            }
            return 0;
        }
        if (arg == "--only") {
            bool any = false;
            while (i + 1 < argc && argv[i + 1][0] != '-') {
                only.insert(argv[++i]);
                any = true;
            }
            if (!any) {
                std::fprintf(stderr, "assetgen: --only needs at least one group name\n");
                printUsage(groups);
                return 2;
            }
        } else if (arg == "--contact-sheet" && i + 1 < argc) {
            contactSheet = argv[++i];
        } else if (arg == "--zoom" && i + 1 < argc) {
            zoom = std::atoi(argv[++i]);
        } else if (arg[0] != '-' && outDir.empty()) {
            outDir = arg;
        } else {
            std::fprintf(stderr, "assetgen: unknown argument \"%s\"\n", arg.c_str());
            printUsage(groups);
            return 2;
        }
    }
    if (outDir.empty() && contactSheet.empty()) {
        printUsage(groups);
        return 2;
    }
    for (const std::string& name : only) {
        if (!isKnownGroup(groups, name)) {
            std::fprintf(stderr, "assetgen: there is no group \"%s\"; assetgen --list names them\n",
                         name.c_str());
            return 2;
        }
    }

    bool ok = true;
    if (!outDir.empty()) {
        for (const assetgen::AssetGroup& group : groups) {
            if (only.empty() || only.count(group.name) > 0) {
                ok = group.build(outDir) && ok;
            }
        }
    }
    if (!contactSheet.empty()) {
        ok = assetgen::writeContactSheet(contactSheet, only, zoom) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    assetgen::releaseFonts();
    return status;
}
