// The cerulean cat's slingshot: the frame, the pouch and the elastic around the launch point,
// the pull that arms, aims and paces the shot, the releases that fire and those that do not,
// the snap of the pouch, and the cat's skill.
#include <cmath>
#include <vector>

#include "ShooterFixture.h"
#include "shooter/CatCerulean.h"

namespace game::testing {
namespace {

class CatCeruleanTest : public ShooterFixture {
protected:
    /// A world point from a point in the shooter's space.
    static engine::Vec2 world(engine::Vec2 inShooter) { return kLaunchPoint + inShooter * kBoardScale; }

    /// A point `distance` from the launch point at `degrees`, in the shooter's space.
    static engine::Vec2 polar(float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180;
        return engine::Vec2{std::cos(radians), std::sin(radians)} * distance;
    }

    /// A touch that begins at `from` and moves through `moves` (points in the shooter's
    /// space); the caller releases it.
    static engine::Touch drag(CatCerulean* cat, engine::Vec2 from, const std::vector<engine::Vec2>& moves) {
        engine::Touch touch(1, world(from));
        cat->onTouchBegan(&touch);
        for (engine::Vec2 point : moves) {
            touch.moveTo(world(point));
            cat->onTouchMoved(&touch);
        }
        return touch;
    }

    /// Takes the pouch just under the bubble and pulls it twice to `to` (the second move arms
    /// a long enough pull); returns whether the release there fires.
    static bool pullAndRelease(CatCerulean* cat, engine::Vec2 to, bool busy = false) {
        engine::Touch touch = drag(cat, kOnPouch, {to, to});
        const bool fired = cat->touchToShoot(&touch, busy);
        cat->onTouchEnded(&touch);
        return fired;
    }

    CatCerulean* readyCat(int count = 10) {
        CatCerulean* cat = addCat<CatCerulean>();
        fillAndSettle(cat, kRed, kBlue, count);
        return cat;
    }

    /// Runs until the pouch has settled after a release.
    void settle() { stepSeconds(0.4f); }

    static constexpr engine::Vec2 kOnPouch{0, -30};
};

TEST_F(CatCeruleanTest, TheSlingshotStandsAtTheLaunchPointAndTheCatAtTheReservedBubble) {
    CatCerulean* cat = addCat<CatCerulean>();
    ASSERT_NE(cat->getCatArmature(), nullptr);
    expectNear(cat->getCatArmature()->getPosition(), {-250, -30});
    stepFrames(1);
    EXPECT_EQ(cat->getCatArmature()->getAnimation()->getCurrentMovementID(), "idle");

    engine::Sprite* frame = cat->getSlingshot();
    engine::Sprite* pouch = cat->getSlingshotSlot();
    EXPECT_EQ(frame->getAnchorPoint(), (engine::Vec2{0.4972973f, 0.7412935f}));
    EXPECT_EQ(frame->getLocalZOrder(), -1);
    EXPECT_EQ(pouch->getAnchorPoint(), (engine::Vec2{0.5f, 1.5f}));
    EXPECT_EQ(pouch->getLocalZOrder(), 20);
    expectNear(frame->getPosition(), {0, 0});
    expectNear(pouch->getPosition(), {0, 0});

    // Each band runs in four growing beads from a fork tip of the 185 × 201 frame, at (33, 193)
    // and (151, 193), to an upper corner of the 73 × 30 pouch, at (3, 23) and (70, 23).
    const engine::Vec2 frameOrigin{-0.4972973f * 185, -0.7412935f * 201};
    const engine::Vec2 pouchOrigin{-0.5f * 73, -1.5f * 30};
    const struct {
        const CatCerulean::Band& beads;
        engine::Vec2 post, slot;
    } bands[] = {
        {cat->getLeftElastic(), frameOrigin + engine::Vec2{33, 193}, pouchOrigin + engine::Vec2{3, 23}},
        {cat->getRightElastic(), frameOrigin + engine::Vec2{151, 193}, pouchOrigin + engine::Vec2{70, 23}}};
    for (const auto& band : bands) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(band.beads[i], nullptr);
            EXPECT_NEAR(band.beads[i]->getScale(), 0.2f * static_cast<float>(i + 1) + 0.1f, 1e-5f);
            EXPECT_EQ(band.beads[i]->getLocalZOrder(), 20);
            expectNear(band.beads[i]->getPosition(),
                       band.post + (band.slot - band.post) * (static_cast<float>(i + 1) / 5), 0.05f);
        }
    }
}

