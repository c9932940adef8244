// Each kind of drawing the engine does, drawn by OpenGL ES and by the CPU rasterizer from
// one render queue: sprites upright, between pixels, scaled, flipped and turned, tinted,
// faded, added as light, greyed, plain colour, clipped, and triangles with a colour at each
// corner (progress timers, particles). And the batches: one draw call each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GlesComparison.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace {

// A quarter of a phone's screen: a pixel is four design units.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr float kPixelsPerUnit = kHeight / engine::Director::kDesignHeight;

/// A 40 × 24 picture with every kind of texel: a colour gradient, opaque, transparent and
/// half-transparent bands, and a one-texel checker at its right edge.
engine::Texture2D* makePattern() {
    constexpr int w = 40, h = 24;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = rgba.data() + (y * w + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 6);
            p[1] = static_cast<std::uint8_t>(y * 10);
            p[2] = static_cast<std::uint8_t>(x >= 32 ? ((x + y) % 2) * 255 : 255 - x * 6);
            p[3] = static_cast<std::uint8_t>(y < 6 ? 255 : y < 10 ? 0 : y < 16 ? 128 : 40 + x * 5);
        }
    }
    return engine::Texture2D::create(w, h, std::move(rgba));
}

/// A node's transform as the scene graph makes it: at `centre`, turned clockwise by
/// `degrees`, scaled, about the middle of a `size` rectangle.
engine::AffineTransform placed(engine::Vec2 centre, float degrees, float scaleX, float scaleY,
                               engine::Size size) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    engine::AffineTransform turn{cosine * scaleX, -sine * scaleX, sine * scaleY,
                                 cosine * scaleY, centre.x,       centre.y};
    engine::AffineTransform toMiddle{1, 0, 0, 1, -size.width / 2, -size.height / 2};
    return turn * toMiddle;
}

struct DrawCase {
    const char* name;
    engine::Vec2 centre;  ///< design units
    float degrees = 0;
    float scaleX = 1;
    float scaleY = 1;
    engine::Color4B color{255, 255, 255, 255};
    engine::BlendMode blend = engine::BlendMode::Normal;
    bool greyed = false;
    bool plainColour = false;
    bool clipped = false;
};

class GlesPrimitivesTest : public ::testing::TestWithParam<DrawCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(gpu.open(kWidth, kHeight)) << "no OpenGL ES context from EGL";
        pattern = makePattern();
    }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    /// A backdrop of two plain colours for the drawing to blend onto.
    void addBackdrop() {
        const engine::Rect half{0, 0, engine::Director::kDesignWidth / 2, engine::Director::kDesignHeight};
        queue.addQuad({}, half, nullptr, {0, 0, 1, 1}, {40, 90, 160, 255}, engine::BlendMode::Normal, false);
        queue.addQuad({1, 0, 0, 1, half.size.width, 0}, half, nullptr, {0, 0, 1, 1}, {230, 220, 200, 255},
                      engine::BlendMode::Normal, false);
    }

    GlesComparison gpu;
    engine::RefPtr<engine::Texture2D> pattern;
    engine::RenderQueue queue;
};

TEST_P(GlesPrimitivesTest, DrawsAsTheCpuRasterizerDoes) {
    const DrawCase& c = GetParam();
    addBackdrop();
    // The picture at its own size in pixels (a texel a pixel when unscaled).
    const engine::Size size{40 / kPixelsPerUnit, 24 / kPixelsPerUnit};
    if (c.clipped)
        queue.pushClip({c.centre.x - 37.3f, c.centre.y - 21.7f, 61.9f, 50.2f});
    queue.addQuad(placed(c.centre, c.degrees, c.scaleX, c.scaleY, size), {{0, 0}, size},
                  c.plainColour ? nullptr : pattern.get(), {0, 0, 1, 1}, c.color, c.blend, c.greyed);
    if (c.clipped)
        queue.popClip();
    EXPECT_TRUE(gpu.drawAlike(queue, std::string("primitive-") + c.name));
}

