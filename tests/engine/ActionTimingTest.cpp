// Exact durations, overshoot carried through sequences, repeats and eases.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace engine::testing {
namespace {

class ActionTimingTest : public EngineFixture {
protected:
    // The node goes straight onto the scene because actions advance only there; the scene also
    // keeps it alive for the test.
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    /// Frames of 1/60 s until the node has no action left (at most `limit`).
    int framesUntilIdle(Node* node, int limit = 10000) {
        // The limit ends the loop for an action that never finishes, so a test fails on the count
        // and does not hang.
        int frames = 0;
        while (node->getNumberOfRunningActions() > 0 && frames < limit) {
            director->step(kFrame);
            ++frames;
        }
        return frames;
    }
};

// An action is built by `make` only when its case runs, so each one goes fresh to its own node.
struct DurationCase {
    std::string name;
    std::function<FiniteTimeAction*()> make;
    int expectedFrames;  // at 60 frames a second
};

TEST_F(ActionTimingTest, EachActionEndsOnTheFrameThatCrossesItsDuration) {
    // The expected count is the duration times 60: 0.3 s gives 18 frames. A sequence adds its
    // parts (0.3 + 0.2 s, 30 frames), a spawn lasts as long as its longest part (0.5 s, 30 frames)
    // and a repeat multiplies (3 x 0.25 s, 45 frames). A callback has no duration but still needs
    // one frame to run.
    const std::vector<DurationCase> cases = {
        {"MoveTo 0.3",
         [] {
             return MoveTo::create(0.3f, {100, 0});
         },
         18},
        {"MoveBy 1.0",
         [] {
             return MoveBy::create(1.0f, {0, 50});
         },
         60},
        {"RotateBy 1.5", [] { return RotateBy::create(1.5f, 90); }, 90},
        {"ScaleTo 0.15", [] { return ScaleTo::create(0.15f, 2); }, 9},
        {"FadeOut 0.5", [] { return FadeOut::create(0.5f); }, 30},
        {"DelayTime 0.4", [] { return DelayTime::create(0.4f); }, 24},
        {"Bezier 2.0",
         [] {
             return BezierBy::create(2.0f, {{10, 10}, {20, 30}, {40, 0}});
         },
         120},
        {"EaseSineOut 1.0", [] { return EaseSineOut::create(RotateBy::create(1.0f, 10)); }, 60},
        {"Sequence 0.3 + 0.2",
         [] { return Sequence::create(DelayTime::create(0.3f), DelayTime::create(0.2f)); }, 30},
        {"Spawn 0.3 | 0.5",
         [] {
             return Spawn::create(FadeOut::create(0.3f), MoveBy::create(0.5f, {1, 1}));
         },
         30},
        {"Repeat 3 x 0.25", [] { return Repeat::create(DelayTime::create(0.25f), 3); }, 45},
        {"CallFunc", [] { return CallFunc::create([] {}); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(node), c.expectedFrames);
    }
}

TEST_F(ActionTimingTest, SequenceCallsBackOnTheFrameThatCrossesTheMoveAndCarriesTheOvershoot) {
    Node* node = addNode();
    int calledOnFrame = -1;
    // The callback captures this counter by reference and reads it when it fires, so the loop
    // below has to count in this variable and not in one of its own.
    int frame = 0;
    // 0.3 s in frames of 0.25 s: the move ends 0.2 s into the second frame, and that
    // overshoot is already spent on the following 0.3 s wait.
    node->runAction(Sequence::create(MoveTo::create(0.3f, {30, 0}),
                                     CallFunc::create([&] { calledOnFrame = frame; }),
                                     MoveBy::create(0.3f, {0, 30})));
    // Two frames make 0.5 s. The first move used 0.3 s, so the second has had 0.2 s of its 0.3 s
    // and y stands at 30 * 0.2 / 0.3 = 20. Without the carried overshoot it would still be at 0.
    for (frame = 1; frame <= 2; ++frame)
        director->step(0.25f);
    EXPECT_EQ(calledOnFrame, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_NEAR(node->getPositionY(), 30 * 0.2f / 0.3f, 1e-3);
    director->step(0.1f);  // 0.3 s into the second move
    EXPECT_FLOAT_EQ(node->getPositionY(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverOfAFourStepSwingReturnsToItsStartAfterSixSeconds) {
    Node* node = addNode();
    node->setRotation(12);
    auto* right = EaseSineOut::create(RotateBy::create(1.5f, 7.5f));
    auto* left = EaseSineOut::create(RotateBy::create(1.5f, -7.5f));
    // The four steps turn by +7.5, -7.5, -7.5 and +7.5 degrees, a sum of zero, so a full round of
    // 4 x 1.5 s must not let the angle drift.
    node->runAction(RepeatForever::create(Sequence::create(right, right->reverse(), left, left->reverse())));
    // 90 frames are 1.5 s, the end of the first step: 12 + 7.5 = 19.5.
    stepFrames(90);
    EXPECT_NEAR(node->getRotation(), 19.5f, 1e-3);
    stepFrames(270);  // 6 s in all: the fourth step ends exactly here
    EXPECT_NEAR(node->getRotation(), 12, 1e-3);
    // An endless repeat still counts as running after a full round.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, ScaleThroughReachesEachStepOnTimeTimesItsFactor) {
    Node* node = addNode();
    const ScaleStep steps[] = {{0.5f, 1.1f}, {0.25f, 0.9f}, {0.25f, 1.0f}};
    // The factors multiply the base scale of 2: 1.1 gives 2.2 after 30 frames, 0.9 gives 1.8 after
    // 15 more, and 1.0 brings it back to 2 after the last 15. Reading x at one step and y at the
    // next covers both axes.
    node->runAction(scaleThrough(steps, 2.0f));
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.2f);
    stepFrames(15);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.8f);
    EXPECT_EQ(framesUntilIdle(node), 15);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
}

TEST_F(ActionTimingTest, BezierMoveEndsExactlyOnItsEndPoint) {
    Node* node = addNode();
    node->setPosition(13.7f, -4.1f);
    node->runAction(BezierTo::create(0.7f, {{100, 200}, {-50, 300}, {321.123f, 77.7f}}));
    // 0.7 s is not a whole number of 0.013 s frames: the 54th frame passes the end at 0.702 s. The
    // move must stop on its end point and not run beyond it, and the remaining frames must not
    // shift it.
    stepFrames(100, 0.013f);
    EXPECT_EQ(node->getPosition(), Vec2(321.123f, 77.7f));

    Node* relative = addNode();
    relative->setPosition(5, 5);
    // These points are relative to the start, so the end is (5 + 40, 5 + 0). The move takes 30
    // frames, and the 31st leaves room for rounding in the summed time.
    relative->runAction(BezierBy::create(0.5f, {{10, 40}, {30, 40}, {40, 0}}));
    stepFrames(31);
    EXPECT_EQ(relative->getPosition(), Vec2(45, 5));
}

TEST_F(ActionTimingTest, EasesStartAndEndOnTheirEndpoints) {
    using Maker = std::function<ActionInterval*(ActionInterval*)>;
    // Elastic curves swing past their range on the way, so only the two ends can be compared with
    // plain positions for all of these.
    const std::vector<std::pair<std::string, Maker>> eases = {
        {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }},
        {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }},
        {"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }},
        {"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }},
        {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
        {"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }},
    };
    for (const auto& [name, make] : eases) {
        SCOPED_TRACE(name);
        Node* node = addNode();
        node->setPosition(10, 0);
        ActionInterval* ease = make(MoveTo::create(1.0f, {110, 0}));
        node->runAction(ease);
        // This comes after `runAction` because the ease needs its node and start position first.
        // It applies progress 0 directly, and the 60 frames that follow still cover the whole
        // second.
        ease->update(0);
        EXPECT_FLOAT_EQ(node->getPositionX(), 10);
        stepFrames(60);
        EXPECT_FLOAT_EQ(node->getPositionX(), 110);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTimingTest, TwoMovesOnOneNodeAddUp) {
    // The board bumps (move by) while it scrolls (move to): both must show.
    Node* node = addNode();
    node->runAction(MoveTo::create(1.0f, {0, -100}));
    // The bump is over after 0.3 s and adds 10 - 10 = 0, so the scroll must still arrive at -100.
    // A move that wrote back a position remembered from its own start would undo part of the
    // other.
    node->runAction(Sequence::create(MoveBy::create(0.15f, {0, 10}), MoveBy::create(0.15f, {0, -10})));
    stepFrames(60);
    EXPECT_NEAR(node->getPositionY(), -100, 1e-3);
}

TEST_F(ActionTimingTest, TwoTurnsOnOneNodeAddUp) {
    // A spinning board hit again while it still turns: the second turn adds to the first, and
    // the first ending later does not take the second back.
    Node* node = addNode();
    node->runAction(EaseSineOut::create(RotateBy::create(1.0f, -40)));
    stepFrames(30);
    // The second turn starts at 0.5 s and ends at 0.75 s, while the first runs on to 1 s. Between
    // 0.75 s and 1 s only the first is active, so the angle must keep falling, from about -7 to
    // -40 + 30 = -10.
    node->runAction(RotateBy::create(0.25f, 30));
    stepFrames(15);
    const float afterSecond = node->getRotation();
    stepFrames(15);
    EXPECT_LT(node->getRotation(), afterSecond);  // still turning the first way, no jump
    // These frames lie after both turns have ended and show that the sum stays put.
    stepFrames(30);
    EXPECT_NEAR(node->getRotation(), -10, 1e-3);
}

// `start` launches the actions on a node at the origin, so `settled` is also the total distance
// they cover.
struct SettleCase {
    std::string name;
    std::function<void(Node*)> start;
    int frames;  // frames run before asking
    Vec2 settled;
};

TEST_F(ActionTimingTest, SettledPositionCountsWhatRunningMovesStillHaveToGo) {
    // The settled position is where the node will rest once its finite moves are done, whatever
    // the frame it is asked on. The bump is caught on its way out yet settles at 11 - 11 = 0, and
    // the moves behind the wait count before they have begun: 30 up and 5 across.
    const std::vector<SettleCase> cases = {
        {"nothing running", [](Node*) {}, 10, {0, 0}},
        {"halfway through a move",
         [](Node* n) {
             n->runAction(MoveBy::create(1.0f, {0, -100}));
         },
         30,
         {0, -100}},
        {"an eased move",
         [](Node* n) {
             n->runAction(EaseSineIn::create(MoveBy::create(1.0f, {40, 0})));
         },
         20,
         {40, 0}},
        {"a move to a point",
         [](Node* n) {
             n->runAction(MoveTo::create(1.0f, {0, 75}));
         },
         45,
         {0, 75}},
        {"a bump out and back",
         [](Node* n) {
             n->runAction(Sequence::create(EaseSineOut::create(MoveBy::create(0.15f, {0, 11})),
                                           EaseSineIn::create(MoveBy::create(0.15f, {0, -11}))));
         },
         5,
         {0, 0}},
        {"a wait, then a move",
         [](Node* n) {
             n->runAction(Sequence::create(DelayTime::create(1.0f), MoveBy::create(1.0f, {0, 30}),
                                           MoveBy::create(0.5f, {5, 0})));
         },
         10,
         {5, 30}},
        {"a move and a creep for ever",
         [](Node* n) {
             n->runAction(MoveBy::create(1.0f, {0, -60}));
             // An endless move has no resting place, so only its past counts: half a second at 6
             // per second is 3, and -60 - 3 = -63.
             n->runAction(RepeatForever::create(MoveBy::create(1.0f, {0, -6})));
         },
         30,
         {0, -63}},  // the creep's half second so far counts; its future does not
        {"a move that ended",
         [](Node* n) {
             n->runAction(MoveBy::create(0.5f, {20, 0}));
         },
         40,
         {20, 0}},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.start(node);
        stepFrames(c.frames);
        EXPECT_NEAR(node->getSettledPosition().x, c.settled.x, 1e-3);
        EXPECT_NEAR(node->getSettledPosition().y, c.settled.y, 1e-3);
        // Taking the node off the scene stops its actions from advancing, so the endless creep
        // does not run on through later cases.
        node->removeFromParent();
    }
}

TEST_F(ActionTimingTest, ActionsWaitWhileTheirNodeIsPausedOrOffTheScene) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(30);
    // Half of the move is done here, x = 30. The paused frames must not use up its time, or the 30
    // frames after `resume` would not be what completes it.
    node->pause();
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->resume();
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

    // No parent holds this node yet, so the RefPtr keeps it alive until the scene takes it.
    RefPtr<Node> detached(Node::create());
    detached->runAction(MoveBy::create(0.5f, {10, 0}));
    // 60 frames are twice the action's length, yet x stays 0. The move then needs its full 30
    // frames on the scene, which shows that no time was counted before.
    stepFrames(60);
    EXPECT_EQ(detached->getPositionX(), 0);
    scene->addChild(detached);
    stepFrames(30);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 10);
}

TEST_F(ActionTimingTest, StopActionByTagStopsOnlyThatAction) {
    Node* node = addNode();
    // `runAction` returns the action, so the tag can be set once it is running.
    node->runAction(MoveBy::create(1.0f, {0, 60}))->setTag(150);
    node->runAction(RotateBy::create(1.0f, 60));
    stepFrames(30);
    // Stopping leaves the node where the action had brought it: y stays at 60 * 0.5 = 30, neither
    // finished nor taken back, while the untagged turn goes on to 60 degrees.
    node->stopActionByTag(150);
    EXPECT_EQ(node->getActionByTag(150), nullptr);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
}

}  // namespace
}  // namespace engine::testing
