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
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/animgen/ArmatureStrip.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Font.h"
#include "tools/assetgen/GroupRegistry.h"

namespace {

// Output goes to stderr, so the listing that --list prints on stdout stays separate. The fixed
// text ends in "groups:" without a line break; the loop adds each name after a space, and the last
// call closes the line.
void printUsage(const std::vector<assetgen::AssetGroup>& groups) {
    std::fprintf(stderr,
                 "usage: assetgen OUTDIR [--only GROUP ...] [--contact-sheet FILE [--zoom N]]\n"
                 "       assetgen --list      names every group and what it makes\ngroups:");
    for (const assetgen::AssetGroup& group : groups) {
        std::fprintf(stderr, " %s", group.name.c_str());
    }
    std::fprintf(stderr, "\n");
}

// The comparison is exact and case-sensitive, so a name has to be typed just as --list prints it.
bool isKnownGroup(const std::vector<assetgen::AssetGroup>& groups, const std::string& name) {
    for (const assetgen::AssetGroup& group : groups) {
        if (group.name == name) {
            return true;
        }
    }
    return false;
}

// The animations and particle files the board's specials play, drawn as strips of frames from
// the asset tree just written; none without an OUTDIR whose armatures were built.
std::vector<assetgen::FrameStrip> specialsStrips(const std::string& outDir) {
    std::vector<assetgen::FrameStrip> strips;
    // This is the case where a contact sheet was asked for without an OUTDIR: there is no tree on
    // disk to read the armatures from, so the sheet gets no strips.
    if (outDir.empty())
        return strips;
    // The strips returned carry only captions and file paths, so the pictures must still be there
    // after this function returns. They stay in this folder, and a later run writes over them
    // under the same names.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pawpop_contact_strips";
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        const char* caption;
    } animations[] = {
        {"fire_bomb", "fire_bomb: a lit bomb goes off"},
        {"light_bubble", "light_bubble: the light bubble's glow"},
        {"light_effect", "light_effect: the beam along a row a light bubble or the hammer clears"},
        {"lightbombeffect", "lightbombeffect: the bomb item's and the pink cat's blast"},
        {"colorful", "colorful: a popped colourful bubble's burst, one movement per colour"},
        {"bubble_break", "bubble_break: a broken bubble or a rocket leaving its cell"},
        {"bubble_clear", "bubble_clear: a popped bubble"},
    };
    animgen::StripOptions options;
    // Armature strips and particle strips share this cell size, so both kinds come out at one
    // scale on the sheet.
    options.cell = 160;
    for (const auto& animation : animations) {
        const std::string png = (folder / (std::string(animation.name) + ".png")).string();
        // An animation whose strip could not be written is left out of the sheet and does not make
        // the run fail.
        if (animgen::writeArmatureStrip(outDir, animation.name, options, png))
            strips.push_back({animation.caption, png});
    }
    const struct {
        const char* file;
        const char* caption;
    } particles[] = {
        {"plist/bombfire_1.plist", "plist/bombfire_1.plist: the lit bomb's fuse, still and moving"},
        {"plist/evengn.plist", "plist/evengn.plist: a flying rocket's exhaust, still and moving"},
    };
    for (const auto& effect : particles) {
        // The picture is named after the bare stem: "plist/bombfire_1.plist" becomes
        // "bombfire_1.png" directly in the strip folder, with no "plist" subfolder needed.
        const std::string png =
            (folder / (std::filesystem::path(effect.file).stem().string() + ".png")).string();
        if (animgen::writeParticleStrip(outDir, effect.file, options.cell, png))
            strips.push_back({effect.caption, png});
    }
    return strips;
}

// Returns the process's exit status: 0 when everything asked for was made, 1 when a group or the
// contact sheet failed, 2 when the command line was wrong. Arguments are read and checked in full
// before the first group is built.
int run(int argc, char** argv) {
    const std::vector<assetgen::AssetGroup> groups = assetgen::assetGroups();
    std::string outDir, contactSheet;
    std::set<std::string> only;
    int zoom = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The listing counts only as the sole argument. Next to others it matches no branch below
        // and is reported as unknown.
        if (arg == "--list" && argc == 2) {
            for (const assetgen::AssetGroup& group : groups) {
                std::printf("%-12s %-10s %s\n", group.name.c_str(), group.kind.c_str(), group.holds.c_str());
            }
            return 0;
        }
        if (arg == "--only") {
            bool any = false;
            // Takes every following word up to the next one that starts with '-'. So "assetgen out
            // --only a b" chooses a and b, while "assetgen --only a out" reads "out" as a second
            // group and ends up without an OUTDIR.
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
            // The first plain word is the OUTDIR. A second one fails the test above, because
            // outDir is already set, and is rejected as unknown.
            outDir = arg;
        } else {
            std::fprintf(stderr, "assetgen: unknown argument \"%s\"\n", arg.c_str());
            printUsage(groups);
            return 2;
        }
    }
    // Either output is enough by itself: a contact sheet can be drawn without building a tree.
    if (outDir.empty() && contactSheet.empty()) {
        printUsage(groups);
        return 2;
    }
    // Every name is checked before anything is built, so a misspelt group cannot leave a
    // half-built tree behind. Being a set, `only` holds a group named twice just once.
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
                // The build stands to the left of && so that it runs even after an earlier group
                // has failed; swapping the two would skip the remaining groups.
                ok = group.build(outDir) && ok;
            }
        }
    }
    if (!contactSheet.empty()) {
        // Comes after the builds because the strips are drawn from the tree they have just
        // written. It runs even when a group failed, and `ok` still remembers that failure.
        ok = assetgen::writeContactSheet(contactSheet, only, zoom, specialsStrips(outDir)) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The status is kept in a variable so that the fonts are released on each way out of run(),
    // and only once the builds and the sheet have finished drawing.
    const int status = run(argc, argv);
    assetgen::releaseFonts();
    return status;
}
