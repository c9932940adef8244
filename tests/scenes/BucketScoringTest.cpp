// Falling bubbles in the physics world: landings in the buckets, peg caps raising a
// bubble's value, the level score, the fall counter and the destroy queue.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace game::testing {
namespace {

using BucketScoringTest = PhysicsFixture;

TEST_F(BucketScoringTest, BubbleFallingStraightIntoABucketScoresOneHundredAndIsGone) {
    const engine::RefPtr<engine::Sprite> sprite = dropBubble({bucketX(2), 640});
    ASSERT_NE(bodyOf(sprite), nullptr);
    ASSERT_EQ(fallCount(), 1);

    int frames = 0;
    while (score->getNumber() == 0 && frames < 600) {
        stepFrame();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the bubble never reached a bucket";

    // Landed and destroyed in the same frame: no body left, the sprite out of the scene.
    EXPECT_EQ(score->getNumber(), 100);
    EXPECT_EQ(world->GetBodyCount(), kStaticBodies);
    EXPECT_TRUE(listener->getBodiesToDestroy().empty());
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(fallCount(), 0);
    EXPECT_EQ(bucketNotes(), 1);
    ASSERT_EQ(popUps(2).size(), 1u);
    EXPECT_EQ(glyphText(popUps(2)[0]), "white1.png white0.png white0.png");
    EXPECT_EQ(flashes(2).size(), 1u);
    for (int other : {0, 1, 3, 4})
        EXPECT_TRUE(buckets[static_cast<std::size_t>(other)]->getChildren().empty()) << "bucket " << other;
}

TEST_F(BucketScoringTest, LevelScoreCountsUpOverTwentyFrames) {
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(1));
    stepFrame();  // lands; the count takes its first frame
    ASSERT_EQ(score->getNumber(), 100);
    for (int frame = 2; frame <= 18; ++frame)
        stepFrame();
    EXPECT_LT(score->getShownValue(), 100) << "after 18 frames of the count";
    EXPECT_GT(score->getShownValue(), 0);
    stepFrame();
    EXPECT_EQ(score->getShownValue(), 100) << "the count shows its end one frame early";
}

struct CapCase {
    int capHits;
    const char* popUp;
};

class PegCapTest : public PhysicsFixture, public ::testing::WithParamInterface<CapCase> {};

// A peg cap is touched by moving the bubble onto it and off again, so each touch is a new
// contact; the same cap is used every time, as a bubble bouncing on one cap would.
TEST_P(PegCapTest, EveryCapTouchAddsOneHundredAndSetsThePopUpColour) {
    const CapCase& c = GetParam();
    const float capX = kScreen.width / 2 - 0.054f * kScreen.height;
    const float capY = 0.19f * kScreen.height;
    engine::Sprite* sprite = dropBubble({capX, 800});
    b2Body* body = bodyOf(sprite);
    for (int hit = 0; hit < c.capHits; ++hit) {
        moveTo(body, {capX, capY});
        stepFrame();
        moveTo(body, {capX, 800});
        stepFrame();
    }
    EXPECT_EQ(sprite->getTag(), 100 * (c.capHits + 1));
    EXPECT_EQ(bucketNotes(), c.capHits);
    EXPECT_EQ(score->getNumber(), 0) << "a cap adds to the bubble, not yet to the score";

    moveTo(body, inBucket(3));
    stepFrame();
    EXPECT_EQ(score->getNumber(), 100 * (c.capHits + 1));
    EXPECT_EQ(bucketNotes(), c.capHits + 1);
    ASSERT_EQ(popUps(3).size(), 1u);
    EXPECT_EQ(glyphText(popUps(3)[0]), c.popUp);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, PegCapTest,
    ::testing::Values(CapCase{0, "white1.png white0.png white0.png"},
                      CapCase{3, "white4.png white0.png white0.png"},
                      CapCase{4, "green5.png green0.png green0.png"},
                      CapCase{5, "green6.png green0.png green0.png"},
                      CapCase{8, "green9.png green0.png green0.png"},
                      CapCase{9, "yellow1.png yellowdot.png yellow0.png yellow0.png yellow0.png"}),
    [](const ::testing::TestParamInfo<CapCase>& info) {
        return std::to_string(info.param.capHits) + "Caps";
    });

TEST_F(BucketScoringTest, TwoLandingsInOneFrameBothReachTheScore) {
    engine::Sprite* first = dropBubble({0, 0});
    engine::Sprite* second = dropBubble({0, 0});
    second->setTag(300);  // a bubble that hit two caps on its way
    moveTo(bodyOf(first), inBucket(0));
    moveTo(bodyOf(second), inBucket(4));
    ASSERT_EQ(fallCount(), 2);

    stepFrame();
    EXPECT_EQ(score->getNumber(), 400);
    EXPECT_EQ(fallCount(), 0);
    EXPECT_EQ(world->GetBodyCount(), kStaticBodies);
    EXPECT_EQ(glyphText(popUps(0).at(0)), "white1.png white0.png white0.png");
    EXPECT_EQ(glyphText(popUps(4).at(0)), "white3.png white0.png white0.png");
    EXPECT_EQ(bucketNotes(), 2);

    for (int frame = 0; frame < 20; ++frame)
        stepFrame();
    EXPECT_EQ(score->getShownValue(), 400);
}

TEST_F(BucketScoringTest, LandingWhileTheScoreStillCountsAddsToItsEnd) {
    score->setNumber(1000);
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(0));
    stepFrame();
    stepFrame();
    ASSERT_TRUE(score->isCounting());
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(1));
    stepFrame();
    EXPECT_EQ(score->getNumber(), 1200);
    for (int frame = 0; frame < 20; ++frame)
        stepFrame();
    EXPECT_EQ(score->getShownValue(), 1200);
}

