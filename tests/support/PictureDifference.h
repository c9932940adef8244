#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PictureCodecs.h"

// Two renderers' pictures of one frame, compared within a tolerance; a difference picture
// shows where they part.
namespace test_support {

/// A picture: RGBA, top row first.
using RgbaPicture = engine::Picture;

/// How far two pictures of the same frame may differ. Blending on a GPU rounds once in a
/// while where the CPU's integer arithmetic rounded the other way: a step or two of 255.
/// And where a pixel's centre falls on or within a hair of the line between two texels, the
/// GPU's float arithmetic and the CPU's fixed point may each take a different texel: along
/// the outlines of a picture being scaled (a popup opening) that leaves thin lines of pixels,
/// a pixel wide, of a neighbouring texel's colour, up to a few in a thousand of the frame.
/// Where such an outline runs slanted, two or three of those lines lie side by side. A picture
/// drawn differently (missing, moved, of a wrong colour, blend or clip) leaves a patch: a
/// square of 5 × 5 pixels all far off (the smallest picture the game draws, an aiming dot,
/// is four times as wide on a phone).
struct Tolerance {
    int close = 2;             ///< a channel off by at most this is as good as equal
    double closeShare = 0.99;  ///< at least this share of the pixels must be close
    int largest = 16;          ///< a channel off by more is far off
    int patchSide = 5;         ///< no square of this side may be all far off
};

/// What the comparison of two pictures found.
struct PictureDifference {
    bool sameSize = true;
    std::size_t pixels = 0;
    std::size_t notClose = 0;  ///< pixels with a channel off by more than Tolerance::close
    std::size_t far = 0;       ///< pixels with a channel off by more than Tolerance::largest
    std::size_t patches = 0;   ///< squares of Tolerance::patchSide whose pixels are all far off
    int largest = 0;           ///< the largest difference of a channel
    int largestX = 0;          ///< where it is
    int largestY = 0;

    /// True when the pictures agree within `tolerance`.
    bool within(const Tolerance& tolerance) const;
    /// A line for a failure message.
    std::string describe() const;
};

/// Compares red, green and blue (alpha is not shown on screen).
PictureDifference comparePictures(const RgbaPicture& a, const RgbaPicture& b,
                                  const Tolerance& tolerance = {});

/// Writes `a`, `b` and a picture of their difference (dimmed `a`, every channel's difference
/// eight times over in red) as NAME-A.png, NAME-B.png and NAME-difference.png in `folder`,
/// which is made when missing; the path of the difference picture.
std::string writeDifference(const std::string& folder, const std::string& name, const std::string& nameA,
                            const RgbaPicture& a, const std::string& nameB, const RgbaPicture& b);

}  // namespace test_support
