// The CPU rasterizer: a picture drawn in pieces through clip rectangles is the picture drawn
// whole, pixel for pixel, for upright, scaled, flipped, turned and tinted drawing; edges
// shared by two triangles are drawn once; blending follows straight alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << r.w << " x " << r.h << " at (" << r.x << ", " << r.y << ")";
}
}  // namespace engine

namespace engine::testing {
namespace {

constexpr int kSide = 97;  // odd, so clip tiles fall across texel and pixel boundaries

struct Picture {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide, 0xFF000000u);
    PixelCanvas canvas() { return {pixels.data(), kSide, kSide, kSide}; }
};

/// A 13 × 7 texture whose every texel differs, with alpha falling across it.
RefPtr<Texture2D> pattern() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 36),
                         static_cast<std::uint8_t>(200 - x * 7), static_cast<std::uint8_t>(255 - x * 9)});
    }
    return RefPtr<Texture2D>(Texture2D::create(13, 7, std::move(rgba)));
}

/// A quad from (x0, y0) to (x1, y1) turned by `degrees` around its middle.
std::vector<CanvasVertex> quad(float x0, float y0, float x1, float y1, float degrees, Color4B color,
                               bool flipped = false) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    std::vector<CanvasVertex> corners;
    for (auto [x, y, u, v] :
         {std::array<float, 4>{x0, y1, 0, 1}, {x1, y1, 1, 1}, {x0, y0, 0, 0}, {x1, y0, 1, 0}}) {
        const float dx = x - cx, dy = y - cy;
        corners.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c, flipped ? 1 - u : u, v, color});
    }
    return corners;
}

/// Textures made here go back at the end of each test, with the fixture's frames.
class SoftwareRasterizerTest : public EngineFixture {};

const std::uint32_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

void drawQuad(Picture& picture, const PixelRect& clip, const std::vector<CanvasVertex>& corners,
              const Texture2D* texture, BlendMode blend = BlendMode::Normal, bool greyed = false) {
    SoftwareRasterizer::draw(picture.canvas(), clip, corners.data(), corners.size(), kQuadIndices, 6, texture,
                             blend, greyed);
}

TEST_F(SoftwareRasterizerTest, DrawingThroughClipTilesMatchesDrawingWhole) {
    const RefPtr<Texture2D> texture = pattern();
    struct Case {
        const char* what;
        std::vector<CanvasVertex> corners;
        BlendMode blend;
        bool greyed;
    } cases[] = {
        {"upright, shrunk", quad(3.3f, 5.7f, 61.2f, 40.1f, 0, {255, 255, 255, 255}), BlendMode::Normal,
         false},
        {"upright, stretched past the edge", quad(-20.5f, 10.2f, 130.7f, 90.9f, 0, {255, 255, 255, 255}),
         BlendMode::Normal, false},
        {"flipped and tinted", quad(10.1f, 12.6f, 80.4f, 70.3f, 0, {200, 100, 50, 180}, true),
         BlendMode::Normal, false},
        {"turned", quad(15.2f, 20.9f, 75.8f, 66.1f, 23, {255, 255, 255, 255}), BlendMode::Normal, false},
        {"turned, additive and greyed", quad(5.5f, 8.2f, 90.1f, 50.6f, -61, {255, 200, 255, 220}),
         BlendMode::Additive, true},
    };
    for (const Case& c : cases) {
        Picture whole;
        drawQuad(whole, {0, 0, kSide, kSide}, c.corners, texture.get(), c.blend, c.greyed);
        for (int tile : {1, 7, 16}) {
            Picture pieces;
            for (int y = 0; y < kSide; y += tile) {
                for (int x = 0; x < kSide; x += tile)
                    drawQuad(pieces, {x, y, tile, tile}, c.corners, texture.get(), c.blend, c.greyed);
            }
            EXPECT_EQ(pieces.pixels, whole.pixels) << c.what << " in tiles of " << tile;
        }
    }
}

TEST_F(SoftwareRasterizerTest, TwoTrianglesOfATurnedQuadCoverEachPixelOnce) {
    // Half-transparent white over black: a pixel drawn twice would come out lighter.
    const std::vector<CanvasVertex> corners = quad(20.3f, 20.7f, 70.1f, 60.4f, 37, {255, 255, 255, 128});
    Picture picture;
    drawQuad(picture, {0, 0, kSide, kSide}, corners, nullptr);
    int covered = 0;
    for (std::uint32_t pixel : picture.pixels) {
        const std::uint32_t level = pixel & 0xFF;
        EXPECT_TRUE(level == 0 || level == 128) << std::hex << pixel;
        covered += level == 128;
    }
    EXPECT_NEAR(covered, 49.8 * 39.7, 80);  // the quad's area, give or take its rim
}

