// What a picture's coverage tells of a rectangle of its texels, exactly: whether any texel
// shows, whether all are opaque, and whether its rows or its columns are each of one colour,
// across the 64-texel words its bits are held in and at the picture's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/TextureCoverage.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 12;

/// Columns 0 … 19: wholly transparent, with other channels that differ from texel to texel.
/// 20 … 39: one flat half-transparent colour. 40 … 69: opaque, a colour for each row (a
/// gradient down). 70 … 89: opaque, a colour for each column (a gradient across), one texel
/// at (80, 5) half transparent. 90 … 99: opaque noise.
std::vector<std::uint8_t> fixturePixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            const auto set = [p](int r, int g, int b, int a) {
                p[0] = static_cast<std::uint8_t>(r);
                p[1] = static_cast<std::uint8_t>(g);
                p[2] = static_cast<std::uint8_t>(b);
                p[3] = static_cast<std::uint8_t>(a);
            };
            if (x < 20)
                set(x * 7, y * 13, 99, 0);
            else if (x < 40)
                set(200, 100, 50, 128);
            else if (x < 70)
                set(10 * y, 80, 30, 255);
            else if (x < 90)
                set(60, 5 * x, 30, x == 80 && y == 5 ? 128 : 255);
            else
                set((x * 31 + y * 17) % 256, (x * y) % 256, 7, 255);
        }
    }
    return rgba;
}

TEST(TextureCoverageTest, AnswersEachRectangleOfTexelsExactly) {
    const TextureCoverage coverage(kWidth, kHeight, fixturePixels());
    struct Look {
        const char* what;
        int left, top, right, bottom;
        bool visible, opaque, flatRows, flatColumns;
    } looks[] = {
        {"transparent texels of any channels", 0, 0, 19, 11, false, false, true, true},
        {"transparent up to the flat colour", 5, 2, 20, 9, true, false, false, true},
        {"the flat colour", 20, 0, 39, 11, true, false, true, true},
        {"the gradient down, across a word's end", 40, 0, 69, 11, true, true, true, false},
        {"one row of the gradient down", 50, 4, 69, 4, true, true, true, true},
        {"the gradient across", 70, 0, 79, 11, true, true, false, true},
        {"the gradient across, with its half-transparent texel", 75, 3, 85, 7, true, false, false, false},
        {"the noise", 90, 0, 99, 11, true, true, false, false},
        {"one texel of the noise", 95, 6, 95, 6, true, true, true, true},
        {"from the flat colour into the gradient down", 30, 0, 45, 0, true, false, false, true},
        {"cut to the picture", -30, -5, 10, 40, false, false, true, true},
        {"wholly outside", 120, 0, 130, 5, false, true, true, true},
    };
    for (const Look& look : looks) {
        EXPECT_EQ(coverage.anyVisible(look.left, look.top, look.right, look.bottom), look.visible)
            << look.what;
        EXPECT_EQ(coverage.allOpaque(look.left, look.top, look.right, look.bottom), look.opaque) << look.what;
        EXPECT_EQ(coverage.isFlatAlongRows(look.left, look.top, look.right, look.bottom), look.flatRows)
            << look.what;
        EXPECT_EQ(coverage.isFlatAlongColumns(look.left, look.top, look.right, look.bottom), look.flatColumns)
            << look.what;
    }
    EXPECT_FALSE(coverage.isOpaque());
}

TEST(TextureCoverageTest, APictureNotKnownIsAssumedToShowEverything) {
    const TextureCoverage unknown;
    EXPECT_TRUE(unknown.anyVisible(0, 0, 10, 10));
    EXPECT_FALSE(unknown.allOpaque(0, 0, 10, 10));
    EXPECT_FALSE(unknown.isFlatAlongRows(0, 0, 10, 10));
    EXPECT_FALSE(unknown.isFlatAlongColumns(0, 0, 10, 10));
    EXPECT_TRUE(TextureCoverage(2, 2, std::vector<std::uint8_t>(16, 255)).isOpaque());
}

}  // namespace
}  // namespace engine::testing