// Over the gap between buckets 1 and 2 the bubble overlaps both bucket boxes, so the first
// step begins two bucket contacts at once.
TEST_F(BucketScoringTest, BodyTouchingTwoBucketsInOneStepCountsOnce) {
    const float gap = (bucketX(1) + bucketX(2)) / 2;
    b2Body* body = bodyOf(dropBubble({0, 0}));
    moveTo(body, {gap, 100});

    world->Step(kFrame, physics_world::kVelocityIterations, physics_world::kPositionIterations);
    int bucketContacts = 0;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        const auto* other = edge->other->GetFixtureList();
        if (edge->contact->IsTouching() && other->GetFilterData().categoryBits >= 32)
            ++bucketContacts;
    }
    ASSERT_EQ(bucketContacts, 2) << "the set-up must touch two buckets";

    EXPECT_EQ(score->getNumber(), 100);
    EXPECT_EQ(fallCount(), 0);
    EXPECT_EQ(bucketNotes(), 1);
    EXPECT_EQ(popUps(1).size() + popUps(2).size(), 1u);
    EXPECT_EQ(flashes(1).size() + flashes(2).size(), 1u);
    ASSERT_EQ(listener->getBodiesToDestroy().size(), 1u);
    EXPECT_EQ(body->GetUserData().pointer, 0u) << "a landed body no longer points at its sprite";

    listener->destoryBodys(world);
    EXPECT_EQ(world->GetBodyCount(), kStaticBodies);
    EXPECT_TRUE(listener->getBodiesToDestroy().empty());
}

// Bubbles with the board's own start kicks, dropped across the play field, bounce through
// the pegs: every one lands, and each note heard is a landing or a cap worth 100 points.
TEST_F(BucketScoringTest, BubblesDroppedAcrossTheFieldAllLandAndScoreTheirCaps) {
    constexpr int kBubbles = 12;
    for (int i = 0; i < kBubbles; ++i)
        dropBubble({40 + 640.0f * static_cast<float>(i) / (kBubbles - 1), 1000}, false);

    for (int frame = 0; frame < 1200 && fallCount() > 0; ++frame)
        stepFrame();
    ASSERT_EQ(fallCount(), 0) << "every bubble reaches a bucket";
    EXPECT_EQ(world->GetBodyCount(), kStaticBodies);
    EXPECT_EQ(score->getNumber(), 100 * bucketNotes());
    EXPECT_GT(bucketNotes(), kBubbles) << "some bubbles hit caps on their way";
    int popUpCount = 0;
    for (int i = 0; i < zone_layout::kBucketCount; ++i)
        popUpCount += static_cast<int>(popUps(i).size());
    EXPECT_LE(popUpCount, kBubbles);  // the earliest may have faded already
}

