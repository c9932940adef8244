// Removal from inside actions and callbacks, cancellation, and the end-of-frame release.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace engine::testing {
namespace {

/// Counts live instances so tests can see exactly when a node is destroyed.
class CountedNode : public Node {
public:
    static CountedNode* create() { return createAndInit<CountedNode>(); }
    // The count is shared by the whole test program, so each test that reads it sets it back to
    // zero before creating nodes.
    static inline int alive = 0;
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
};

using LifetimeTest = EngineFixture;

TEST_F(LifetimeTest, SequenceEndingInRemoveSelfRemovesTheNodeAndCancelsNothingElse) {
    CountedNode::alive = 0;
    Node* other = Node::create();
    scene->addChild(other);
    bool otherCalled = false;
    other->scheduleOnce([&](float) { otherCalled = true; }, 0.5f, "later");
    other->runAction(MoveBy::create(0.5f, {10, 0}));

    CountedNode* popping = CountedNode::create();
    scene->addChild(popping);
    popping->runAction(
        Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.1f), RemoveSelf::create()));
    // At 1/60 s a frame, 18 frames are 0.3 s: 0.2 s of delay plus 0.1 s of fade. The removal
    // therefore falls on the last of these frames, and the node must already be destroyed when
    // that frame ends.
    stepFrames(18);
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    // 18 + 12 frames make 0.5 s, exactly when the other node's callback and move are due. Both
    // finishing shows that the removal cancelled only what belonged to the removed node.
    stepFrames(12);
    EXPECT_TRUE(otherCalled);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}

TEST_F(LifetimeTest, RemovingANodeCancelsItsPendingCallbacksAndActions) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.1f, "once");
    node->schedule([&](float) { ++calls; }, 0.05f, "repeat");
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })));
    // The node leaves before any frame has run, so all three are still pending. The 30 frames that
    // follow are 0.5 s, past every delay used here, so a single survivor would raise the count.
    node->removeFromParent();
    stepFrames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, CallbackThatRemovesItsOwnNodeDoesNotCrash) {
    CountedNode::alive = 0;
    CountedNode* parent = CountedNode::create();
    CountedNode* child = CountedNode::create();
    scene->addChild(parent);
    parent->addChild(child);
    // The child's schedule would drop the parent later; the child's own action removes the
    // child first, which must cancel that schedule.
    child->scheduleOnce([child](float) { child->getParent()->removeFromParent(); }, 0.1f, "drop");
    // The removal comes at 0.05 s, ahead of the 0.1 s schedule. The move after it keeps the
    // sequence unfinished, so the removal has to cancel an action that is in the middle of
    // running.
    child->runAction(Sequence::create(DelayTime::create(0.05f), CallFuncN::create([](Node* self) {
                                          self->removeFromParent();
                                          self->setPosition(1, 1);  // alive until the call returns
                                      }),
                                      MoveBy::create(1.0f, {100, 0})));
    // Ten frames are about 0.17 s, past the 0.1 s at which the cancelled callback would have
    // removed the parent. One live node means the child is destroyed and the parent is untouched.
    stepFrames(10);
    EXPECT_EQ(CountedNode::alive, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // The lambda holds a plain pointer, so the tag can be set after the removal only because the
    // node outlives its own callback.
    parent->scheduleOnce(
        [parent](float) {
            parent->removeFromParent();
            parent->setTag(7);  // still alive inside its own callback
        },
        0, "leave");
    stepFrames(1);
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(LifetimeTest, ParentRemovedFromTheChildsOwnActionIsDestroyedAfterTheStep) {
    CountedNode::alive = 0;
    CountedNode* parent = CountedNode::create();
    Node* child = Sprite::create();
    scene->addChild(parent);
    parent->addChild(child);
    // The child's sequence takes its whole branch out of the scene while that sequence is being
    // stepped, with a second removal still queued behind it. The child is a plain sprite, so the
    // count follows the parent alone.
    child->runAction(Sequence::create(
        CallFuncN::create([](Node* self) { self->getParent()->removeFromParent(); }), RemoveSelf::create()));
    stepFrames(2);
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(LifetimeTest, UnattachedObjectsAreReleasedAtTheEndOfTheFrameUnlessHeld) {
    CountedNode::alive = 0;
    CountedNode::create();
    RefPtr<CountedNode> held(CountedNode::create());
    EXPECT_EQ(CountedNode::alive, 2);
    stepFrames(1);
    EXPECT_EQ(CountedNode::alive, 1);
    // The frame has already dropped the pool's reference, so this is the last owner and the node
    // is destroyed at once, with no further frame.
    held.reset();
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(LifetimeTest, ReplacedSceneIsCleanedUpAndPushedSceneWaitsUnderneath) {
    Scene* second = Scene::create();
    int firstTicks = 0;
    scene->schedule([&](float) { ++firstTicks; }, 0, "tick");
    director->pushScene(second);
    stepFrames(1);  // the push takes effect after this frame's logic
    EXPECT_EQ(director->getRunningScene(), second);
    // Taken after the frame of the push, because the first scene may still tick during that frame.
    const int before = firstTicks;
    stepFrames(5);
    EXPECT_EQ(firstTicks, before);  // waits underneath, paused
    director->popScene();
    stepFrames(2);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_GT(firstTicks, before);

    // Without this reference the scene could be destroyed by the replacement, and the checks below
    // would read a dead object.
    RefPtr<Scene> first(scene);  // the director lets go of a replaced scene
    director->replaceScene(Scene::create());
    stepFrames(2);
    EXPECT_FALSE(first->isScheduled("tick"));
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(director->getSceneCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
