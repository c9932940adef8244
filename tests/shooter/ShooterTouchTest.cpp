// Touches on the shooter: aiming with its clamp and the dead zone below the launch point,
// the swap button and its refusals, and which releases fire a shot for each kind of cat.
#include <functional>

#include "ShooterFixture.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"

namespace game::testing {
namespace {

using ShooterTouchTest = ShooterFixture;

// A touch's angle around the launch point and the direction expected from it, in degrees: 0 is
// right, 90 up, 180 left. They differ only where the clamp applies: 10 must give 15, and 170 must
// give 165.
struct AimCase {
    float touchDegrees;
    float direction;
};

TEST_F(ShooterTouchTest, AimingFollowsTheTouchWithinFifteenDegreesOfTheHorizon) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    const AimCase cases[] = {{90, 90}, {45, 45}, {135, 135}, {15, 15},
                             {10, 15}, {0, 15},  {170, 165}, {180, 165}};
    // One shooter takes all the touches, so each must replace the direction left by the one
    // before. Touches at exactly 0 and 180, level with the launch point, still aim and keep the
    // line shown.
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.touchDegrees);
        engine::Touch touch(1, atAngle(c.touchDegrees));
        EXPECT_NEAR(cat->calculateAimingAngle(&touch), c.direction, 0.01f);
        EXPECT_NEAR(cat->getAimingDirection(), c.direction, 0.01f);
        EXPECT_TRUE(cat->getShowAimingFlag());
    }
}

TEST_F(ShooterTouchTest, ATouchBelowTheLaunchPointHidesTheLineAndKeepsTheDirection) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    engine::Touch touch(1, atAngle(60));
    ASSERT_TRUE(cat->onTouchBegan(&touch));
    ASSERT_TRUE(cat->getShowAimingFlag());
    // Where 0 degrees still aims and clamps to 15, -1 is already below the launch point: the
    // direction is not clamped but stays at the 60 of the first touch. -170 checks the same on the
    // left side.
    for (float below : {-1.0f, -30.0f, -90.0f, -170.0f}) {
        SCOPED_TRACE(below);
        touch.moveTo(atAngle(below));
        cat->onTouchMoved(&touch);
        EXPECT_FALSE(cat->getShowAimingFlag());
        EXPECT_NEAR(cat->getAimingDirection(), 60, 0.01f);
    }
    touch.moveTo(atAngle(120));
    cat->onTouchMoved(&touch);
    EXPECT_TRUE(cat->getShowAimingFlag());
    EXPECT_NEAR(cat->getAimingDirection(), 120, 0.01f);
}

TEST_F(ShooterTouchTest, AimingIsMeasuredFromTheLaunchPointWhereverTheShooterStands) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    cat->setPosition(kLaunchPoint + engine::Vec2{-100, 50});  // walking in, or a wider screen
    // The touch lies 50 left of and 50 above the moved launch point, which is 135 degrees.
    // Measured from the unmoved kLaunchPoint it would lie 150 left and 100 above, about 146
    // degrees, so a fixed origin would fail here.
    engine::Touch touch(1, kLaunchPoint + engine::Vec2{-100, 50} + engine::Vec2{-50, 50});
    EXPECT_NEAR(cat->calculateAimingAngle(&touch), 135, 0.01f);
}

TEST_F(ShooterTouchTest, ATapOnTheSwapButtonSwapsAndDoesNotShoot) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    audio.clear();
    EXPECT_FALSE(release(cat, onSwapButton(cat), onSwapButton(cat)));
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kRed);
    EXPECT_EQ(timesPlayed("audio/exchange.ogg"), 1);
    EXPECT_FALSE(cat->isBubbleReady());

    // Both bubbles travel to their new places in 0.2 s; then the shooter is ready again.
    stepFrames(11);
    EXPECT_FALSE(cat->isBubbleReady());
    stepFrames(1);
    EXPECT_TRUE(cat->isBubbleReady());
    expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 0.01f);
    expectNear(cat->getReservedBubble()->getPosition(), {-250, -30}, 0.01f);
    EXPECT_NEAR(cat->getReservedBubble()->getScale(), 1.0f, 0.001f);
}

TEST_F(ShooterTouchTest, ASwapWhileTheFirstBubbleStillArcsInSendsBothToTheirPlaces) {
    // Ready 0.4 s after the fill, while the first bubble's arc runs until 0.6 s.
    for (int frame : {24, 27, 33, 35}) {
        // Frames 24 to 35 span the overlap from its first frame, at 0.4 s, to the last one before
        // the arc ends at frame 36.
        SCOPED_TRACE(frame);
        Cats* cat = addCat<Cats>();
        cat->catReady(kRed, kBlue, 10);
        stepFrames(frame);
        ASSERT_TRUE(cat->isBubbleReady());
        cat->exchangeBubble();
        ASSERT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
        stepSeconds(0.5f);
        expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 0.01f);
        expectNear(cat->getReservedBubble()->getPosition(), {-250, -30}, 0.01f);
        cat->removeFromParent();
    }
}

TEST_F(ShooterTouchTest, PressingTheSwapButtonAndReleasingElsewhereShootsWhenReady) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    EXPECT_TRUE(release(cat, onSwapButton(cat), atAngle(80)));
    // A true answer only says that a shot is due. The bubble stays prepared until shootBubble
    // takes it, which is why red is still there.
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed) << "no swap";
    EXPECT_NEAR(cat->getAimingDirection(), 80, 0.01f) << "the move aimed";

    // The press is forgotten with its release: a later release on the button does not swap.
    engine::Touch touch(2, atAngle(100));
    cat->onTouchBegan(&touch);
    touch.moveTo(onSwapButton(cat));
    cat->touchToShoot(&touch, false);
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed);
}

