// The shooter's queue: filling it at the start of a level, the road of each shot, the last
// bubble leaving the shooter empty, and a refill after extra bubbles were bought.
#include "ShooterFixture.h"
#include "engine/assets/SpriteFrameCache.h"

namespace game::testing {
namespace {

using ShooterQueueTest = ShooterFixture;

TEST_F(ShooterQueueTest, StartsHiddenWithAHundredBubblesAndTheSwapButtonBetweenThePlaces) {
    Cats* cat = addCat<Cats>();
    EXPECT_EQ(cat->getRemainderCount(), 100);
    EXPECT_EQ(shownCount(cat), 100);
    EXPECT_FALSE(cat->getRemainderBubbleCount()->isVisible());
    expectNear(cat->getRemainderBubbleCount()->getPosition(), {-250, -110});
    ASSERT_NE(cat->getExchangeArmature(), nullptr);
    expectNear(cat->getExchangeArmature()->getPosition(), {-125, -15});
    EXPECT_EQ(cat->getAimingDirection(), 90);
    EXPECT_FALSE(cat->getShowAimingFlag());
    EXPECT_EQ(cat->getPaceRatio(), 1.0f);
    EXPECT_FALSE(cat->isBubbleReady());
    EXPECT_EQ(cat->getPreparedBubble(), nullptr);
    EXPECT_EQ(cat->getPreparedBubbleColor(), '3');  // no bubble yet
    expectNear(cat->getPreparedBubbleWorldVec(), kLaunchPoint);
}

TEST_F(ShooterQueueTest, CatReadyFillsTheQueueOnItsTimetable) {
    Cats* cat = addCat<Cats>();
    EXPECT_FLOAT_EQ(cat->catReady(kRed, kBlue, 30), 0.4f);
    EXPECT_EQ(shownCount(cat), 30);
    EXPECT_TRUE(cat->getRemainderBubbleCount()->isVisible());
    EXPECT_EQ(timesPlayed("audio/cat.wav"), 1);

    // The first bubble pops in at the reserved place, with its shine.
    engine::Sprite* first = cat->getPreparedBubble();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(codeOf(first), kRed);
    EXPECT_EQ(first->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubble051.png"));
    EXPECT_EQ(first->getAnchorPoint(), (engine::Vec2{0.4683544f, 0.5194805f}));
    ASSERT_EQ(first->getChildrenCount(), 1u);
    EXPECT_EQ(first->getChildren()[0]->getLocalZOrder(), 1);
    expectNear(first->getChildren()[0]->getPosition(), {39.5f, 38.5f});
    expectNear(first->getPosition(), {-250, -30});
    EXPECT_FLOAT_EQ(first->getScale(), 0.01f);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);

    stepFrames(6);  // 0.1 s: the pop-in runs, the arc has not started
    expectNear(first->getPosition(), {-250, -30});
    stepFrames(6);  // 0.2 s: popped in
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);

    // Halfway through its 0.5 s arc the bubble is high above the straight line.
    stepFrames(3);  // 0.25 s
    stepFrames(2);  // 0.283 s
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    stepFrames(1);  // 0.3 s: the second bubble appears
    ASSERT_NE(cat->getReservedBubble(), nullptr);
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue);
    expectNear(cat->getReservedBubble()->getPosition(), {-250, -30});
    EXPECT_FLOAT_EQ(cat->getReservedBubble()->getScale(), 0.01f);
    stepFrames(3);  // 0.35 s
    expectNear(first->getPosition(), {-171.875f, 60}, 1.0f);
    EXPECT_FALSE(cat->isBubbleReady()) << "not ready until 0.1 s after the second bubble appeared";

    stepFrames(3);  // 0.4 s
    EXPECT_TRUE(cat->isBubbleReady());
    stepFrames(12);  // 0.6 s: the arc ends in the launch point
    expectNear(first->getPosition(), {0, 0}, 0.01f);
    EXPECT_EQ(waitingBubbles(cat).size(), 2u);
}

TEST_F(ShooterQueueTest, EachShotHandsOverItsCodeAndTheNextColourJoinsTheQueue) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 30);

    EXPECT_EQ(cat->shootBubble(kGreen), kRed);
    EXPECT_EQ(cat->getRemainderCount(), 29);
    EXPECT_EQ(shownCount(cat), 29);
    EXPECT_FALSE(cat->isBubbleReady());
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    EXPECT_EQ(cat->shootBubble(kGreen), 0) << "no second shot while the first is being replaced";

    stepFrames(12);  // 0.2 s: the blue bubble has arced halfway in; green appears
    ASSERT_NE(cat->getReservedBubble(), nullptr);
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kGreen);
    stepFrames(3);  // 0.25 s: blue is in the launch point
    expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 0.01f);
    EXPECT_FALSE(cat->isBubbleReady());
    stepFrames(3);  // 0.3 s
    EXPECT_TRUE(cat->isBubbleReady());
    EXPECT_EQ(waitingBubbles(cat).size(), 2u);
}

