// animgen OUTDIR [--only NAME ...]: writes the game's skeletal animations and particle files.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/animgen/Animations.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const std::string& name : animgen::animationNames())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    // The empty test comes first so that args[0] exists. `OUTDIR --only` with no name makes two
    // arguments and gets the usage text rather than a full run.
    if (args.empty() || args[0].starts_with("--") || (args.size() > 1 && args[1] != "--only") ||
        args.size() == 2) {
        std::fprintf(stderr,
                     "usage: animgen OUTDIR [--only NAME ...]   writes the animations and particle files\n"
                     "       animgen --list                     names every animation and particle effect\n");
        return 2;
    }
    // With OUTDIR alone both iterators are the end and the list is empty; `out --only a b` gives a
    // and b.
    const std::vector<std::string> only(args.size() > 2 ? args.begin() + 2 : args.end(), args.end());
    return animgen::generateAnimations(args[0], only) ? 0 : 1;
}
