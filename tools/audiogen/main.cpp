// audiogen OUTDIR [--only NAME ...]: writes the game's sounds and tunes under OUTDIR/audio/.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GenerateAudio.h"

// Returns 2 for a bad command line, 1 when generation fails and 0 on success.
int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: audiogen OUTDIR [--only NAME ...]\n"
                     "  writes every sound under OUTDIR/audio/; with --only, just the named ones\n"
                     "  (file stems such as break or piano3, or groups: effects, notes, mapmusic,\n"
                     "  bgmusic1, bgmusic2, bgmusic3)\n");
        return 2;
    }
    std::vector<std::string> only;
    // The flag is skipped wherever it stands, so "out --only break --only egg" collects break and
    // egg.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0)
            continue;  // every later word is a name
        only.emplace_back(argv[i]);
    }
    // The loop also collects words that no flag introduced, so they must be refused here before
    // the list is used.
    if (argc > 2 && std::strcmp(argv[2], "--only") != 0) {
        std::fprintf(stderr, "audiogen: unexpected '%s'; names follow --only\n", argv[2]);
        return 2;
    }
    // An empty list is also what a run without the flag passes on, so a bare --only has to stop
    // here.
    if (argc > 2 && only.empty()) {
        std::fprintf(stderr, "audiogen: --only needs at least one name\n");
        return 2;
    }
    return audiogen::generateAudio(argv[1], only) ? 0 : 1;
}
