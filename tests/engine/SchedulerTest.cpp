// One-shot and repeating callbacks by key, per-node updates, pause and resume.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace engine::testing {
namespace {

// The tests step the director in fixed frames of 1/60 s and check in which frame, and how often,
// scheduled work runs. Callbacks report through locals captured by reference, so those locals must
// outlive the stepping. Where the exact frame matters, a test steps one frame at a time and the
// callback reads the loop's counter. The update total adds up the time passed to a node, which
// shows whether any got through during a pause.
class Ticker : public Node {
public:
    static Ticker* create() { return createAndInit<Ticker>(); }
    void update(float dt) override { total += dt; }
    float total = 0;
};

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, OneShotFiresOnceOnTheFrameThatCrossesItsDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    int firedOn = 0, frame = 0, fires = 0;
    node->scheduleOnce(
        [&](float) {
            firedOn = frame;
            ++fires;
        },
        0.32f, "check");
    // The counter is declared outside the loop so that the callback can read it, and starts at 1
    // so that it names the frame being stepped.
    for (frame = 1; frame <= 60; ++frame)
        director->step(kFrame);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(firedOn, 20);  // 19.2 frames of 1/60 s
    EXPECT_FALSE(node->isScheduled("check"));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainReplacesThePendingCallback) {
    Node* node = Node::create();
    scene->addChild(node);
    std::string fired;
    node->scheduleOnce([&](float) { fired += "a"; }, 0.1f, "k");
    node->scheduleOnce([&](float) { fired += "b"; }, 0.2f, "k");
    // 30 frames are 0.5 s, past both delays, so a first callback that survived would give "ab".
    stepFrames(30);
    EXPECT_EQ(fired, "b");
}

TEST_F(SchedulerTest, RepeatingCallbackKeepsItsRhythmAndStopsWhenCancelled) {
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 1.0f, "second");
    stepFrames(180);
    EXPECT_EQ(ticks, 3);
    node->unschedule("second");
    stepFrames(120);
    EXPECT_EQ(ticks, 3);

    int limited = 0;
    // Due at 0.5, 0.6 and 0.7 s. The 2 s stepped below leave ample time for a fourth call to show
    // up.
    node->schedule([&](float) { ++limited; }, 0.1f, 2, 0.5f, "limited");  // after 0.5 s, then 2 more
    stepFrames(120);
    EXPECT_EQ(limited, 3);
}

TEST_F(SchedulerTest, PausedNodeWaitsAndResumesWhereItWas) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    int fires = 0;
    ticker->scheduleOnce([&](float) { ++fires; }, 0.5f, "half");
    stepFrames(15);
    // Half of the 0.5 s delay has passed. The 60 frames of the pause would more than cover the
    // rest if they counted.
    ticker->pause();
    stepFrames(60);
    EXPECT_NEAR(ticker->total, 0.25f, 1e-4);
    EXPECT_EQ(fires, 0);
    ticker->resume();
    // Another 15 frames are just the 0.25 s still owed, so a delay that began again on resume
    // would not have fired yet.
    stepFrames(15);
    EXPECT_EQ(fires, 1);
    EXPECT_NEAR(ticker->total, 0.5f, 1e-4);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrder) {
    std::string order;
    struct Named : Node {
        std::string* out = nullptr;
        char id = '?';
        void update(float) override { *out += id; }
    };
    auto make = [&](char id, int priority) {
        auto* node = new Named();
        node->out = &order;
        node->id = id;
        // Hands the reference from new to the pool; the scene's own reference then keeps the node
        // alive.
        node->autorelease();
        scene->addChild(node);
        node->scheduleUpdate(priority);
    };
    // Added out of order on purpose: running in order of insertion would give "bca". Lower
    // priorities run first, negative ones before zero.
    make('b', 0);
    make('c', 5);
    make('a', -1);
    stepFrames(1);
    EXPECT_EQ(order, "abc");
}

TEST_F(SchedulerTest, OneShotScheduledByAnActionCountsFromTheNextFrame) {
    // A sequence calls back at 0.3 s and schedules a 0.1 s step: it must fire at 0.4 s
    // (frame 24), not a frame early because the frame that ran the action counted too.
    Node* node = Node::create();
    scene->addChild(node);
    int firedOn = 0, frame = 0;
    // The delay ends on frame 18 and 0.1 s is six more frames, which makes 24. Counting frame 18
    // itself would give 23.
    node->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] {
                                         node->scheduleOnce([&](float) { firedOn = frame; }, 0.1f, "ready");
                                     })));
    for (frame = 1; frame <= 30; ++frame)
        director->step(kFrame);
    EXPECT_EQ(firedOn, 24);
}

TEST_F(SchedulerTest, CallbackThatSchedulesMoreRunsThemFromTheNextFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    int chained = 0;
    // Both delays are zero, so only the rule that new callbacks wait for the next frame keeps them
    // apart. Without it, a callback that scheduled itself again with no delay could keep a frame
    // from ending.
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { ++chained; }, 0, "second"); }, 0,
                       "first");
    stepFrames(1);
    EXPECT_EQ(chained, 0);
    stepFrames(1);
    EXPECT_EQ(chained, 1);
}

}  // namespace
}  // namespace engine::testing
