// Greyed pictures: NTSC luminance in every colour channel, alpha untouched.
#include <gtest/gtest.h>

#include "engine/render/GreyScale.h"

namespace engine::testing {
namespace {

TEST(GreyScaleTest, EachPixelBecomesItsLuminanceAndKeepsItsAlpha) {
    const std::vector<std::uint8_t> colours = {
        255, 0,   0,   255,  // red → 76
        0,   255, 0,   128,  // green → 150, half transparent
        0,   0,   255, 0,    // blue → 29, invisible
        200, 200, 200, 7,    // a grey stays itself
    };
    const std::vector<std::uint8_t> expected = {76, 76, 76, 255, 150, 150, 150, 128,
                                                29, 29, 29, 0,   200, 200, 200, 7};
    EXPECT_EQ(greyCopy(colours), expected);
    EXPECT_EQ(greyLevel(255, 255, 255), 255);
}

}  // namespace
}  // namespace engine::testing