/// The pixels of `picture` that are not black, as the box they fill, and how many they are.
struct Coverage {
    PixelRect box;
    int count = 0;
};
Coverage coverageOf(const Picture& picture) {
    int left = kSide, top = kSide, right = -1, bottom = -1, count = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if ((picture.pixels[static_cast<std::size_t>(y) * kSide + x] & 0xFFFFFFu) == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            ++count;
        }
    }
    return {{left, top, right - left + 1, bottom - top + 1}, count};
}

// The GPU's rule, on every path: a pixel is drawn when its centre lies inside, and a centre on
// an edge belongs to the shape whose top or left edge it is.
TEST_F(SoftwareRasterizerTest, EveryPathOwnsTheTopAndLeftEdgesThroughPixelCentres) {
    const Color4B white{255, 255, 255, 255};
    std::vector<CanvasVertex> tinted = quad(10.5f, 20.5f, 40.5f, 50.5f, 0, white);
    tinted[1].color = {255, 0, 0, 255};
    tinted[2].color = {0, 0, 255, 255};
    const std::uint32_t turnedOrder[] = {0, 1, 3, 0, 3, 2};  // the other diagonal, one triangle a call
    struct Case {
        const char* what;
        std::vector<CanvasVertex> corners;
        bool oneTriangleACall;
    } cases[] = {
        {"one colour (the upright path)", quad(10.5f, 20.5f, 40.5f, 50.5f, 0, white), false},
        {"corners of different colours (the triangle path)", tinted, false},
        {"one triangle a call, across the other diagonal", quad(10.5f, 20.5f, 40.5f, 50.5f, 0, white), true},
    };
    for (const Case& c : cases) {
        Picture picture;
        if (c.oneTriangleACall) {
            for (std::size_t i = 0; i < 6; i += 3)
                SoftwareRasterizer::draw(picture.canvas(), {0, 0, kSide, kSide}, c.corners.data(),
                                         c.corners.size(), turnedOrder + i, 3, nullptr, BlendMode::Normal,
                                         false);
        } else {
            drawQuad(picture, {0, 0, kSide, kSide}, c.corners, nullptr);
        }
        const Coverage covered = coverageOf(picture);
        EXPECT_EQ(covered.box, (PixelRect{10, 20, 30, 30})) << c.what;
        EXPECT_EQ(covered.count, 30 * 30) << c.what;
    }

    // Two quads sharing a side on pixel centres, drawn by different paths: half-transparent
    // white over black, so the shared column drawn twice comes out lighter, and missed, black.
    Picture picture;
    std::vector<CanvasVertex> right = quad(40.5f, 20.5f, 70.5f, 50.5f, 0, {255, 255, 255, 128});
    right[3].color = {254, 255, 255, 128};  // not one colour: the triangle path
    drawQuad(picture, {0, 0, kSide, kSide}, quad(10.5f, 20.5f, 40.5f, 50.5f, 0, {255, 255, 255, 128}),
             nullptr);
    drawQuad(picture, {0, 0, kSide, kSide}, right, nullptr);
    for (int x = 10; x < 70; ++x)
        EXPECT_EQ(picture.pixels[static_cast<std::size_t>(35 * kSide + x)] & 0xFF, 128u) << "column " << x;
    EXPECT_EQ(coverageOf(picture).box, (PixelRect{10, 20, 60, 30}));
}

TEST_F(SoftwareRasterizerTest, BlendingOfStraightAlphaAndLight) {
    struct Case {
        const char* what;
        Color4B colour;
        BlendMode blend;
        std::uint32_t under;
        std::uint32_t expected;
    } cases[] = {
        {"opaque covers", {10, 20, 30, 255}, BlendMode::Normal, 0xFF808080u, 0xFF0A141Eu},
        {"half over black", {255, 255, 255, 128}, BlendMode::Normal, 0xFF000000u, 0xFF808080u},
        {"transparent leaves", {255, 0, 0, 0}, BlendMode::Normal, 0xFF123456u, 0xFF123456u},
        {"light adds and saturates", {200, 100, 0, 255}, BlendMode::Additive, 0xFF808080u, 0xFFFFE480u},
    };
    for (const Case& c : cases) {
        Picture picture;
        std::fill(picture.pixels.begin(), picture.pixels.end(), c.under);
        drawQuad(picture, {0, 0, kSide, kSide}, quad(10, 10, 20, 20, 0, c.colour), nullptr, c.blend);
        EXPECT_EQ(picture.pixels[15 * kSide + 15], c.expected) << c.what;
        EXPECT_EQ(picture.pixels[30 * kSide + 30], c.under) << c.what << ": outside";
    }
}

}  // namespace
}  // namespace engine::testing