TEST_F(CatCeruleanTest, APullAimsOppositeToTheFingerWithinTheCatsDirections) {
    struct PullCase {
        const char* name;
        float fingerDegrees;
        bool fires;
        float direction;  // when it fires
    };
    const PullCase cases[] = {
        {"straight down", -90, true, 90},
        {"down to the left", -135, true, 45},
        {"down to the right", -60, true, 120},
        {"at the lowest pull to the left", -164.9f, true, 15.1f},
        {"at the lowest pull to the right", -15.1f, true, 164.9f},
        // Flatter pulls are not followed at all: the pouch never leaves the launch point.
        {"flatter than the left edge", -170, false, 0},
        {"flatter than the right edge", -10, false, 0},
    };
    for (const PullCase& c : cases) {
        SCOPED_TRACE(c.name);
        CatCerulean* cat = readyCat();
        const engine::Vec2 finger = polar(c.fingerDegrees, 180);
        EXPECT_EQ(pullAndRelease(cat, finger), c.fires);
        if (c.fires)
            EXPECT_NEAR(cat->getAimingDirection(), c.direction, 0.01f);
        else
            EXPECT_NEAR(cat->getAimingDirection(), 90, 0.01f) << "the direction is untouched";
        cat->removeFromParent();
    }
}

TEST_F(CatCeruleanTest, TheAimingRuleTurnsEveryPointBelowTheLaunchPointHalfRound) {
    CatCerulean* cat = readyCat();
    const struct {
        float degrees;
        float direction;
        bool shown;
    } cases[] = {{-90, 90, true}, {-170, 15, true}, {-179, 15, true}, {-10, 165, true},
                 {-1, 165, true}, {-45, 135, true}, {10, 135, false}, {90, 135, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        engine::Touch touch(1, world(polar(c.degrees, 150)));
        EXPECT_NEAR(cat->calculateAimingAngle(&touch), c.direction, 0.01f);
        EXPECT_EQ(cat->getShowAimingFlag(), c.shown) << "a point above the launch point hides the line";
    }
}

TEST_F(CatCeruleanTest, ThePaceGrowsWithThePullUpToItsLimit) {
    const struct {
        engine::Vec2 finger;
        float pace;
    } cases[] = {
        // The pouch follows halfway between where the finger began (the pouch, 30 under the
        // launch point) and where it is; the pace counts the pull before the last move.
        {{0, -100}, 0.8f + 65.0f / 200 * 0.5f},
        {{0, -200}, 0.8f + 115.0f / 200 * 0.5f},
        {{0, -600}, 1.3f},  // held at 200 from the launch point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finger.y);
        CatCerulean* cat = readyCat();
        engine::Touch touch = drag(cat, kOnPouch, {c.finger, c.finger});
        EXPECT_NEAR(cat->getPaceRatio(), c.pace, 1e-4f);
        EXPECT_LE(cat->getSlingshotSlot()->getPosition().length(), 200.01f);
        expectNear(cat->getPreparedBubble()->getPosition(), cat->getSlingshotSlot()->getPosition(), 1e-3f);
        EXPECT_TRUE(cat->touchToShoot(&touch, false));
        cat->removeFromParent();
    }
}

TEST_F(CatCeruleanTest, OnlyAnArmedPullReleasedBelowTheLaunchPointWhileNothingIsBusyFires) {
    struct ReleaseCase {
        const char* name;
        engine::Vec2 from;
        std::vector<engine::Vec2> moves;
        bool busy;
        bool fires;
    };
    const ReleaseCase cases[] = {
        {"a long pull", kOnPouch, {{0, -200}, {0, -200}}, false, true},
        {"a long pull taken by the bubble", {0, 20}, {{0, -200}, {0, -200}}, false, true},
        {"a long pull while a bubble still flies", kOnPouch, {{0, -200}, {0, -200}}, true, false},
        {"a tap on the pouch", kOnPouch, {}, false, false},
        {"a pull that did not take the pouch", {120, -60}, {{120, -250}, {120, -250}}, false, false},
        {"a pull of less than fifteen", {0, 5}, {{0, -20}, {0, -20}}, false, false},
        {"a pull taken back above the launch point", kOnPouch, {{0, -200}, {0, -200}, {0, 10}}, false, false},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CatCerulean* cat = readyCat();
        engine::Touch touch = drag(cat, c.from, c.moves);
        EXPECT_EQ(cat->touchToShoot(&touch, c.busy), c.fires);
        EXPECT_FALSE(cat->getShowAimingFlag()) << "the line goes with the release";
        EXPECT_FALSE(cat->isSlotGrabbed());
        settle();
        expectNear(cat->getSlingshotSlot()->getPosition(), {0, 0}, 1e-3f);
        EXPECT_NEAR(cat->getSlingshotSlot()->getRotation(), 0, 1e-3f);
        if (!c.fires)
            expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 1e-3f);
        cat->removeFromParent();
    }
}

