// What the OpenGL ES renderer leaves out changes no pixel: a large picture's wholly
// transparent squares are not drawn, and an opaque picture is drawn without blending (with
// the copying shader when untinted). Each case is drawn by OpenGL ES and by the CPU
// rasterizer from one render queue; and the coverage of a picture that decides it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GlesComparison.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCoverage.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;  // a pixel is two design units

/// A `side` × `side` picture framed by a border `border` texels wide, fully transparent inside,
/// with a soft, half-transparent inner edge and a single visible texel in the middle; or, when
/// `opaque`, every texel opaque.
std::vector<std::uint8_t> framePixels(int side, int border, bool opaque) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * side + x) * 4;
            const int inward = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
            p[0] = static_cast<std::uint8_t>(x * 255 / side);
            p[1] = static_cast<std::uint8_t>(y * 255 / side);
            p[2] = static_cast<std::uint8_t>((x + y) % 2 * 200);
            p[3] = opaque ? 255 : inward < border ? 255 : inward == border ? 90 : 0;
        }
    }
    if (!opaque)
        rgba[(static_cast<std::size_t>(side / 2) * side + side / 2) * 4 + 3] = 255;  // a speck in the middle
    return rgba;
}

TEST(TextureCoverageTest, TellsWhereAPictureIsWhollyTransparent) {
    const engine::TextureCoverage frame(100, 100, framePixels(100, 12, false));
    EXPECT_FALSE(frame.isOpaque());
    struct Look {
        int left, top, right, bottom;
        bool visible;
    };
    // The border is texels 0 … 12 from each edge (its inner edge half transparent), the speck at 50.
    for (const Look& look :
         {Look{0, 0, 3, 3, true}, Look{24, 24, 47, 47, false}, Look{24, 24, 49, 49, false},
          Look{24, 24, 50, 50, true}, Look{13, 13, 86, 40, false}, Look{12, 30, 12, 40, true},
          Look{56, 16, 79, 40, false}, Look{90, 90, 99, 99, true}, Look{-50, 30, 5, 40, true},
          Look{30, 30, 40, 200, true}}) {
        EXPECT_EQ(frame.anyVisible(look.left, look.top, look.right, look.bottom), look.visible)
            << look.left << "," << look.top << " … " << look.right << "," << look.bottom;
    }
    EXPECT_TRUE(engine::TextureCoverage(100, 100, framePixels(100, 12, true)).isOpaque());
    EXPECT_TRUE(engine::TextureCoverage().anyVisible(0, 0, 10, 10)) << "unknown: assumed to show";
}

struct LessWorkCase {
    const char* name;
    engine::Vec2 position;  ///< the picture's lower left corner, design units
    float scaleX = 1;
    float scaleY = 1;
    engine::Color4B color{255, 255, 255, 255};
    engine::BlendMode blend = engine::BlendMode::Normal;
    bool greyed = false;
};

class GlesLessWorkTest : public ::testing::TestWithParam<LessWorkCase> {
protected:
    void SetUp() override { ASSERT_TRUE(gpu.open(kWidth, kHeight)) << "no OpenGL ES context from EGL"; }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    /// Stripes of colour for the pictures to blend onto.
    void addBackdrop() {
        for (int i = 0; i < 8; ++i) {
            const engine::Rect stripe{100.0f * i, 0, 100, engine::Director::kDesignHeight};
            queue.addQuad(
                {}, stripe, nullptr, {0, 0, 1, 1},
                {static_cast<std::uint8_t>(i * 30), 120, static_cast<std::uint8_t>(240 - i * 30), 255},
                engine::BlendMode::Normal, false);
        }
    }
    void addPicture(const engine::Texture2D* texture, const LessWorkCase& c) {
        const engine::Size size{static_cast<float>(texture->getPixelsWide()) * 2,
                                static_cast<float>(texture->getPixelsHigh()) * 2};
        queue.addQuad({c.scaleX, 0, 0, c.scaleY, c.position.x, c.position.y}, {{0, 0}, size}, texture,
                      {0, 0, 1, 1}, c.color, c.blend, c.greyed);
    }

    GlesComparison gpu;
    engine::RenderQueue queue;
};

TEST_P(GlesLessWorkTest, AFrameWithAnEmptyMiddleDrawsAsOnTheCpu) {
    engine::RefPtr<engine::Texture2D> frame =
        engine::Texture2D::create(300, 300, framePixels(300, 14, false));
    addBackdrop();
    addPicture(frame.get(), GetParam());
    EXPECT_TRUE(gpu.drawAlike(queue, std::string("less-work-") + GetParam().name));
}