// Centres in design units: 400 is the middle of the screen, a pixel is four units.
INSTANTIATE_TEST_SUITE_P(
    Sprites, GlesPrimitivesTest,
    ::testing::Values(
        DrawCase{"upright", {400, 640}}, DrawCase{"between_pixels", {401.3f, 638.9f}},
        DrawCase{"shrunk", {400, 640}, 0, 0.37f, 0.37f},
        DrawCase{"stretched", {400.7f, 640.2f}, 0, 2.5f, 1.7f}, DrawCase{"flipped_x", {400, 640}, 0, -1, 1},
        DrawCase{"flipped_y", {399.5f, 640}, 0, 1, -1}, DrawCase{"turned_30", {400, 640}, 30},
        DrawCase{"turned_90", {402.3f, 641.7f}, 90},
        DrawCase{"turned_and_scaled", {400, 640}, -17, 1.3f, 1.3f},
        DrawCase{"tinted", {400, 640}, 0, 1, 1, {200, 120, 60, 255}},
        DrawCase{"faded", {400, 640}, 0, 1, 1, {255, 255, 255, 128}},
        DrawCase{"light", {400, 640}, 12, 1, 1, {255, 200, 255, 200}, engine::BlendMode::Additive},
        DrawCase{"greyed", {400, 640}, 0, 1, 1, {255, 230, 200, 255}, engine::BlendMode::Normal, true},
        DrawCase{"plain_colour",
                 {400.4f, 640},
                 20,
                 1,
                 1,
                 {250, 40, 90, 150},
                 engine::BlendMode::Normal,
                 false,
                 true},
        DrawCase{"clipped",
                 {400, 640},
                 25,
                 1.2f,
                 1.2f,
                 {255, 255, 255, 255},
                 engine::BlendMode::Normal,
                 false,
                 false,
                 true}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

class GlesTrianglesTest : public GlesPrimitivesTest {};

TEST_F(GlesTrianglesTest, AFanWithAColourAtEachCornerDrawsAsTheCpuRasterizerDoes) {
    // As a radial progress timer and a particle draw: triangles given in world coordinates.
    addBackdrop();
    std::vector<engine::Vertex> corners{{{400, 640}, {0.5f, 0.5f}, {255, 255, 255, 255}}};
    for (int i = 0; i <= 7; ++i) {
        const float angle = static_cast<float>(i) * 0.8f;
        corners.push_back({{400 + 90 * std::sin(angle), 640 + 90 * std::cos(angle)},
                           {0.5f + 0.5f * std::sin(angle), 0.5f - 0.5f * std::cos(angle)},
                           {static_cast<std::uint8_t>(i * 30), 200, static_cast<std::uint8_t>(255 - i * 30),
                            static_cast<std::uint8_t>(255 - i * 20)}});
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    queue.addTriangles(corners, indices, pattern.get(), engine::BlendMode::Normal, false);
    EXPECT_TRUE(gpu.drawAlike(queue, "fan"));
}

TEST_F(GlesTrianglesTest, EachBatchIsOneDrawCall) {
    engine::RefPtr<engine::Texture2D> other = makePattern();
    const engine::Rect box{0, 0, 30, 30};
    for (int i = 0; i < 40; ++i)
        queue.addQuad({1, 0, 0, 1, 10.0f * i, 100}, box, pattern.get(), {0, 0, 1, 1}, {255, 255, 255, 255},
                      engine::BlendMode::Normal, false);
    for (int i = 0; i < 10; ++i)
        queue.addQuad({1, 0, 0, 1, 10.0f * i, 300}, box, other.get(), {0, 0, 1, 1}, {255, 255, 255, 255},
                      engine::BlendMode::Normal, false);
    queue.addQuad({1, 0, 0, 1, 0, 500}, box, other.get(), {0, 0, 1, 1}, {255, 255, 255, 255},
                  engine::BlendMode::Additive, false);
    ASSERT_EQ(queue.getBatches().size(), 3u);
    EXPECT_TRUE(gpu.drawAlike(queue, "batches"));
    EXPECT_EQ(gpu.gles->getLastDrawCalls(), 3u);
}

}  // namespace
