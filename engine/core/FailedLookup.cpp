#include "engine/core/FailedLookup.h"

namespace engine {
namespace {

constexpr std::string_view kFailedLookupSigns[] = {
    "Invalid spriteFrameName",  // a frame name no sheet holds
    "no such file",             // a file the asset tree lacks
    "no animation named",       // an armature or timeline animation never loaded
    "no movement",              // a movement an armature lacks
    "not a readable picture",   // a damaged picture
    "no decoder",               // a picture of an unknown kind
    "no texture",               // a sheet without its texture
    "not valid XML",            // a damaged frame list, particle or level file
    "skipped",                  // frames or entries left out of what was loaded
    "could not",                // a scene, popup or level that could not be made
    "cannot",                   // a file or picture that cannot be read
    "dropped",                  // a request or reply of the platform that went nowhere
};

}  // namespace

bool tellsOfFailedLookup(std::string_view line) {
    for (const std::string_view sign : kFailedLookupSigns) {
        if (line.find(sign) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace engine
