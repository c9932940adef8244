// Where the target's pictures and numbers sit: the panel, the map's view and the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TargetsFixture.h"
#include "targets/TaskManager.h"
#include "targets/TaskMapTag.h"
#include "targets/TaskSlidingTag.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

// Pins down the layout of three views built from one small target file: the panel (TaskManager),
// the map's view (TaskMapTag) and the banner (TaskSlidingTag), which holds a map view of its own.
// Children are found by the frame they show, then their parents, positions and scales are compared
// with fixed numbers. Positions are relative to the parent, so the parent checks matter as much as
// the coordinates.
class TaskDisplayTest : public TargetsFixture {
protected:
    void SetUp() override {
        TargetsFixture::SetUp();
        // Four entries for four situations: an animal count, a monster count, a time limit that
        // the map's view leaves blank, and a spider whose c is 0. They must be in place before a
        // test creates a view.
        writeTargets(R"(
            <e a="1" b="1" c="12" d="9000" e="3"/>
            <e a="2" b="5" c="4" d="9000"/>
            <e a="3" b="7" c="60" d="9000"/>
            <e a="4" b="4" c="0" d="9000"/>)");
    }
};

TEST_F(TaskDisplayTest, PanelReadsCurrentSlashTargetOnItsBackground) {
    TaskManager* task = TaskManager::create(1);
    scene->addChild(task);

    engine::Sprite* background = childShowing(task, "task_bg.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Vec2(23, 0));
    EXPECT_FLOAT_EQ(background->getAnchorPoint().x, 0.4756097f);
    EXPECT_FLOAT_EQ(background->getAnchorPoint().y, 0.5522388f);

    engine::Sprite* frame = childShowing(task, "task_frame.png");
    engine::Sprite* picture = childShowing(task, "task_tag3.png");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(-70, 5));
    EXPECT_FLOAT_EQ(frame->getAnchorPoint().x, 0.4534884f);
    EXPECT_EQ(picture->getPosition(), frame->getPosition());
    // Drawing order is taken from the sorted children: an earlier position means drawn first, so
    // the frame has to come before the picture to lie under it.
    const auto& drawn = task->getSortedChildren();
    EXPECT_LT(std::find(drawn.begin(), drawn.end(), frame), std::find(drawn.begin(), drawn.end(), picture))
        << "the picture is drawn over its frame";

    FunnyNumber* current = task->getCurShow();
    FunnyNumber* target = task->getTarShow();
    engine::Sprite* slash = childShowing(background, "whiteitalic.png");
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(current->getParent(), background);
    EXPECT_EQ(target->getParent(), background);
    EXPECT_EQ(current->getPosition(), engine::Vec2(60, 37));
    EXPECT_EQ(slash->getPosition(), engine::Vec2(90, 37));
    EXPECT_EQ(target->getPosition(), engine::Vec2(120, 37));
    // The casts give the list one element type; the three pointers have different types, and a
    // braced list in a range-for cannot mix them.
    for (const engine::Node* node : {static_cast<engine::Node*>(current), static_cast<engine::Node*>(slash),
                                     static_cast<engine::Node*>(target)})
        EXPECT_FLOAT_EQ(node->getScale(), 0.7f);
    EXPECT_EQ(current->getShownValue(), 0);
    EXPECT_EQ(target->getShownValue(), 12);
}

TEST_F(TaskDisplayTest, PanelKeepsCountingWhenItsBackgroundPictureIsMissing) {
    // The frame has to go before the task is created, since the test is about building the panel
    // without it. Counting must still work: one monster of four returns false and the number
    // becomes 1, with exactly one line logged about the run.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("task_bg.png");
    TaskManager* task = TaskManager::create(2);
    scene->addChild(task);
    ASSERT_NE(task->getCurShow(), nullptr);
    EXPECT_FALSE(task->getMonster());
    EXPECT_EQ(task->getCurShow()->getNumber(), 1);
    EXPECT_EQ(logLines.size(), 1u);
}

struct MapTagCase {
    int chapter;
    const char* picture;  // nullptr: shows nothing
    int count;
};

