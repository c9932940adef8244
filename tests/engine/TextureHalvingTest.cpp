// A picture held at half its resolution for a small screen: each held pixel is the average of
// a 2 × 2 block weighted by alpha (so a transparent neighbour does not darken an edge), odd
// edges average what they have, and the texture keeps its size in texels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {
namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(TextureHalvingTest, EachHeldPixelAveragesItsBlockWeightedByAlpha) {
    struct Case {
        const char* what;
        Pixels block;  // 2 × 2, rows from the top
        Pixels halved;
    } cases[] = {
        {"opaque",
         {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 100, 100, 100, 255},
         {100, 100, 100, 255}},
        {"one opaque red among clear white",
         {255, 0, 0, 255, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0},
         {255, 0, 0, 64}},
        {"all clear", {255, 255, 255, 0, 9, 9, 9, 0, 0, 0, 0, 0, 1, 2, 3, 0}, {0, 0, 0, 0}},
        {"half-clear halves",
         {0, 0, 200, 128, 0, 0, 100, 128, 0, 0, 200, 128, 0, 0, 100, 128},
         {0, 0, 150, 128}},
    };
    for (const Case& c : cases) {
        Texture2D* texture = Texture2D::create(2, 2, c.block);
        texture->halve(1);
        EXPECT_EQ(texture->getHeldWidth(), 1) << c.what;
        EXPECT_EQ(texture->getPixels(), c.halved) << c.what;
        EXPECT_EQ(texture->getPixelsWide(), 2) << c.what << ": its size in texels stays";
    }
    AutoreleasePool::getInstance().clear();
}

TEST(TextureHalvingTest, OddSidesKeepTheirLastRowAndColumnAndHalvingStopsAtOnePixel) {
    // 3 × 1: the last held pixel is the lone third one.
    Texture2D* odd = Texture2D::create(3, 1, {10, 10, 10, 255, 30, 30, 30, 255, 90, 90, 90, 255});
    odd->halve(1);
    EXPECT_EQ(odd->getHeldWidth(), 2);
    EXPECT_EQ(odd->getHeldHeight(), 1);
    EXPECT_EQ(odd->getPixels(), (Pixels{20, 20, 20, 255, 90, 90, 90, 255}));

    Texture2D* square = Texture2D::create(4, 4, Pixels(4 * 4 * 4, 200));
    square->halve(5);
    EXPECT_EQ(square->getHeldWidth(), 1);
    EXPECT_EQ(square->getHeldHeight(), 1);
    EXPECT_EQ(square->getPixels(), (Pixels{200, 200, 200, 200}));
    EXPECT_EQ(square->getPixelsHigh(), 4);
    AutoreleasePool::getInstance().clear();
}

TEST(TextureHalvingTest, ScreensThatDrawATexelAtWellUnderAPixelHoldHalvedPictures) {
    struct Case {
        float scale;
        int halvings;
    } cases[] = {{1.5f, 0}, {1.0f, 0}, {0.75f, 0}, {0.625f, 1}, {0.5625f, 1}, {0.3f, 2}, {0.25f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Director::halvingsFor(c.scale), c.halvings) << "scale " << c.scale;
}

}  // namespace
}  // namespace engine::testing
