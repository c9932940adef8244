// animpreview ASSETS NAME OUT.png [--columns N] [--cell PIXELS] [--scale S] [--marker R] [--origin-y Y]
// Draws every movement of a built armature as one row of frames sampled across the movement,
// on alternating light and dark backgrounds, so an artist can look at the animation. A marker
// disc shows where a bubble sits; the origin may be moved up or down in its cell. NAME ending
// in ".plist" shows a particle file instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/animgen/ArmatureStrip.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: animpreview ASSETS NAME OUT.png [--columns N] [--cell PIXELS] [--scale S] [--marker R] "
            "[--origin-y Y]\n");
        return 2;
    }
    const std::string assets = argv[1], name = argv[2], out = argv[3];
    animgen::StripOptions options;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--columns")
            options.columns = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--cell")
            options.cell = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--scale")
            options.scale = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--marker")
            options.markerRadius = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--origin-y")
            options.originY = static_cast<float>(std::atof(argv[i + 1]));
    }

    const bool written = name.ends_with(".plist")
                             ? animgen::writeParticleStrip(assets, name, options.cell, out)
                             : animgen::writeArmatureStrip(assets, name, options, out);
    return written ? 0 : 1;
}
