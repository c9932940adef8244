#pragma once

#include "engine/core/Sprite.h"

class TaskMapTag;

/// The banner that shows a chapter's target when its level starts: a frame with a tag, the
/// title "target" and the target's picture × count. The game scene moves it in and out.
class TaskSlidingTag : public engine::Sprite {
public:
    /// The banner of a chapter's target; yields nothing on failure.
    static TaskSlidingTag* create(int chapter);

    using Sprite::init;
    /// Runs the sprite set-up, then builds the banner.
    bool init(int chapter);

    /// The banner's frame, which holds everything else.
    engine::Sprite* getFrame() const { return frame; }
    /// The target view inside the frame.
    TaskMapTag* getTargetView() const { return targetView; }

private:
    engine::Sprite* frame = nullptr;
    TaskMapTag* targetView = nullptr;
};
