// Progress timers: the shown part of the picture for radial and bar kinds, as triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

// The drawing tests render one timer into a queue and judge it by the triangles that come out, not
// by the timer's own getters. The queue is folded into a total area and a bounding box, which are
// compared with a row of the case table or with figures worked out by hand. Neither figure is
// enough alone: a wrong shape can have the right area, and a wrong area can fill the right box.
// The timer must be in the fixture's scene before the director renders, or nothing of it reaches
// the queue.
struct ShownPart {
    float area = 0;
    Rect bounds;
};

/// The world area and bounding box of every triangle in the queue.
ShownPart measure(const RenderQueue& queue) {
    ShownPart part;
    const auto& v = queue.getVertices();
    const auto& idx = queue.getIndices();
    // The limits start inside out, so the first corner replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // Three indices make a triangle. Writing the test as i + 2 < size also copes with an empty
    // list, where size - 2 would wrap around.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two sides is the triangle's area, and the absolute value makes
        // the winding irrelevant. Corners (0, 0), (50, 0), (50, 50) give 2500 / 2 = 1250.
        // Overlapping triangles count twice, so they show up as too much area.
        part.area += std::abs((b - a).cross(c - a)) / 2;
        for (Vec2 p : {a, b, c}) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    // With no triangles the limits are still inside out, so the bounds keep their default.
    if (!idx.empty())
        part.bounds = {minX, minY, maxX - minX, maxY - minY};
    return part;
}

struct TimerCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    ProgressTimer::Type type;
    float percentage;
    bool reverse;
    Vec2 midpoint;
    // How far each axis follows the percentage. With {1, 0} a bar at 30 is 30 wide and keeps its
    // full height; with {1, 1} a bar at 50 shrinks both ways, to 50 × 50 = 2500.
    Vec2 rate;
    float area;   // of the 100 × 100 picture
    Rect bounds;  // in world units; the picture spans (150, 250) … (250, 350)
};

class ProgressTimerTest : public EngineFixture, public ::testing::WithParamInterface<TimerCase> {
protected:
    void SetUp() override {
        // The override replaces the fixture's set-up, so that has to be called by hand.
        EngineFixture::SetUp();
        // Four bytes a pixel, all 255: opaque white, so colours set on the sprite come through
        // unchanged.
        picture = Texture2D::create(100, 100, std::vector<std::uint8_t>(std::size_t{100} * 100 * 4, 255));
    }

    ProgressTimer* timerAt(Vec2 position) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(picture));
        timer->setPosition(position);
        scene->addChild(timer);
        return timer;
    }

    Texture2D* picture = nullptr;
};

using Type = ProgressTimer::Type;

// Radial rows sweep clockwise from the top around the midpoint. 12.5 percent is 45 degrees, a
// triangle from the centre to the top right corner: 50 × 50 / 2 = 1250. A midpoint of (0.25, 0.25)
// stands at (175, 275), 75 from the top and right edges, hence 75 × 75 for a quarter.
const TimerCase kCases[] = {
    {"RadialNothingAtZero", Type::Radial, 0, false, {0.5f, 0.5f}, {1, 1}, 0, {}},
    {"RadialEighthReachesTheTopRightCorner",
     Type::Radial,
     12.5f,
     false,
     {0.5f, 0.5f},
     {1, 1},
     1250,
     {200, 300, 50, 50}},
    {"RadialQuarterIsTheTopRightQuadrant",
     Type::Radial,
     25,
     false,
     {0.5f, 0.5f},
     {1, 1},
     2500,
     {200, 300, 50, 50}},
    {"RadialHalfIsTheRightHalf", Type::Radial, 50, false, {0.5f, 0.5f}, {1, 1}, 5000, {200, 250, 50, 100}},
    {"RadialReversedHalfIsTheLeftHalf",
     Type::Radial,
     50,
     true,
     {0.5f, 0.5f},
     {1, 1},
     5000,
     {150, 250, 50, 100}},
    {"RadialThreeQuartersLeavesTheTopLeft",
     Type::Radial,
     75,
     false,
     {0.5f, 0.5f},
     {1, 1},
     7500,
     {150, 250, 100, 100}},
    {"RadialFullIsThePicture", Type::Radial, 100, false, {0.5f, 0.5f}, {1, 1}, 10000, {150, 250, 100, 100}},
    {"RadialAroundTheBottomEdge", Type::Radial, 50, false, {0.5f, 0}, {1, 1}, 5000, {200, 250, 50, 100}},
    {"RadialOffCentreQuarter", Type::Radial, 25, false, {0.25f, 0.25f}, {1, 1}, 75 * 75, {175, 275, 75, 75}},
    {"BarGrowsRightFromTheLeftEdge", Type::Bar, 30, false, {0, 0.5f}, {1, 0}, 3000, {150, 250, 30, 100}},
    {"BarReversedGrowsLeftFromTheRightEdge",
     Type::Bar,
     30,
     true,
     {0, 0.5f},
     {1, 0},
     3000,
     {220, 250, 30, 100}},
    {"BarGrowsUpFromTheBottom", Type::Bar, 40, false, {0.5f, 0}, {0, 1}, 4000, {150, 250, 100, 40}},
    {"BarGrowsBothWaysFromTheCentre", Type::Bar, 50, false, {0.5f, 0.5f}, {1, 1}, 2500, {175, 275, 50, 50}},
    {"PercentageAboveHundredIsClamped", Type::Bar, 250, false, {0, 0}, {1, 0}, 10000, {150, 250, 100, 100}},
};

