// The pink cat: its body, prop and pace, the throw and the return to idle, the bubble that
// breathes with the cat, and its skill bubble.
#include <algorithm>

#include "ShooterFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "shooter/CatFactory.h"
#include "shooter/CatPink.h"

namespace game::testing {
namespace {

using CatPinkTest = ShooterFixture;

// Positions are in the cat's own space, where (0, 0) is the launch point. The movement is read
// after one frame has been stepped.
TEST_F(CatPinkTest, StandsOnItsPropWithTheBodyAtTheLaunchPointPlayingIdle) {
    CatPink* cat = addCat<CatPink>();
    ASSERT_NE(cat->getCatArmature(), nullptr);
    expectNear(cat->getCatArmature()->getPosition(), {0, 0});
    stepFrames(1);
    EXPECT_EQ(cat->getCatArmature()->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_TRUE(cat->getCatArmature()->getAnimation()->isPlaying());
    ASSERT_NE(cat->getPropSprite(), nullptr);
    // Compares pointers: the prop must use the very frame object held in the cache.
    EXPECT_EQ(cat->getPropSprite()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("muzhuang.png"));
    // Anchored at its top middle, the prop hangs down from (-250, -30), which is also where the
    // reserved bubble sits in the skill test below.
    EXPECT_EQ(cat->getPropSprite()->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    expectNear(cat->getPropSprite()->getPosition(), {-250, -30});
    EXPECT_FLOAT_EQ(cat->getPaceRatio(), 0.9f);
}

TEST_F(CatPinkTest, AShotPlaysTheThrowThenIdleAgainAfterAFifthOfASecondAndABit) {
    CatPink* cat = addCat<CatPink>();
    engine::ArmatureAnimation* body = cat->getCatArmature()->getAnimation();
    cat->catReady(kRed, kBlue, 10);
    stepFrames(1);
    // One frame after catReady the cat is not ready to fire. A refused shot returns 0 and must
    // leave the body in idle.
    EXPECT_EQ(cat->shootBubble(kGreen), 0);
    EXPECT_EQ(body->getCurrentMovementID(), "idle") << "a refused shot does not throw";

    stepSeconds(0.6f);
    // The shot returns the colour that was prepared, red, and not the green passed in.
    ASSERT_EQ(cat->shootBubble(kGreen), kRed);
    EXPECT_EQ(body->getCurrentMovementID(), "throw");
    // This check and the next hold the return to idle to a single frame: still throwing after 18
    // frames, idle after 19.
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
    float smallestAfterLargest = 2;
    bool breathing = false;
    for (int frame = 0; frame < 240; ++frame) {
        stepFrames(1);
        // Gathered over all frames, since the tagged action need not be running on each one.
        breathing = breathing || bubble->getActionByTag(shooter::kBreathingActionTag) != nullptr;
        // Each new peak restarts the minimum, so it measures only what comes after the largest
        // scale. Going 1.0, 1.05, 1.0 it restarts at 1.05 and ends at 1.0; without the restart the
        // first 1.0 would pass even if the bubble never shrank.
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
    // Sends the frame event by hand, so the growth starts now and not when the idle loop reaches
    // it.
    cat->onFrameEvent("Small");
    stepSeconds(0.5f);
    // Taken before the exchange, after which another bubble is the prepared one.
    engine::Sprite* red = cat->getPreparedBubble();
    // Makes sure the bubble had really grown; otherwise the check for 1.0 below would prove
    // nothing.
    ASSERT_GT(red->getScale(), 1.02f);
    cat->exchangeBubble();
    stepSeconds(1);
    EXPECT_NEAR(red->getScale(), 1.0f, 0.001f);
    EXPECT_EQ(red->getActionByTag(shooter::kBreathingActionTag), nullptr);
}

TEST_F(CatPinkTest, TheSkillWithOneBubbleLeftKeepsItAsTheReservedBubbleAndShowsTwo) {
    CatPink* cat = addCat<CatPink>();
    // Two bubbles: the shot fires red, blue moves up to be prepared, and the reserved place stays
    // empty.
    fillAndSettle(cat, kRed, kBlue, 2);
    shootAndSettle(cat, kGreen);
    ASSERT_EQ(cat->getRemainderCount(), 1);
    ASSERT_EQ(cat->getReservedBubble(), nullptr);
    // Forgets the sounds of loading and shooting, so the count below is the skill's own.
    audio.clear();

    ASSERT_TRUE(cat->useCatSkill());
    EXPECT_EQ(cat->getRemainderCount(), 2);
    EXPECT_EQ(shownCount(cat), 2);
    EXPECT_EQ(timesPlayed("audio/energy.ogg"), 1);
    // Blue was prepared; the skill bubble takes its place and pushes it back to the reserved one,
    // so the count goes from 1 to 2.
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue) << "the replaced colour stays in the queue";
    expectNear(cat->getReservedBubble()->getPosition(), {-250, -30});

    engine::Sprite* skill = cat->getPreparedBubble();
    ASSERT_NE(skill, nullptr);
    // 40 is the character code of '(', which the skill shot returns below.
    EXPECT_EQ(skill->getTag(), 40);
    EXPECT_EQ(skill->getLocalZOrder(), 10);
    expectNear(skill->getPosition(), {0, 0});
    ASSERT_EQ(skill->getChildrenCount(), 1u);
    auto* ball = dynamic_cast<engine::Armature*>(skill->getChildren()[0]);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getArmatureData().name, "cat_purple_skill");
    EXPECT_TRUE(cat->isGameItem());
    EXPECT_EQ(waitingBubbles(cat).size(), 2u);

    // The skill shot is free: after it the blue bubble is the last one again.
    stepSeconds(0.3f);
    // Firing the skill bubble takes the count from 2 back to 1, as it was before the skill was
    // used.
    EXPECT_EQ(shootAndSettle(cat, kRed), '(');
    EXPECT_EQ(cat->getRemainderCount(), 1);
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
    EXPECT_EQ(shootAndSettle(cat, kRed), kBlue);
    // With the count at 0 the skill is refused and adds no bubble.
    EXPECT_FALSE(cat->useCatSkill()) << "nothing left to load it on";
    EXPECT_EQ(cat->getRemainderCount(), 0);
}

// The base class answers true although it loads nothing: the prepared red bubble and the count of
// 10 stay as they were. A true result alone therefore does not mean that a skill bubble is loaded.
TEST_F(CatPinkTest, TheBaseShooterHasNoSkillToLoad) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    EXPECT_TRUE(cat->useCatSkill());
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed);
    EXPECT_EQ(cat->getRemainderCount(), 10);
}

TEST_F(CatPinkTest, EveryChoiceOfCatGetsThePinkCatUntilTheOthersArePlayable) {
    for (int currentCat : {1, 2, 3, 0, 7}) {
        SCOPED_TRACE(currentCat);
        // Cleared for each choice, so the count below belongs to this one alone.
        clearLog();
        Cats* cat = CatFactory::createCat(currentCat);
        EXPECT_NE(dynamic_cast<CatPink*>(cat), nullptr);
        EXPECT_EQ(CatFactory::builtCatNumber(currentCat), 1);
        // Choice 1 is the pink cat itself and logs nothing. For each other choice, 0 and 7
        // included, createCat and builtCatNumber together leave exactly one line.
        EXPECT_EQ(linesMentioning("the pink cat plays instead"), currentCat == 1 ? 0u : 1u);
    }
}

}  // namespace
}  // namespace game::testing