// Corners on and between pixels, shrunk and stretched so the cuts fall between texels,
// flipped, tinted, faded, added as light, greyed, and partly off the screen.
INSTANTIATE_TEST_SUITE_P(
    Frames, GlesLessWorkTest,
    ::testing::Values(
        LessWorkCase{"on_pixels", {100, 200}}, LessWorkCase{"between_pixels", {101.3f, 203.7f}},
        LessWorkCase{"shrunk", {97.1f, 301.9f}, 0.61f, 0.73f},
        LessWorkCase{"stretched", {50.5f, 100.2f}, 1.37f, 2.11f},
        LessWorkCase{"flipped", {700.3f, 900.6f}, -1.3f, -1},
        LessWorkCase{"tinted_and_faded", {100, 200}, 1, 1, {250, 140, 60, 170}},
        LessWorkCase{"light", {120.5f, 220}, 1.1f, 1.1f, {255, 255, 255, 200}, engine::BlendMode::Additive},
        LessWorkCase{"greyed", {100, 200}, 1, 1, {255, 255, 255, 255}, engine::BlendMode::Normal, true},
        LessWorkCase{"off_screen", {-300.7f, 1000.3f}, 1.2f, 1.2f}),
    [](const ::testing::TestParamInfo<LessWorkCase>& info) { return std::string(info.param.name); });

TEST_F(GlesLessWorkTest, NoSquareLeftOutHoldsAVisibleTexel) {
    // A transparent picture with one visible texel in each 64 × 64 block, at the first or
    // last texels of a tile (of 8) and of a square (of 32): drawn unscaled on whole pixels,
    // where each pixel takes one texel's centre, at offsets that put the squares' edges on
    // every kind of texel. Not a single pixel may be missing.
    constexpr int side = 256;
    constexpr int places[] = {0, 6, 7, 24, 25};
    std::vector<std::uint8_t> rgba(side * side * 4, 0);
    for (int by = 0; by < side / 64; ++by) {
        for (int bx = 0; bx < side / 64; ++bx) {
            const int place = places[(bx + by) % 5];
            std::uint8_t* p =
                rgba.data() + (static_cast<std::size_t>(by * 64 + place) * side + bx * 64 + place) * 4;
            p[0] = 255;
            p[1] = 255;
            p[3] = 255;
        }
    }
    engine::RefPtr<engine::Texture2D> specks = engine::Texture2D::create(side, side, std::move(rgba));
    for (const int offset : {0, 1, 3, 6, 25, 26, 31}) {
        queue.clear();
        addBackdrop();
        // Design units are half pixels: the picture starts `offset` pixels past a square's edge.
        addPicture(specks.get(), {"specks", {64.0f + 2.0f * offset, 96.0f + 2.0f * offset}});
        EXPECT_TRUE(gpu.drawAlike(queue, "less-work-specks-" + std::to_string(offset)));
        EXPECT_EQ(gpu.lastDifference.far, 0u) << "offset " << offset;
    }
}

TEST_F(GlesLessWorkTest, OnlyWhatCoversWhatLiesBelowIsDrawnWithoutBlending) {
    engine::RefPtr<engine::Texture2D> opaque =
        engine::Texture2D::create(150, 150, framePixels(150, 14, true));
    engine::RefPtr<engine::Texture2D> frame =
        engine::Texture2D::create(150, 150, framePixels(150, 14, false));
    struct Expectation {
        LessWorkCase picture;
        bool opaqueTexture;
        bool unblended;
    };
    for (const Expectation& e :
         {Expectation{{"opaque", {100.4f, 200.2f}}, true, true},
          Expectation{{"opaque_tinted", {100, 200}, 1, 1, {200, 100, 50, 255}}, true, true},
          Expectation{{"opaque_faded", {100, 200}, 1, 1, {255, 255, 255, 254}}, true, false},
          Expectation{
              {"opaque_greyed", {100, 200}, 1, 1, {255, 255, 255, 255}, engine::BlendMode::Normal, true},
              true,
              true},
          Expectation{{"opaque_light", {100, 200}, 1, 1, {255, 255, 255, 255}, engine::BlendMode::Additive},
                      true,
                      false},
          Expectation{{"frame", {100, 200}}, false, false}}) {
        queue.clear();
        addBackdrop();
        addPicture(e.opaqueTexture ? opaque.get() : frame.get(), e.picture);
        EXPECT_TRUE(gpu.drawAlike(queue, std::string("less-work-") + e.picture.name));
        // The backdrop's plain opaque colours are one unblended batch of their own.
        EXPECT_EQ(gpu.gles->getLastOpaqueDrawCalls(), e.unblended ? 2u : 1u) << e.picture.name;
    }
}

}  // namespace
