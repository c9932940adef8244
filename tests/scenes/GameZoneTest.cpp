// Where the walls, pegs and buckets of the physics world stand, what they collide with and
// how they bounce, on a 9:16 and a 3:4 screen.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <vector>

#include "PhysicsFixture.h"

namespace game::testing {
namespace {

// The x positions expected on one screen, written as plain numbers so the test does not repeat the
// layout's own arithmetic. A GameZone is built from the width and edges, its finished Box2D bodies
// are read back as StaticPart values, and those are compared with bucketX and pegX, which run from
// left to right in scene units.
struct Screen {
    const char* name;
    float width;
    float leftEdge;
    float rightEdge;
    std::array<float, 5> bucketX;
    std::array<float, 6> pegX;
};

// A static fixture as the test reads it back, in scene units.
struct StaticPart {
    std::uint16_t category;
    std::uint16_t mask;
    float friction;
    float restitution;
    const engine::Node* userData;
    b2Shape::Type shape;
    engine::Vec2 centre;  // of a box or circle
    engine::Vec2 half;    // a box's half extents; a circle's radius in x
    engine::Vec2 from;    // an edge's ends
    engine::Vec2 to;
};

class GameZoneTest : public PhysicsFixture, public ::testing::WithParamInterface<Screen> {
protected:
    static constexpr float kH = 1280;
    static constexpr float kUnit = physics_world::kPhysicsScale;

    static engine::Vec2 scene(b2Vec2 metres) { return {metres.x * kUnit, metres.y * kUnit}; }

    // Reads the first fixture and ignores the body's position, so the result is in scene
    // coordinates only while the body has one fixture and sits at the origin; parts checks both.
    // Only the vectors that fit the shape are filled, the others stay zero.
    static StaticPart read(b2Body& body) {
        const b2Fixture* fixture = body.GetFixtureList();
        StaticPart part{fixture->GetFilterData().categoryBits,
                        fixture->GetFilterData().maskBits,
                        fixture->GetFriction(),
                        fixture->GetRestitution(),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr)
                        reinterpret_cast<const engine::Node*>(body.GetUserData().pointer),
                        fixture->GetType(),
                        {},
                        {},
                        {},
                        {}};
        if (const auto* edge = dynamic_cast<const b2EdgeShape*>(fixture->GetShape())) {
            part.from = scene(edge->m_vertex1);
            part.to = scene(edge->m_vertex2);
        } else if (const auto* circle = dynamic_cast<const b2CircleShape*>(fixture->GetShape())) {
            part.centre = scene(circle->m_p);
            part.half = {circle->m_radius * kUnit, circle->m_radius * kUnit};
        } else if (const auto* box = dynamic_cast<const b2PolygonShape*>(fixture->GetShape())) {
            // The smallest and largest x and y among the corners give the box, whatever order the
            // corners come in: x from 40 to 100 gives centre 70 and half extent 30. This measures
            // an upright box; a rotated one would yield its bounding box.
            b2Vec2 low = box->m_vertices[0];
            b2Vec2 high = low;
            for (int i = 1; i < box->m_count; ++i) {
                low = b2Min(low, box->m_vertices[i]);
                high = b2Max(high, box->m_vertices[i]);
            }
            part.centre = scene(0.5f * (low + high));
            part.half = scene(0.5f * (high - low));
        }
        return part;
    }

    /// Every static part of the world with this category, in the order they were made.
    std::vector<StaticPart> parts(b2World* physics, std::uint16_t category) const {
        std::vector<StaticPart> found;
        for (b2Body* body = physics->GetBodyList(); body; body = body->GetNext()) {
            // These checks come before the category filter, so they cover every body. A dynamic
            // bubble in the world would fail them.
            EXPECT_EQ(body->GetType(), b2_staticBody);
            EXPECT_EQ(scene(body->GetPosition()), (engine::Vec2{0, 0}));
            EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr) << "one fixture a body";
            if (body->GetFixtureList()->GetFilterData().categoryBits == category)
                found.push_back(read(*body));
        }
        std::reverse(found.begin(), found.end());  // the world lists the newest body first
        return found;
    }
};

