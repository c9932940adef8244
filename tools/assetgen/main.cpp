// assetgen: builds the game's runtime asset tree from the recipes in this folder.
//
//   assetgen OUTDIR [--only GROUP ...] [--contact-sheet FILE [--zoom N]]
//
// Without --only every group is built. The build runs one `--only GROUP` command per group.
// The contact sheet shows the chosen groups (all without --only), enlarged N times.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Font.h"
#include "tools/assetgen/Generator.h"

namespace {

// Generators of content other than pictures. Each is a group name and a function that writes
// its files under the output folder. The sound generator (tools/assetgen/audio) registers
// its group here, e.g. {"sounds", &audio::writeSounds}.
struct ExtraGenerator {
    const char* group;
    bool (*write)(const std::string& outDir);
};
const std::vector<ExtraGenerator> kExtraGenerators = {};

void printUsage() {
    std::fprintf(stderr,
                 "usage: assetgen OUTDIR [--only GROUP ...] [--contact-sheet FILE [--zoom N]]\ngroups:");
    for (const assetgen::Group& group : assetgen::catalogGroups()) {
        std::fprintf(stderr, " %s", group.name.c_str());
    }
    for (const ExtraGenerator& extra : kExtraGenerators) {
        std::fprintf(stderr, " %s", extra.group);
    }
    std::fprintf(stderr, "\n");
}

bool isKnownGroup(const std::string& name) {
    if (assetgen::findGroup(name)) {
        return true;
    }
    for (const ExtraGenerator& extra : kExtraGenerators) {
        if (name == extra.group) {
            return true;
        }
    }
    return false;
}

int run(int argc, char** argv) {
    std::string outDir, contactSheet;
    std::set<std::string> only;
    int zoom = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only") {
            bool any = false;
            while (i + 1 < argc && argv[i + 1][0] != '-') {
                only.insert(argv[++i]);
                any = true;
            }
            if (!any) {
                std::fprintf(stderr, "assetgen: --only needs at least one group name\n");
                printUsage();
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
            printUsage();
            return 2;
        }
    }
    if (outDir.empty() && contactSheet.empty()) {
        printUsage();
        return 2;
    }
    for (const std::string& name : only) {
        if (!isKnownGroup(name)) {
            std::fprintf(stderr, "assetgen: there is no group \"%s\"\n", name.c_str());
            printUsage();
            return 2;
        }
    }
    auto wanted = [&](const std::string& name) { return only.empty() || only.count(name) > 0; };

    bool ok = true;
    if (!outDir.empty()) {
        for (const assetgen::Group& group : assetgen::catalogGroups()) {
            if (wanted(group.name)) {
                ok = assetgen::buildGroup(group, outDir) && ok;
            }
        }
        for (const ExtraGenerator& extra : kExtraGenerators) {
            if (wanted(extra.group)) {
                ok = extra.write(outDir) && ok;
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
