// Touch dispatch: front to back by drawing order, claiming, swallowing, paused and hidden nodes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

namespace engine::testing {
namespace {

// Checks which listeners hear a touch or a key, and in what order. Each listening node appends its
// name and the event to one shared string, which a test compares whole, so an extra, missing or
// misplaced call fails it. Events go straight into the director's dispatcher, and each listener is
// tied to a node whose place in the scene, pause and visibility decide what it hears. Where a
// removed node must be gone before the next event, a frame is stepped first.
class TouchTest : public EngineFixture {
protected:
    /// A node at z in `parent` whose listener writes its name into `heard` and claims when asked.
    Node* listeningNode(Node* parent, int z, const std::string& name, bool claims, bool swallows = false) {
        Node* node = Node::create();
        parent->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value because the callback runs after this function has
        // returned. The value returned decides whether the listener gets the rest of the touch.
        listener->onTouchBegan = [this, name, claims](Touch*) {
            heard += name + ".began ";
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*) { heard += name + ".moved "; };
        listener->onTouchEnded = [this, name](Touch*) { heard += name + ".ended "; };
        listener->onTouchCancelled = [this, name](Touch*) { heard += name + ".cancelled "; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // One finger, id 0, that goes down, moves by (5, 5) and lifts where it moved to.
    void tap(Vec2 at = {100, 100}) {
        EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(0, at);
        events->dispatchTouchMoved(0, at + Vec2{5, 5});
        events->dispatchTouchEnded(0, at + Vec2{5, 5});
    }

    // Each entry ends in a space, so expected texts do too.
    std::string heard;
};

// Added in the order back, front, middle, but heard by z: 5, 1, 0. "middle" does not claim, so it
// hears the beginning and nothing after. "front" claims without swallowing, so "back" can claim
// the same touch as well.
TEST_F(TouchTest, FrontMostClaimingListenerWinsAndOthersStillSeeTheBeginning) {
    listeningNode(scene, 0, "back", true);
    listeningNode(scene, 5, "front", true);
    listeningNode(scene, 1, "middle", false);
    tap();
    EXPECT_EQ(heard, "front.began middle.began back.began front.moved back.moved front.ended back.ended ");
}

TEST_F(TouchTest, SwallowingPopupHidesTheTouchFromTheSceneBelow) {
    listeningNode(scene, 0, "board", true);
    Node* popup = listeningNode(scene, 200, "popup", true, true);
    tap();
    EXPECT_EQ(heard, "popup.began popup.moved popup.ended ");

    heard.clear();
    popup->removeFromParent();
    stepFrames(1);
    tap();
    EXPECT_EQ(heard, "board.began board.moved board.ended ");
}

// Swallowing takes effect only together with a claim: the popup returns false, so the board below
// gets the whole touch.
TEST_F(TouchTest, UnclaimedTouchFallsThroughASwallowingListener) {
    listeningNode(scene, 0, "board", true);
    listeningNode(scene, 200, "popup", false, true);
    tap();
    EXPECT_EQ(heard, "popup.began board.began board.moved board.ended ");
}

// The branches are ordered first, z 0 against z 1, so 100 and -5 are never weighed against each
// other. Both listeners claim and swallow, so only the one in front leaves a trace.
TEST_F(TouchTest, DrawOrderFollowsNestingNotJustLocalZ) {
    Node* low = Node::create();
    scene->addChild(low, 0);
    Node* high = Node::create();
    scene->addChild(high, 1);
    listeningNode(low, 100, "deepInLow", true, true);  // high z, but inside the lower branch
    listeningNode(high, -5, "behindHigh", true, true);
    tap();
    EXPECT_EQ(heard, "behindHigh.began behindHigh.moved behindHigh.ended ");
}

// The two silent nodes lie in front of "visible" and would claim and swallow. If either heard the
// touch, "visible" would miss it. The second is not hidden itself; its parent is.
TEST_F(TouchTest, PausedOrHiddenNodesHearNothing) {
    Node* paused = listeningNode(scene, 3, "paused", true, true);
    Node* hiddenParent = Node::create();
    scene->addChild(hiddenParent, 2);
    listeningNode(hiddenParent, 0, "hidden", true, true);
    listeningNode(scene, 0, "visible", true);
    paused->pause();
    hiddenParent->setVisible(false);
    tap();
    EXPECT_EQ(heard, "visible.began visible.moved visible.ended ");
}

// A finger held when its listener's node is paused, taken off the screen or hidden is taken
// away from that listener: it hears the touch cancelled, once, and neither its moves nor its
// end; a listener that still hears keeps the touch.
TEST_F(TouchTest, AHeldTouchIsTakenAwayFromANodeThatStopsHearing) {
    struct Case {
        const char* what;
        std::function<void(Node* held)> stopHearing;
        const char* heardAtOnce;  // what the change itself gave
    };
    // Pausing and removing cancel the touch at once. Hiding gives nothing at that moment; the
    // cancel comes with the next event of the touch.
    const Case cases[] = {
        {"paused", [](Node* held) { held->pause(); }, "held.cancelled "},
        {"off the screen", [](Node* held) { held->removeFromParent(); }, "held.cancelled "},
        {"hidden", [](Node* held) { held->setVisible(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        Node* held = listeningNode(scene, 1, "held", true);
        Node* other = listeningNode(scene, 0, "other", true);
        EventDispatcher* events = director->getEventDispatcher();
        // Neither listener swallows, so both claim touch 4 and hold it together.
        events->dispatchTouchBegan(4, {100, 100});
        events->dispatchTouchMoved(4, {110, 100});
        // Drops the beginning and the first move, so the text holds only what follows the change.
        heard.clear();
        c.stopHearing(held);
        EXPECT_EQ(heard, c.heardAtOnce);
        events->dispatchTouchMoved(4, {120, 100});
        events->dispatchTouchEnded(4, {120, 100});
        // The text is not cleared after the change, so this covers an immediate and a late cancel
        // alike: exactly one in each case, ahead of what "other" hears.
        EXPECT_EQ(heard, std::string("held.cancelled ") + "other.moved other.ended ");
        // Cleans up for the next case, which adds new nodes to the same scene. For the node
        // already taken off the screen, the removal is a second call.
        held->resume();
        held->removeFromParent();
        other->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(TouchTest, BackKeyListenerRunsOnceOnTheBackKeysRelease) {
    Node* node = Node::create();
    scene->addChild(node);
    int backs = 0;
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerKeyboard::forBackKey([&] { ++backs; }, false), node);
    director->getEventDispatcher()->dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(backs, 0) << "not on the press";
    // Another key's release must not count, so the total of 1 below comes from the back key alone.
    director->getEventDispatcher()->dispatchKey(KeyCode::Other, false);
    director->getEventDispatcher()->dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(backs, 1);
}

// A popup takes the back key: the screen under it hears it only once the popup is gone, and
// a listener that does not swallow passes the key on.
TEST_F(TouchTest, SwallowingKeyListenerKeepsTheBackKeyFromTheScreenBelow) {
    std::string keysHeard;
    auto listen = [&](int z, const std::string& name, bool swallows) {
        Node* node = Node::create();
        scene->addChild(node, z);
        // The string is captured by reference and must outlive the listeners' use; the name is a
        // parameter of this lambda and has to be copied.
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerKeyboard::forBackKey([&keysHeard, name] { keysHeard += name + " "; }, swallows),
            node);
        return node;
    };
    listen(0, "screen", false);
    listen(100, "badge", false);
    Node* popup = listen(200, "popup", true);
    director->getEventDispatcher()->dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(keysHeard, "popup ");

    keysHeard.clear();
    popup->removeFromParent();
    stepFrames(1);
    director->getEventDispatcher()->dispatchKey(KeyCode::Back, false);
    // Front to back: "badge" at z 100 passes the key on, so "screen" at z 0 hears it too.
    EXPECT_EQ(keysHeard, "badge screen ");
}

// The node would have claimed the tap, so an empty text shows that its listener went with it.
TEST_F(TouchTest, ListenerOfADestroyedNodeIsForgotten) {
    Node* node = listeningNode(scene, 0, "gone", true);
    node->removeFromParent();
    stepFrames(1);
    tap();
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace engine::testing
