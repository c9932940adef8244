// Every SDL test runs with the dummy video and audio drivers, whoever starts the program
// (ctest, a debugger, a shell), so no test depends on a display or a sound device. A driver
// named in the environment still wins, to try a real one by hand.
#include <cstdlib>

namespace {

const bool driversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