TEST_P(GameZoneTest, WallsPegsAndBucketsStandWhereTheLayoutPutsThem) {
    const Screen& screen = GetParam();
    const engine::Size visible{screen.width, kH};
    engine::Node* back = engine::Node::create();
    engine::Node* front = engine::Node::create();
    // The back layer sits 320 units lower than the front one. Sprite positions are compared within
    // their own layers, and a body placed from its back sprite's world position would come out 320
    // units too low.
    back->setPosition(0, -kH / 4);
    root->addChild(back);
    root->addChild(front);
    const GameZone::Buckets sprites = GameZone::addBuckets(back, front, visible, 1);
    GameZone layout(visible, screen.leftEdge, screen.rightEdge);
    b2World* physics = layout.initGameZone(root, score, board);
    layout.addEdges();
    layout.addCanBodys(sprites);

    EXPECT_EQ(physics->GetGravity(), b2Vec2(0, -2.8f));
    // An edge has no thickness; continuous collision keeps a fast bubble from passing through it
    // between two steps.
    EXPECT_TRUE(physics->GetContinuousPhysics());
    // The groups looked up below add up to 4 + 5 + 6 + 6 = 21 bodies. The total also catches a
    // body whose category none of those lookups asks for.
    EXPECT_EQ(physics->GetBodyCount(), kStaticBodies);

    const float l = screen.leftEdge;
    const float r = screen.rightEdge;
    const std::vector<StaticPart> edges = parts(physics, 4);
    ASSERT_EQ(edges.size(), 4u);
    // Left, right, top, bottom: the comparison goes by index, so this must match the order in
    // which the edges are created. The top edge lies at 1920, 640 above the visible height of
    // 1280.
    const engine::Vec2 ends[4][2] = {
        {{l, 0}, {l, 1920}}, {{r, 0}, {r, 1920}}, {{l, 1920}, {r, 1920}}, {{l, 0}, {r, 0}}};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        SCOPED_TRACE("edge " + std::to_string(i));
        EXPECT_EQ(edges[i].shape, b2Shape::e_edge);
        EXPECT_NEAR(edges[i].from.x, ends[i][0].x, 1e-3f);
        EXPECT_NEAR(edges[i].from.y, ends[i][0].y, 1e-3f);
        EXPECT_NEAR(edges[i].to.x, ends[i][1].x, 1e-3f);
        EXPECT_NEAR(edges[i].to.y, ends[i][1].y, 1e-3f);
        // Box2D by default mixes friction as the root of the product, so zero here makes the
        // contact frictionless whatever the bubble has. For restitution it takes the larger value,
        // so the bubble can raise the 0.5 but not lower it.
        EXPECT_EQ(edges[i].friction, 0);
        EXPECT_FLOAT_EQ(edges[i].restitution, 0.5f);
        EXPECT_EQ(edges[i].mask, 2);
        EXPECT_EQ(edges[i].userData, nullptr);
    }

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("bucket " + std::to_string(i));
        // Each bucket has a category bit of its own, 32, 64, 128, 256 and 512 from left to right,
        // so a lookup must find exactly one body.
        const std::vector<StaticPart> bucket = parts(physics, static_cast<std::uint16_t>(32 << i));
        ASSERT_EQ(bucket.size(), 1u);
        const StaticPart& b = bucket[0];
        EXPECT_EQ(b.shape, b2Shape::e_polygon);
        EXPECT_NEAR(b.centre.x, screen.bucketX[static_cast<std::size_t>(i)], 1e-3f);
        EXPECT_NEAR(b.centre.y, 0.07f * kH, 1e-3f);
        EXPECT_NEAR(b.half.x, kBucketPicture.width / 2, 1e-3f);
        // Centre height and half height are both 89.6, so the body spans 0 to 179.2, the height at
        // which the peg posts begin.
        EXPECT_NEAR(b.half.y, 0.07f * kH, 1e-3f);
        EXPECT_FLOAT_EQ(b.friction, 0.2f);
        EXPECT_EQ(b.restitution, 0);
        EXPECT_EQ(b.mask, 2);
        EXPECT_EQ(b.userData, sprites[static_cast<std::size_t>(i)]);

        // The sprites: backs in the back layer, fronts in the front layer, at one place.
        const engine::Sprite* sprite = sprites[static_cast<std::size_t>(i)];
        EXPECT_EQ(sprite->getParent(), back);
        EXPECT_EQ(sprite->getLocalZOrder(), 10);
        EXPECT_EQ(sprite->getPosition(),
                  (engine::Vec2{screen.bucketX[static_cast<std::size_t>(i)], 0.17f * kH}));
        const engine::Node* frontSprite = front->getChildren().at(static_cast<std::size_t>(i));
        EXPECT_EQ(frontSprite->getLocalZOrder(), 50);
        EXPECT_EQ(frontSprite->getPosition(), sprite->getPosition());
    }

    // A peg is two bodies, a post and a round cap, paired by index because both lists keep
    // creation order. The post spans 179.2 to 230.4; the cap, radius 23.04 around 243.2, starts at
    // 220.16, so they overlap without a gap.
    const std::vector<StaticPart> posts = parts(physics, 8);
    const std::vector<StaticPart> caps = parts(physics, 16);
    ASSERT_EQ(posts.size(), 6u);
    ASSERT_EQ(caps.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        SCOPED_TRACE("peg " + std::to_string(j));
        EXPECT_EQ(posts[j].shape, b2Shape::e_polygon);
        EXPECT_NEAR(posts[j].centre.x, screen.pegX[j], 1e-3f);
        EXPECT_NEAR(posts[j].centre.y, 0.16f * kH, 1e-3f);
        EXPECT_NEAR(posts[j].half.x, 0.018f * kH, 1e-3f);
        EXPECT_NEAR(posts[j].half.y, 0.02f * kH, 1e-3f);
        EXPECT_EQ(posts[j].friction, 0);
        EXPECT_FLOAT_EQ(posts[j].restitution, 0.5f);
        EXPECT_EQ(posts[j].mask, 2);

        EXPECT_EQ(caps[j].shape, b2Shape::e_circle);
        EXPECT_NEAR(caps[j].centre.x, screen.pegX[j], 1e-3f);
        EXPECT_NEAR(caps[j].centre.y, 0.19f * kH, 1e-3f);
        EXPECT_NEAR(caps[j].half.x, 0.018f * kH, 1e-3f);
        EXPECT_EQ(caps[j].friction, 0);
        EXPECT_FLOAT_EQ(caps[j].restitution, 0.8f);
        EXPECT_EQ(caps[j].mask, 2);
    }
}