TEST_F(CatCeruleanTest, ATouchThatMissesThePouchNeitherAimsNorShowsTheLine) {
    CatCerulean* cat = readyCat();
    engine::Touch onItem(1, world({-300, -230}));  // where an item button sits
    ASSERT_TRUE(cat->onTouchBegan(&onItem));
    EXPECT_FALSE(cat->isSlotGrabbed());
    EXPECT_FALSE(cat->getShowAimingFlag());
    EXPECT_NEAR(cat->getAimingDirection(), 90, 0.01f);
    engine::Touch onPouch(2, world(kOnPouch));
    ASSERT_TRUE(cat->onTouchBegan(&onPouch));
    EXPECT_TRUE(cat->isSlotGrabbed());
}

TEST_F(CatCeruleanTest, AnArmedPullShowsTheLineAndAShortOneHidesIt) {
    CatCerulean* cat = readyCat();
    audio.clear();
    engine::Touch touch = drag(cat, {0, 5}, {{0, -20}});
    EXPECT_FALSE(cat->isPullArmed());
    EXPECT_FALSE(cat->getShowAimingFlag());
    touch.moveTo(world({-60, -150}));
    cat->onTouchMoved(&touch);
    EXPECT_FALSE(cat->isPullArmed()) << "armed by how far the bubble was before this move";
    touch.moveTo(world({-60, -160}));
    cat->onTouchMoved(&touch);
    EXPECT_TRUE(cat->isPullArmed());
    EXPECT_TRUE(cat->getShowAimingFlag());
    touch.moveTo(world({-80, -170}));
    cat->onTouchMoved(&touch);
    EXPECT_EQ(timesPlayed("audio/pullslingshot.ogg"), 1) << "the stretch sounds once a pull";
    // The pouch turns to hang away from the launch point.
    const engine::Vec2 pouch = cat->getSlingshotSlot()->getPosition();
    EXPECT_NEAR(cat->getSlingshotSlot()->getRotation(),
                -std::atan2(pouch.y, pouch.x) * 180 / 3.14159265f - 90, 0.01f);
    EXPECT_TRUE(cat->touchToShoot(&touch, false));
}

TEST_F(CatCeruleanTest, AfterAShotThePouchSnapsPastTheLaunchPointAndTakesNoTouchUntilBack) {
    CatCerulean* cat = readyCat();
    engine::Touch touch = drag(cat, kOnPouch, {{0, -200}, {0, -200}});
    const engine::Vec2 pulled = cat->getSlingshotSlot()->getPosition();
    ASSERT_TRUE(cat->touchToShoot(&touch, false));
    ASSERT_EQ(cat->shootBubble(kGreen), kRed);
    const engine::Vec2 restBead = cat->getLeftElastic()[3]->getPosition();

    stepFrames(6);  // 0.1 s: half the pull on the other side
    expectNear(cat->getSlingshotSlot()->getPosition(), pulled * -0.5f, 0.5f);
    EXPECT_FALSE(restBead == cat->getLeftElastic()[3]->getPosition()) << "the elastic follows the pouch";
    engine::Touch again(2, world(kOnPouch));
    EXPECT_FALSE(cat->onTouchBegan(&again)) << "no touch while the pouch snaps";

    stepFrames(6);  // 0.2 s: back at rest
    expectNear(cat->getSlingshotSlot()->getPosition(), {0, 0}, 1e-3f);
    stepFrames(10);
    EXPECT_TRUE(cat->onTouchBegan(&again));
}

