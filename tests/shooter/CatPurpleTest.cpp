// The purple cat's cannon: where it stands, how it follows the aim of a taken touch, the kick
// of a shot, and the cat's toss of the next bubble.
#include "ShooterFixture.h"
#include "shooter/CatPurple.h"

namespace game::testing {
namespace {

using CatPurpleTest = ShooterFixture;

TEST_F(CatPurpleTest, TheCannonSitsOnItsCarriageAtTheLaunchPointAndTheCatAtTheReservedBubble) {
    CatPurple* cat = addCat<CatPurple>();
    ASSERT_NE(cat->getCatArmature(), nullptr);
    expectNear(cat->getCatArmature()->getPosition(), {-250, -30});
    stepFrames(1);
    EXPECT_EQ(cat->getCatArmature()->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_FLOAT_EQ(cat->getPaceRatio(), 1.2f);

    engine::Sprite* cannon = cat->getCannon();
    engine::Sprite* base = cat->getCannonBase();
    EXPECT_EQ(cannon->getAnchorPoint(), (engine::Vec2{0.5110410f, 0.5024390f}));
    EXPECT_EQ(base->getAnchorPoint(), (engine::Vec2{0.5110410f, 0.5609756f}));
    EXPECT_EQ(cannon->getLocalZOrder(), -1);
    EXPECT_EQ(base->getLocalZOrder(), -2);
    EXPECT_FLOAT_EQ(cannon->getScale(), 0.9f);
    expectNear(cannon->getPosition(), {0, 0});
    expectNear(base->getPosition(), {0, 0});
    EXPECT_FLOAT_EQ(cannon->getRotation(), 0);
}

TEST_F(CatPurpleTest, TheCannonFollowsTheAimOfATakenTouchOnly) {
    CatPurple* cat = addCat<CatPurple>();
    fillAndSettle(cat, kRed, kBlue, 10);
    engine::Touch touch(1, atAngle(45));
    ASSERT_TRUE(cat->onTouchBegan(&touch));
    EXPECT_NEAR(cat->getCannon()->getRotation(), 45, 0.01f) << "clockwise from straight up";
    for (const auto& [degrees, rotation] : {std::pair{135.0f, -45.0f}, {170.0f, -75.0f}, {-30.0f, -75.0f}}) {
        SCOPED_TRACE(degrees);
        touch.moveTo(atAngle(degrees));
        cat->onTouchMoved(&touch);
        EXPECT_NEAR(cat->getCannon()->getRotation(), rotation, 0.01f);
    }
    touch.moveTo(atAngle(100));
    cat->onTouchMoved(&touch);
    EXPECT_TRUE(cat->touchToShoot(&touch, false));
    EXPECT_FALSE(cat->isCannonTouched());

    // A move of a touch the shooter did not take (it was refused, or has ended) turns nothing.
    const float rotation = cat->getCannon()->getRotation();
    touch.moveTo(atAngle(30));
    cat->onTouchMoved(&touch);
    EXPECT_FLOAT_EQ(cat->getCannon()->getRotation(), rotation);
    EXPECT_NEAR(cat->getAimingDirection(), 100, 0.01f);
}

TEST_F(CatPurpleTest, AShotKicksTheCannonBackAlongItsBarrelAndTheCatTossesTheNextBubble) {
    CatPurple* cat = addCat<CatPurple>();
    fillAndSettle(cat, kRed, kBlue, 10);
    engine::Touch touch(1, atAngle(60));
    cat->onTouchBegan(&touch);
    ASSERT_TRUE(cat->touchToShoot(&touch, false));
    ASSERT_EQ(cat->shootBubble(kGreen), kRed);
    engine::ArmatureAnimation* body = cat->getCatArmature()->getAnimation();
    EXPECT_EQ(body->getCurrentMovementID(), "toss");

    stepFrames(3);  // 0.05 s: fully back, away from the aim
    const engine::Vec2 kicked = cat->getCannon()->getPosition();
    EXPECT_NEAR(kicked.length(), 14, 0.1f);
    EXPECT_NEAR(std::atan2(kicked.y, kicked.x) * 180 / 3.14159265f, 60 - 180, 0.1f);
    stepFrames(9);  // 0.2 s: back on its carriage
    expectNear(cat->getCannon()->getPosition(), {0, 0}, 1e-3f);
    stepFrames(18);  // 0.5 s
    EXPECT_EQ(body->getCurrentMovementID(), "idle");
}

}  // namespace
}  // namespace game::testing