TEST_P(ProgressTimerTest, ShowsTheRightPartOfThePicture) {
    const TimerCase& c = GetParam();
    ProgressTimer* timer = timerAt({200, 300});
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percentage);

    RenderQueue queue;
    director->renderScene(queue);
    const ShownPart part = measure(queue);
    EXPECT_NEAR(part.area, c.area, 1.0f);
    // Nothing shown must mean no triangles at all, not flat ones of zero area. There is no box to
    // compare then.
    if (c.area == 0) {
        EXPECT_TRUE(queue.getIndices().empty());
        return;
    }
    EXPECT_NEAR(part.bounds.getMinX(), c.bounds.getMinX(), 0.01f);
    EXPECT_NEAR(part.bounds.getMinY(), c.bounds.getMinY(), 0.01f);
    EXPECT_NEAR(part.bounds.getMaxX(), c.bounds.getMaxX(), 0.01f);
    EXPECT_NEAR(part.bounds.getMaxY(), c.bounds.getMaxY(), 0.01f);
    // Every corner samples the picture where it stands (texture v runs downwards).
    for (const Vertex& v : queue.getVertices()) {
        // For example, a corner at (200, 350), the middle of the top edge, must have the texture
        // coordinates (0.5, 0).
        EXPECT_NEAR(v.texCoord.x, (v.position.x - 150) / 100, 1e-4f);
        EXPECT_NEAR(v.texCoord.y, 1 - (v.position.y - 250) / 100, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgressTimerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTimerTest, FollowsTheNodeTransformAndTheSpritesLook) {
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    sprite->setGreyed(true);
    sprite->setBlendMode(BlendMode::Additive);
    sprite->setRotation(45);  // the sprite's own transform is not used
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setPosition(200, 300);
    timer->setScale(2, 0.5f);
    timer->setRotation(90);  // clockwise: the top-right quadrant ends up bottom-right
    timer->setPercentage(25);
    timer->setOpacity(128);
    scene->addChild(timer);

    RenderQueue queue;
    director->renderScene(queue);
    const ShownPart part = measure(queue);
    // The quadrant is 50 × 50. The scale makes it 100 × 25, the same area, and the quarter turn
    // makes it 25 wide and 100 tall, hanging down and right from (200, 300).
    EXPECT_NEAR(part.area, 2500, 1.0f);
    EXPECT_NEAR(part.bounds.getMinX(), 200, 0.01f);
    EXPECT_NEAR(part.bounds.getMaxX(), 225, 0.01f);
    EXPECT_NEAR(part.bounds.getMinY(), 200, 0.01f);
    EXPECT_NEAR(part.bounds.getMaxY(), 300, 0.01f);
    // Stops the test here if it fails, since the lines below index the first batch.
    ASSERT_EQ(queue.getBatches().size(), 1u);
    EXPECT_EQ(queue.getBatches()[0].texture, picture);
    EXPECT_EQ(queue.getBatches()[0].blend, BlendMode::Additive);
    EXPECT_TRUE(queue.getBatches()[0].greyed);
    // The opacities of sprite and timer multiply: 128 × 128 / 255 is about 64.
    EXPECT_EQ(queue.getVertices()[0].color, (Color4B{255, 0, 0, 64}));
}

TEST_F(ProgressTimerTest, NeedsASprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::testing
