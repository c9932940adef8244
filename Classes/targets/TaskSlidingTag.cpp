/*
 * Assembles the banner once, in init: the pieces hang under the frame, so moving the frame moves
 * them too, and their horizontal places are shares of the screen's width at the design height.
 * TaskMapTag reads and draws the target itself.
 */
#include "targets/TaskSlidingTag.h"

#include "engine/core/Director.h"
#include "targets/TaskLayout.h"
#include "targets/TaskMapTag.h"

using namespace task_layout;

TaskSlidingTag* TaskSlidingTag::create(int chapter) {
    return engine::createAndInit<TaskSlidingTag>(chapter);
}

bool TaskSlidingTag::init(int chapter) {
    if (!Sprite::init())
        return false;
    // The visible width at the design height: wider screens spread the banner's pieces.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A visible area twice as wide as it is high gives twice kDesignHeight, whatever its own
    // units.
    const float width = visible.width * engine::Director::kDesignHeight / visible.height;

    frame = engine::Sprite::createWithSpriteFrameNameOrEmpty(kBannerFrame);  // the target still shows
    addChild(frame);

    if (engine::Sprite* tag = engine::Sprite::createWithSpriteFrameName(kBannerTag)) {
        tag->setPosition(kBannerCentreX + kBannerTagShare * width, kBannerTagY);
        frame->addChild(tag);
    }
    const float titleX = kBannerCentreX + kBannerTitleShare * width;
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(kBannerTitle)) {
        title->setPosition(titleX, kBannerTitleY);
        frame->addChild(title);
    }
    // Null when the view cannot be built; the banner then opens without a target.
    targetView = TaskMapTag::create(chapter);
    if (targetView) {
        targetView->setPosition(titleX, kBannerTargetY);
        targetView->setScale(kBannerTargetScale);
        frame->addChild(targetView);
    }
    return true;
}
