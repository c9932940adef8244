/*
 * Drives a scroll view through jumps, timed scrolls, touches and rendering, and checks where its
 * inner container ends up. Vertical travel is the inner height less the view height, 1000 - 200,
 * so the container's y runs from -800 with the top showing to 0 with the bottom showing. The
 * listener added in SetUp collects events in a list that the tests count, so a test that counts
 * from a certain point clears the list first. Time passes only through stepFrames, at 60 frames to
 * the second.
 */
#include "engine/ui/ScrollView.h"

#include "AssetFixture.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

/// A 300 × 200 view at (100, 100) onto a 1000-high inner container.
class ScrollViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = ScrollView::create();
        view->setContentSize({300, 200});
        view->setInnerContainerSize({300, 1000});
        view->setPosition(100, 100);
        // Added after the view is sized and placed, so events from that set-up do not enter the
        // counts.
        view->addEventListener([this](ScrollView*, ScrollView::Event event) { events.push_back(event); });
        scene->addChild(view);
    }

    float innerY() const { return view->getInnerContainer()->getPositionY(); }
    std::size_t count(ScrollView::Event event) const {
        return std::count(events.begin(), events.end(), event);
    }

    ScrollView* view = nullptr;
    std::vector<ScrollView::Event> events;
};

TEST_F(ScrollViewTest, JumpsShowTheEndsAndReportPercent) {
    EXPECT_EQ(innerY(), -800);  // a new size shows the top
    EXPECT_EQ(view->getScrolledPercentVertical(), 0);
    view->jumpToBottom();
    EXPECT_EQ(innerY(), 0);
    EXPECT_EQ(view->getScrolledPercentVertical(), 100);
    EXPECT_EQ(count(ScrollView::Event::Scrolling), 1u);
    EXPECT_EQ(count(ScrollView::Event::ScrollToBottom), 1u);
    view->jumpToTop();
    EXPECT_EQ(innerY(), -800);
    // A quarter of the way down from the top: -800 + 0.25 × 800 = -600.
    view->jumpToPercentVertical(25);
    EXPECT_EQ(innerY(), -600);
}

TEST_F(ScrollViewTest, ScrollToPercentReachesItsTargetInTheGivenTime) {
    view->jumpToBottom();
    for (bool attenuated : {false, true}) {
        SCOPED_TRACE(attenuated ? "attenuated" : "linear");
        view->jumpToBottom();
        // Drops the events of the jump just made, so the counts at the end cover this scroll
        // alone.
        events.clear();
        view->scrollToPercentVertical(50, 2.0f, attenuated);  // y 0 → −400
        stepFrames(60);
        const float halfway = innerY();
        if (attenuated) {
            EXPECT_LT(halfway, -200 - 100);  // decelerating: most of the way in the first half
        } else {
            EXPECT_NEAR(halfway, -200, 0.5f);
        }
        // 119 of the 120 frames have now run, so the view must still be short of its target and
        // moving.
        stepFrames(59);
        EXPECT_GT(innerY(), -400);
        EXPECT_TRUE(view->isAutoScrolling());
        stepFrames(1);  // frame 120: 2 s
        EXPECT_EQ(innerY(), -400);
        EXPECT_NEAR(view->getScrolledPercentVertical(), 50, 1e-4);
        EXPECT_FALSE(view->isAutoScrolling());
        // One event for each frame of movement, the arriving frame included.
        EXPECT_EQ(count(ScrollView::Event::Scrolling), 120u);
        EXPECT_EQ(count(ScrollView::Event::AutoscrollEnded), 1u);
    }
}

TEST_F(ScrollViewTest, DragMovesTheContentAndInertiaCarriesOnWithinBounds) {
    view->jumpToPercentVertical(50);  // y −400
    EventDispatcher* input = director->getEventDispatcher();
    input->dispatchTouchBegan(1, {250, 200});
    // Five moves of 20 bring the content from -400 to -300. A frame passes after each, so the drag
    // has a speed for the release to carry on.
    for (int i = 1; i <= 5; ++i) {
        input->dispatchTouchMoved(1, {250, 200 + 20.0f * i});
        stepFrames(1);
    }
    EXPECT_EQ(innerY(), -300);
    input->dispatchTouchEnded(1, {250, 300});
    stepFrames(1);
    const float afterRelease = innerY();
    EXPECT_GT(afterRelease, -300);  // still moving up
    stepFrames(600);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_GT(innerY(), afterRelease);
    EXPECT_LE(innerY(), 0);

    // A hard fling towards the top end stops there.
    input->dispatchTouchBegan(2, {250, 250});
    // The finger travels 450 down. The content starts above -300, so the drag alone leaves it
    // above -750, and inertia has to cover the rest to -800. The drag also goes on after the
    // finger has left the view.
    for (int i = 1; i <= 3; ++i) {
        input->dispatchTouchMoved(2, {250, 250 - 150.0f * i});
        stepFrames(1);
    }
    input->dispatchTouchEnded(2, {250, -200});
    stepFrames(600);
    EXPECT_EQ(innerY(), -800);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotClaimed) {
    const float before = innerY();
    director->getEventDispatcher()->dispatchTouchBegan(1, {50, 50});
    // Both points lie left of the view's edge at x 100. A claimed drag of 200 would have moved the
    // content from -800 to -600.
    director->getEventDispatcher()->dispatchTouchMoved(1, {50, 250});
    EXPECT_EQ(innerY(), before);
}

TEST_F(ScrollViewTest, ChildrenAreClippedToTheViewInTheRenderQueue) {
    Texture2D* texture = Texture2D::create(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    Sprite* inside = Sprite::createWithTexture(texture);
    // With the inner container at y -800, a child at 900 appears 100 above the view's bottom edge.
    inside->setPosition(150, 900);  // in the view: the inner container's top shows
    view->addChild(inside);
    EXPECT_EQ(inside->getParent(), view->getInnerContainer());
    Sprite* outside = Sprite::createWithTexture(texture);
    scene->addChild(outside);

    RenderQueue queue;
    director->renderScene(queue);
    // Both sprites share one texture, so it is the difference in clipping that keeps them in
    // separate batches.
    ASSERT_EQ(queue.getBatches().size(), 2u);
    EXPECT_TRUE(queue.getBatches()[0].clipped);
    EXPECT_EQ(queue.getBatches()[0].clip, Rect(100, 100, 300, 200));
    EXPECT_FALSE(queue.getBatches()[1].clipped);
}

}  // namespace
}  // namespace engine::testing
