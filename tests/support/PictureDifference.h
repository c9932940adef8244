#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// Two renderers' pictures of one frame, compared within a tolerance; a difference picture
// shows where they part.
namespace test_support {

/// A picture: RGBA, top row first.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The pixels of an off-screen CPU picture (the rasterizer's 32-bit canvas).
RgbaPicture pictureOf(const SDL_Surface* surface);

/// How far two pictures of the same frame may differ. Blending on a GPU rounds once in a
/// while where the CPU's integer arithmetic rounded the other way: a step or two of 255.
/// And where a pixel's centre falls within a thousandth of a texel of the line between two
/// texels, float and fixed-point arithmetic may each take a different one: a lone pixel of a
/// neighbouring texel's colour, one in many thousands. Anything more is a picture drawn
/// differently: a missing or moved sprite, a wrong colour, blend or clip.
struct Tolerance {
    int close = 2;                 ///< a channel off by at most this is as good as equal
    double closeShare = 0.999;     ///< at least this share of the pixels must be close
    int largest = 16;              ///< a channel off by more is a pixel drawn differently...
    double largestShare = 0.0002;  ///< ...of which there may be this share at most
};

/// What the comparison of two pictures found.
struct PictureDifference {
    bool sameSize = true;
    std::size_t pixels = 0;
    std::size_t notClose = 0;  ///< pixels with a channel off by more than Tolerance::close
    std::size_t far = 0;       ///< pixels with a channel off by more than Tolerance::largest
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
