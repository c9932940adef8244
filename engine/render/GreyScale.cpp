/*
 * Greys a picture one pixel at a time through greyLevel; up to three bytes left after the last
 * whole pixel stay zero.
 */
#include "engine/render/GreyScale.h"

namespace engine {

std::vector<std::uint8_t> greyCopy(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> grey(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const std::uint8_t level = greyLevel(rgba[i], rgba[i + 1], rgba[i + 2]);
        grey[i] = grey[i + 1] = grey[i + 2] = level;
        grey[i + 3] = rgba[i + 3];
    }
    return grey;
}

}  // namespace engine