TEST_F(BucketScoringTest, FlashAndPopUpRiseAndFadeOverTheBucket) {
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(2));
    zone->step(kFrame);  // lands; the flash and the pop-up start with the next frame
    const engine::Size bucket = kBucketPicture;

    ASSERT_EQ(flashes(2).size(), 1u);
    engine::Sprite* light = flashes(2)[0];
    const float lightWidth = light->getContentSize().width;
    EXPECT_GE(lightWidth, 51);  // one of "light051.png" … "light056.png"
    EXPECT_LE(lightWidth, 56);
    EXPECT_EQ(light->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(light->getPosition(), (engine::Vec2{0.5f * bucket.width, 0.6f * bucket.height}));

    ASSERT_EQ(popUps(2).size(), 1u);
    ScorePopup* points = popUps(2)[0];
    EXPECT_EQ(points->getPosition(), (engine::Vec2{0.5f * bucket.width, 1.5f * bucket.height}));

    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(light->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(points->getScale(), 0.7f);
    EXPECT_NEAR(points->getPositionY(), 1.8f * bucket.height, 0.01f);

    stepSeconds(0.4f);
    EXPECT_TRUE(popUps(2).empty()) << "the pop-up is gone after 0.9 s";
    EXPECT_EQ(flashes(2).size(), 1u);
    stepSeconds(1.0f);
    EXPECT_TRUE(flashes(2).empty()) << "the flash is gone after 1.9 s";
}

// A cascade into one bucket reads as one number that counts up, never as numbers run
// together; once it has faded, the next landing starts a number of its own.
TEST_F(BucketScoringTest, LandingsWhileABucketsPointsShowAddUpToOneTotalThatTakesItsColour) {
    for (int landing = 1; landing <= 5; ++landing) {
        moveTo(bodyOf(dropBubble({0, 0})), inBucket(2));
        stepFrame();
        stepSeconds(0.1f);
        ASSERT_EQ(popUps(2).size(), 1u) << "landing " << landing;
        EXPECT_EQ(popUps(2)[0]->getTotal(), 100 * landing);
    }
    EXPECT_EQ(glyphText(popUps(2)[0]), "green5.png green0.png green0.png")
        << "500 is green, as one landing of 500";
    EXPECT_EQ(score->getNumber(), 500);
    stepSeconds(0.7f);
    EXPECT_EQ(popUps(2).size(), 1u) << "still fading: the last landing restarted its hold";
    stepSeconds(0.15f);
    EXPECT_TRUE(popUps(2).empty());
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(2));
    stepFrame();
    ASSERT_EQ(popUps(2).size(), 1u);
    EXPECT_EQ(glyphText(popUps(2)[0]), "white1.png white0.png white0.png");
}

TEST_F(BucketScoringTest, BucketNotesAreSilentOnceTheLevelIsWon) {
    AudioMgr::gameRun = false;
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(2));
    stepFrame();
    EXPECT_EQ(score->getNumber(), 100);
    EXPECT_EQ(bucketNotes(), 0);
}

TEST_F(BucketScoringTest, WallsAndCeilingScoreNothing) {
    engine::Sprite* sprite = dropBubble({0, 0});
    b2Body* body = bodyOf(sprite);
    for (const engine::Vec2 where :
         {engine::Vec2{30, 600}, engine::Vec2{690, 600}, engine::Vec2{360, 1900}}) {
        moveTo(body, where);
        stepFrame();
        moveTo(body, {360, 800});
        stepFrame();
    }
    EXPECT_NE(sprite->getParent(), nullptr) << "the bubble still falls";
    EXPECT_EQ(sprite->getTag(), 100);
    EXPECT_EQ(bucketNotes(), 0);
    EXPECT_EQ(score->getNumber(), 0);
    EXPECT_EQ(fallCount(), 1);
}

TEST_F(BucketScoringTest, DestroyingWithoutAWorldForgetsTheQueueAndSaysSo) {
    moveTo(bodyOf(dropBubble({0, 0})), inBucket(0));
    world->Step(kFrame, physics_world::kVelocityIterations, physics_world::kPositionIterations);
    ASSERT_EQ(listener->getBodiesToDestroy().size(), 1u);
    clearLog();

    listener->destoryBodys(nullptr);
    EXPECT_TRUE(listener->getBodiesToDestroy().empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no world"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace game::testing