TEST_F(ShooterTouchTest, ASwapIsRefusedWithOneBubbleLeftDuringASwapAndAfterAShot) {
    struct RefusalCase {
        const char* name;
        std::function<void(Cats*)> arrange;
    };
    const RefusalCase cases[] = {
        {"one bubble left",
         [this](Cats* cat) {
             // Of two bubbles the shot leaves one, and no reserved bubble is made for the last
             // one, so the green passed in never appears and there is nothing to swap with.
             fillAndSettle(cat, kRed, kBlue, 2);
             shootAndSettle(cat, kGreen);
         }},
        {"within the 0.2 s of a swap",
         [this](Cats* cat) {
             fillAndSettle(cat, kRed, kBlue, 10);
             cat->exchangeBubble();
             stepFrames(11);
         }},
        {"within the 0.3 s after a shot",
         [this](Cats* cat) {
             fillAndSettle(cat, kRed, kBlue, 10);
             cat->shootBubble(kGreen);
             stepFrames(15);  // the green bubble is in the reserved place, not ready yet
         }},
        {"while the queue fills",
         [this](Cats* cat) {
             cat->catReady(kRed, kBlue, 10);
             // Twenty frames are 0.333 s: the second bubble appeared at 0.3 s, so both places are
             // filled, but readiness comes only at 0.4 s.
             stepFrames(20);
         }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cats* cat = addCat<Cats>();
        c.arrange(cat);
        // The pointers are compared, not the colours, so a bubble replaced by another of its
        // colour would show as well. With one bubble left the reserved pointer is null and must
        // stay null.
        engine::Sprite* prepared = cat->getPreparedBubble();
        engine::Sprite* reserved = cat->getReservedBubble();
        // Cleared after the arranging, since one case makes a real swap that plays the sound
        // itself.
        audio.clear();
        cat->exchangeBubble();
        EXPECT_EQ(cat->getPreparedBubble(), prepared);
        EXPECT_EQ(cat->getReservedBubble(), reserved);
        EXPECT_EQ(timesPlayed("audio/exchange.ogg"), 0);
        cat->removeFromParent();
    }
}

// The cats judge the release by its place, not by the clamped direction: 179.9 degrees lies
// outside the range 15 to 165 yet is above the launch point and fires, while -0.5 does not.
TEST_F(ShooterTouchTest, TheBaseRuleFiresOnReadinessAloneTheCatsAlsoNeedAnIdleBoardAndAnUpwardRelease) {
    struct ReleaseCase {
        const char* name;
        float releaseDegrees;
        bool busy;
        bool baseFires;
        bool catFires;  // the pink and the purple cat alike
    };
    const ReleaseCase cases[] = {
        {"above, idle", 70, false, true, true},
        {"above, a bubble still flying", 70, true, true, false},
        {"below the launch point", -40, false, true, false},
        {"a hair below the launch point", -0.5f, false, true, false},
        {"just above, far left", 179.9f, false, true, true},
    };
    Cats* base = addCat<Cats>();
    Cats* pink = addCat<CatPink>();
    Cats* purple = addCat<CatPurple>();
    for (Cats* cat : {base, pink, purple})
        fillAndSettle(cat, kRed, kBlue, 10);
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking uses up no bubble, so the same three shooters can answer all the cases without a
        // refill.
        EXPECT_EQ(release(base, atAngle(90), atAngle(c.releaseDegrees), c.busy), c.baseFires);
        EXPECT_EQ(release(pink, atAngle(90), atAngle(c.releaseDegrees), c.busy), c.catFires);
        EXPECT_EQ(release(purple, atAngle(90), atAngle(c.releaseDegrees), c.busy), c.catFires);
    }

    // Nothing fires while the shooter is not ready, whatever the release.
    for (Cats* cat : {pink, purple}) {
        // The shot makes the shooter unready and no frame is stepped before the release, so even
        // one straight up must not fire.
        cat->shootBubble(kGreen);
        EXPECT_FALSE(release(cat, atAngle(90), atAngle(90)));
    }
}

TEST_F(ShooterTouchTest, WithoutItsAnimationTheShooterPlaysOnWithoutASwapButton) {
    engine::ArmatureDataManager::getInstance()->removeAll();
    Cats* cat = addCat<CatPink>();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getExchangeArmature(), nullptr);
    EXPECT_EQ(cat->getCatArmature(), nullptr);
    EXPECT_EQ(linesMentioning("exchange_bubble"), 1u);
    EXPECT_EQ(linesMentioning("cat_pink"), 1u);

    fillAndSettle(cat, kRed, kBlue, 10);
    // The button's usual place is 15 units under the launch point. With no button there, the touch
    // is an ordinary one, and the pink cat refuses a release that low instead of swapping.
    const engine::Vec2 wouldBeButton = cat->convertToWorldSpace({-125, -15});
    EXPECT_FALSE(release(cat, wouldBeButton, wouldBeButton)) << "released below the launch point";
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed);
    EXPECT_TRUE(release(cat, atAngle(90), atAngle(90)));
    EXPECT_EQ(cat->shootBubble(kGreen), kRed);
    stepSeconds(0.5f);
    EXPECT_TRUE(cat->useCatSkill()) << "the skill bubble loads, unseen";
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), '(');
}

}  // namespace
}  // namespace game::testing