// The second screen centres the same 720 wide playfield in 960, so each x is the first screen's
// plus (960 - 720) / 2 = 120: bucket 84 becomes 204.
INSTANTIATE_TEST_SUITE_P(Screens, GameZoneTest,
                         ::testing::Values(Screen{"Tall",
                                                  720,
                                                  0,
                                                  720,
                                                  {84, 222, 360, 498, 636},
                                                  {14.4f, 152.64f, 290.88f, 429.12f, 567.36f, 705.6f}},
                                           Screen{"ThreeByFour",
                                                  960,
                                                  120,
                                                  840,
                                                  {204, 342, 480, 618, 756},
                                                  {134.4f, 272.64f, 410.88f, 549.12f, 687.36f, 825.6f}}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

using GameZoneSetUpTest = PhysicsFixture;

TEST_F(GameZoneSetUpTest, BubbleBodiesCollideWithEveryStaticPartButNotWithEachOther) {
    const b2Fixture* bubble = bodyOf(dropBubble({360, 800}))->GetFixtureList();
    const b2Fixture* other = bodyOf(dropBubble({360, 800}))->GetFixtureList();
    // Both sides must accept each other, as in Box2D's default filter when group indices do not
    // decide. The static parts have mask 2, so a bubble needs category bit 2.
    const auto collide = [](const b2Fixture* a, const b2Fixture* b) {
        const b2Filter& fa = a->GetFilterData();
        const b2Filter& fb = b->GetFilterData();
        return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
    };
    int statics = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody)
            continue;
        ++statics;
        EXPECT_TRUE(collide(bubble, body->GetFixtureList()))
            << "category " << body->GetFixtureList()->GetFilterData().categoryBits;
    }
    // Without this count, a world with no static bodies would pass the loop unchecked.
    EXPECT_EQ(statics, kStaticBodies);
    EXPECT_FALSE(collide(bubble, other));
}

TEST_F(GameZoneSetUpTest, BuildingBeforeTheWorldOrWithoutPicturesSaysWhatIsMissing) {
    GameZone early(kScreen, 0, kScreen.width);
    clearLog();
    early.addEdges();
    early.addCanBodys(buckets);
    early.step(kFrame);
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("call initGameZone first"), std::string::npos) << logLines[0];

    b2World* physics = early.initGameZone(root, score, board);
    GameZone::Buckets missing = buckets;
    missing[3] = nullptr;
    clearLog();
    early.addCanBodys(missing);
    // The early addEdges is not made up for later, so the 4 edges are absent, and the null entry
    // costs only its own bucket: 21 - 4 - 1 = 16 bodies.
    EXPECT_EQ(physics->GetBodyCount(), kStaticBodies - 4 - 1);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("bucket 3"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace game::testing