TEST_F(TaskDisplayTest, MapViewShowsPictureTimesCountWithoutBackground) {
    // The picture's number is not the entry's b: b="1" with e="3" shows task_tag3, and b="4" shows
    // task_tag8. Chapter 4 asks for c="0" but is shown as 1.
    const MapTagCase cases[] = {
        {1, "task_tag3.png", 12},
        {2, "task_tag5.png", 4},
        {3, nullptr, 0},
        {4, "task_tag8.png", 1},
    };
    for (const MapTagCase& c : cases) {
        SCOPED_TRACE(c.chapter);
        TaskMapTag* tag = TaskMapTag::create(c.chapter);
        scene->addChild(tag);
        EXPECT_FALSE(hasChildShowing(tag, "task_bg.png"));
        EXPECT_FALSE(hasChildShowing(tag, "task_frame.png"));
        EXPECT_EQ(tag->getCurShow(), nullptr) << "the map's view counts nothing";
        if (!c.picture) {
            EXPECT_EQ(tag->getChildrenCount(), 0u);
            EXPECT_EQ(tag->getCountShow(), nullptr);
            // Nothing is left to check for a blank view, and the lookups below would fail on its
            // missing picture.
            continue;
        }
        engine::Sprite* picture = childShowing(tag, c.picture);
        engine::Sprite* times = childShowing(tag, "whitemulti.png");
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(times, nullptr);
        ASSERT_NE(tag->getCountShow(), nullptr);
        EXPECT_EQ(picture->getPosition(), engine::Vec2(-80, 0));
        EXPECT_EQ(times->getPosition(), engine::Vec2(20, 0));
        EXPECT_EQ(tag->getCountShow()->getPosition(), engine::Vec2(90, 0));
        EXPECT_EQ(tag->getCountShow()->getShownValue(), c.count);
        // Comparing two truth values checks both directions: chapter 4 must be the spider target
        // and the other shown chapters must not be.
        EXPECT_EQ(tag->getTaskType() == TaskType::SpiderSwing, c.chapter == 4);
    }
}

struct BannerCase {
    engine::Size screen;  // pixels
    float tagX;
    float titleX;
};

// The expected places follow the visible width w in design units: the tag stands at 480 - w/4 and
// the title at 480 + 0.15w. For w = 960 that gives 240 and 624, for w = 720 it gives 300 and 588.
// The 1080 × 2400 screen shows 720 units, so it shares the first row's numbers.
TEST_F(TaskDisplayTest, BannerSpreadsWithTheVisibleWidth) {
    const BannerCase cases[] = {
        {{720, 1280}, 300, 588},   // 9:16
        {{960, 1280}, 240, 624},   // 3:4
        {{800, 1280}, 280, 600},   // 5:8, the design's width
        {{1080, 2400}, 300, 588},  // a tall phone shows the play field's 720 units across
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.screen.width);
        // Set before the banner is created, so that the banner is laid out for this screen and not
        // for the previous case's.
        director->setFrameSize(c.screen);
        TaskSlidingTag* banner = TaskSlidingTag::create(1);
        scene->addChild(banner);
        engine::Sprite* frame = banner->getFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), banner);
        engine::Sprite* tag = childShowing(frame, "slider_tag.png");
        engine::Sprite* title = childShowing(frame, "font_target.png");
        ASSERT_NE(tag, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(tag->getPositionX(), c.tagX);
        EXPECT_FLOAT_EQ(tag->getPositionY(), 120);
        EXPECT_FLOAT_EQ(title->getPositionX(), c.titleX);
        EXPECT_FLOAT_EQ(title->getPositionY(), 198);
        TaskMapTag* view = banner->getTargetView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), frame);
        // The target view shares the title's x, so the two must move together as the width
        // changes.
        EXPECT_EQ(view->getPosition(), engine::Vec2(c.titleX, 100));
        EXPECT_FLOAT_EQ(view->getScale(), 1.5f);
        EXPECT_TRUE(hasChildShowing(view, "task_tag3.png"));
    }
}

}  // namespace
}  // namespace targets_testing
