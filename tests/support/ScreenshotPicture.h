#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/PictureCodecs.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

// Screens rendered headless to PNG files, read back to check their pixels.
namespace test_support {

/// The folder a suite writes its screenshots to: the one PAWPOP_SCREENSHOTS names in the
/// environment (a suite run whole writes apart from the same tests run one by one beside it),
/// else `built`, the one the build names.
inline std::string screenshotFolder(const char* built) {
    const char* chosen = std::getenv("PAWPOP_SCREENSHOTS");
    return chosen && *chosen ? chosen : built;
}

/// A colour read back from a screenshot.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A rendered PNG read back; pixels are looked up by pixel (x right, y down) or by world point
/// (design units, y up, with the picture's height the design height).
class Screenshot {
public:
    explicit Screenshot(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        if (!bytes.empty())
            picture = engine::decodePng(path, bytes);
    }

    /// True when the file was read.
    bool loaded() const { return picture.has_value(); }
    /// The picture's size in pixels.
    int width() const { return picture->width; }
    int height() const { return picture->height; }

    /// The colour of a pixel.
    Rgb pixel(int x, int y) const {
        const std::uint8_t* p =
            picture->rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) +
                                    static_cast<std::size_t>(x)) *
                                       4;
        return {p[0], p[1], p[2]};
    }
    /// Red, green and blue added up at a pixel.
    int brightness(int x, int y) const {
        const Rgb c = pixel(x, y);
        return c.r + c.g + c.b;
    }
    /// The colour at a world point (clamped to the picture).
    Rgb at(engine::Vec2 world) const {
        const float scale = static_cast<float>(height()) / engine::Director::kDesignHeight;
        const int x = std::clamp(static_cast<int>(world.x * scale), 0, width() - 1);
        const int y =
            std::clamp(static_cast<int>(static_cast<float>(height()) - world.y * scale), 0, height() - 1);
        return pixel(x, y);
    }
    /// The largest summed difference of red, green and blue between the two pictures among
    /// the pixels within four units of a world point (an aiming dot is only twenty units wide).
    int difference(const Screenshot& other, engine::Vec2 world) const {
        int largest = 0;
        for (float dx = -4; dx <= 4; dx += 2) {
            for (float dy = -4; dy <= 4; dy += 2) {
                const Rgb a = at(world + engine::Vec2{dx, dy});
                const Rgb b = other.at(world + engine::Vec2{dx, dy});
                largest = std::max(largest, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
            }
        }
        return largest;
    }

private:
    std::optional<engine::Picture> picture;
};

}  // namespace test_support
