// The pink cat: its body, prop and pace, the throw and the return to idle, and the bubble
// that breathes with the cat.
#include <algorithm>

#include "ShooterFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "shooter/CatPink.h"

namespace game::testing {
namespace {

using CatPinkTest = ShooterFixture;

TEST_F(CatPinkTest, StandsOnItsPropWithTheBodyAtTheLaunchPointPlayingIdle) {
    CatPink* cat = addCat<CatPink>();
    ASSERT_NE(cat->getCatArmature(), nullptr);
    // Positions here are in the shooter's own space, so neither the launch point nor the 0.9 board
    // scale enters: {0, 0} is the launch point itself.
    expectNear(cat->getCatArmature()->getPosition(), {0, 0});
    stepFrames(1);
    EXPECT_EQ(cat->getCatArmature()->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_TRUE(cat->getCatArmature()->getAnimation()->isPlaying());
    ASSERT_NE(cat->getPropSprite(), nullptr);
    EXPECT_EQ(cat->getPropSprite()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("muzhuang.png"));
    // An anchor of {0.5, 1} is the top middle, so the prop hangs down from {-250, -30}, the point
    // where the reserved bubble waits.
    EXPECT_EQ(cat->getPropSprite()->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    expectNear(cat->getPropSprite()->getPosition(), {-250, -30});
    EXPECT_FLOAT_EQ(cat->getPaceRatio(), 0.9f);
}

TEST_F(CatPinkTest, AShotPlaysTheThrowThenIdleAgainAfterAFifthOfASecondAndABit) {
    CatPink* cat = addCat<CatPink>();
    engine::ArmatureAnimation* body = cat->getCatArmature()->getAnimation();
    // The queue is filled without fillAndSettle() so that the first shot comes one frame later,
    // well inside the 0.6 s the shooter is given to get ready. The shot must return 0 and leave
    // the body in idle.
    cat->catReady(kRed, kBlue, 10);
    stepFrames(1);
    EXPECT_EQ(cat->shootBubble(kGreen), 0);
    EXPECT_EQ(body->getCurrentMovementID(), "idle") << "a refused shot does not throw";

    stepSeconds(0.6f);
    ASSERT_EQ(cat->shootBubble(kGreen), kRed);
    EXPECT_EQ(body->getCurrentMovementID(), "throw");
    stepFrames(18);  // 0.3 s
    EXPECT_EQ(body->getCurrentMovementID(), "throw");
    stepFrames(1);  // 0.3167 s, past 0.3125 s
    EXPECT_EQ(body->getCurrentMovementID(), "idle");
}

TEST_F(CatPinkTest, ThePreparedBubbleBreathesWithTheCat) {
    CatPink* cat = addCat<CatPink>();
    fillAndSettle(cat, kRed, kBlue, 10);
    engine::Sprite* bubble = cat->getPreparedBubble();

    // Over two idle loops the bubble grows to 1.05 on "Small" and shrinks back on "Big",
    // each under the breathing tag, and the reserved bubble stays as it is.
    float largest = 0;
    // The minimum restarts at each new peak, so the scale of 1 before the growth cannot pass for
    // the shrink. A run of 1.0, 1.05, 1.0 ends with 1.0 here, while one that stayed at 1.05 would
    // end with 1.05 and fail.
    float smallestAfterLargest = 2;
    bool breathing = false;
    for (int frame = 0; frame < 240; ++frame) {
        stepFrames(1);
        breathing = breathing || bubble->getActionByTag(shooter::kBreathingActionTag) != nullptr;
        if (bubble->getScale() > largest) {
            largest = bubble->getScale();
            smallestAfterLargest = largest;
        }
        smallestAfterLargest = std::min(smallestAfterLargest, bubble->getScale());
        EXPECT_FLOAT_EQ(cat->getReservedBubble()->getScale(), 1.0f);
    }
    EXPECT_TRUE(breathing);
    EXPECT_NEAR(largest, 1.05f, 0.001f);
    EXPECT_NEAR(smallestAfterLargest, 1.0f, 0.001f);
}

TEST_F(CatPinkTest, ASwappedOutBubbleStopsBreathing) {
    CatPink* cat = addCat<CatPink>();
    fillAndSettle(cat, kRed, kBlue, 10);
    // The event is sent by hand, so the growth starts at a known moment instead of waiting for the
    // idle animation to reach it.
    cat->onFrameEvent("Small");
    stepSeconds(0.5f);
    // The pointer is kept across the swap because the check is about this very bubble, whatever
    // getPreparedBubble() returns afterwards. It must already be above 1.02, or a later scale of 1
    // would prove nothing.
    engine::Sprite* red = cat->getPreparedBubble();
    ASSERT_GT(red->getScale(), 1.02f);
    cat->exchangeBubble();
    stepSeconds(1);
    EXPECT_NEAR(red->getScale(), 1.0f, 0.001f);
    EXPECT_EQ(red->getActionByTag(shooter::kBreathingActionTag), nullptr);
}

}  // namespace
}  // namespace game::testing