TEST_F(CatCeruleanTest, APouchLetGoWithoutAShotGoesStraightBack) {
    CatCerulean* cat = readyCat();
    engine::Touch touch = drag(cat, {0, 5}, {{0, -20}, {0, -20}});
    ASSERT_FALSE(cat->touchToShoot(&touch, false));
    float highest = -1000;
    for (int frame = 0; frame < 12; ++frame) {
        stepFrames(1);
        highest = std::max(highest, cat->getSlingshotSlot()->getPositionY());
    }
    EXPECT_LE(highest, 1e-3f) << "no snap past the launch point";
    expectNear(cat->getSlingshotSlot()->getPosition(), {0, 0}, 1e-3f);
}

TEST_F(CatCeruleanTest, ThePouchComesBackWhenTheShooterRefusesTheReleaseOrAnotherButtonTakesIt) {
    // Right after a shot the next bubble is still arcing in and the shooter is not ready:
    // the pull is let go all the same, and the bubble ends in the launch point.
    CatCerulean* cat = readyCat();
    cat->shootBubble(kGreen);
    stepFrames(6);
    ASSERT_FALSE(cat->isBubbleReady());
    engine::Touch early = drag(cat, kOnPouch, {{0, -200}, {0, -200}});
    EXPECT_FALSE(cat->touchToShoot(&early, false));
    EXPECT_FALSE(cat->isSlotGrabbed());
    settle();
    expectNear(cat->getSlingshotSlot()->getPosition(), {0, 0}, 1e-3f);
    expectNear(cat->getPreparedBubble()->getPosition(), {0, 0}, 1e-3f);

    // A release the scene gave to a button is never asked to shoot; its end lets go.
    engine::Touch elsewhere = drag(cat, kOnPouch, {{0, -200}, {0, -200}});
    cat->onTouchEnded(&elsewhere);
    EXPECT_FALSE(cat->isSlotGrabbed());
    settle();
    expectNear(cat->getSlingshotSlot()->getPosition(), {0, 0}, 1e-3f);
    EXPECT_TRUE(pullAndRelease(cat, {0, -200})) << "the next pull fires";
}

TEST_F(CatCeruleanTest, TheSkillTossesInThreeMoreBubblesKeepingTheLastOneQueued) {
    CatCerulean* cat = readyCat(2);
    shootAndSettle(cat, kGreen);
    ASSERT_EQ(cat->getRemainderCount(), 1);
    audio.clear();
    ASSERT_TRUE(cat->useCatSkill());
    EXPECT_EQ(cat->getRemainderCount(), 4);
    EXPECT_EQ(shownCount(cat), 4);
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue) << "nothing is loaded in the pouch";
    EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue) << "a bubble is queued behind the last one";
    EXPECT_FALSE(cat->isGameItem());
    EXPECT_EQ(timesPlayed("audio/energy.ogg"), 1);
    EXPECT_NE(cat->getChildByTag(1), nullptr) << "the shooter glows";
    stepSeconds(1.6f);
    EXPECT_EQ(cat->getChildByTag(1), nullptr);
    EXPECT_NEAR(cat->getRemainderBubbleCount()->getScale(), 0.8f, 1e-4f);

    for (char expected : {kBlue, kBlue, kRed}) {
        EXPECT_EQ(shootAndSettle(cat, kRed), expected);
    }
    EXPECT_EQ(cat->getRemainderCount(), 1);
    shootAndSettle(cat, kRed);
    EXPECT_FALSE(cat->useCatSkill()) << "nothing left to add to";
    EXPECT_EQ(cat->getRemainderCount(), 0);
}

}  // namespace
}  // namespace game::testing