TEST_F(ShooterQueueTest, TheLastBubblesLeaveNoReservedBubbleAndThenAnEmptyShooter) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 3);

    EXPECT_EQ(shootAndSettle(cat, kGreen), kRed);
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kGreen);

    // Two left: the shot leaves one and no reserved bubble is made for it.
    EXPECT_EQ(shootAndSettle(cat, kRed), kBlue);
    EXPECT_EQ(cat->getRemainderCount(), 1);
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kGreen);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    EXPECT_TRUE(cat->isBubbleReady());

    // The last one leaves the shooter empty, and it never becomes ready again.
    EXPECT_EQ(cat->shootBubble(kRed), kGreen);
    EXPECT_EQ(cat->getRemainderCount(), 0);
    EXPECT_EQ(shownCount(cat), 0);
    EXPECT_EQ(cat->getPreparedBubble(), nullptr);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    stepSeconds(3);
    EXPECT_FALSE(cat->isBubbleReady());
    EXPECT_TRUE(waitingBubbles(cat).empty());
    EXPECT_EQ(cat->shootBubble(kRed), 0);
    EXPECT_EQ(cat->getRemainderCount(), 0);
    engine::Touch touch(1, atAngle(90));
    EXPECT_FALSE(cat->onTouchBegan(&touch)) << "an empty shooter takes no touch";
    EXPECT_TRUE(cat->isGameItem()) << "nothing can be loaded into an empty shooter";
}

TEST_F(ShooterQueueTest, ARefillAfterRunningOutMakesTheShooterReadyAgain) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 2);
    shootAndSettle(cat, kRed);
    shootAndSettle(cat, kRed);
    ASSERT_EQ(cat->getRemainderCount(), 0);

    EXPECT_FLOAT_EQ(cat->catReady(kGreen, kBlue, 5), 0.4f);
    EXPECT_EQ(shownCount(cat), 5);
    stepSeconds(0.6f);
    EXPECT_TRUE(cat->isBubbleReady());
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kGreen);
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue);
    EXPECT_EQ(shootAndSettle(cat, kRed), kGreen);
    EXPECT_EQ(cat->getRemainderCount(), 4);
}

TEST_F(ShooterQueueTest, ARefillWhileBubblesWaitReplacesThem) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    cat->shootBubble(kRed);  // a reserved bubble is still to come
    cat->catReady(kGreen, kGreen, 5);
    stepSeconds(0.6f);
    const std::vector<engine::Node*> bubbles = waitingBubbles(cat);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(codeOf(bubbles[0]), kGreen);
    EXPECT_EQ(codeOf(bubbles[1]), kGreen);
    EXPECT_EQ(cat->getRemainderCount(), 5);
}

TEST_F(ShooterQueueTest, ALevelOfOneBubbleStillGetsItsBubble) {
    Cats* cat = addCat<Cats>();
    EXPECT_FLOAT_EQ(cat->catReady(kRed, kBlue, 1), 0.4f);
    stepSeconds(0.6f);
    EXPECT_TRUE(cat->isBubbleReady());
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    EXPECT_EQ(cat->shootBubble(kBlue), kRed);
    EXPECT_EQ(cat->getRemainderCount(), 0);
}

TEST_F(ShooterQueueTest, ALevelWithoutBubblesLeavesTheShooterEmptyAndSaysSo) {
    Cats* cat = addCat<Cats>();
    cat->catReady(kRed, kBlue, 0);
    stepSeconds(1);
    EXPECT_EQ(linesMentioning("no bubbles to load"), 1u);
    EXPECT_TRUE(waitingBubbles(cat).empty());
    EXPECT_FALSE(cat->isBubbleReady());
    EXPECT_EQ(shownCount(cat), 0);
}

TEST_F(ShooterQueueTest, RemovingTheShooterCancelsEveryPendingStep) {
    Cats* cat = addCat<Cats>();
    cat->catReady(kRed, kBlue, 30);
    cat->retain();
    cat->removeFromParent();
    stepSeconds(1);
    EXPECT_EQ(cat->getReservedBubble(), nullptr);
    EXPECT_FALSE(cat->isBubbleReady());
    cat->release();
}

}  // namespace
}  // namespace game::testing
