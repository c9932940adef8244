#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

/// The popup of a lost level: the crying cat, and the way back to the map, optionally
/// straight into the same chapter's level-start popup. A lost level gives no claw back.
class TaskManager;

class FailureLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The popup of a lost chapter; yields nothing when its layout cannot be built.
    static FailureLayer* create(int chapter);

    using LayerColor::init;
    /// Builds the popup and sends its user actions, in that order.
    bool init(int chapter);
    /// Names of the numbers showResult adds.
    static constexpr const char* kScoreName = "failure_score";
    static constexpr const char* kTargetDoneName = "failure_target_done";
    static constexpr const char* kTargetCountName = "failure_target_count";
    /// Shows what the level came to: the target's picture with its count so far over the
    /// target count above the cat (when the target counts), and the score under the ribbon.
    void showResult(int score, const TaskManager* target);

    /// Replaces the level by a new map and brings the music back.
    void clickBtnClose();
    /// The same as clickBtnClose.
    void clickBtnMenu();
    /// Marks the chapter to be opened again by the map, then as clickBtnClose.
    void clickBtnRetry();

    /// Presses the button under the touch; every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button.
    void onTouchEnded(engine::Touch* touch);

    /// The chapter lost.
    int getChapter() const { return chapter; }
    /// The layout's "pop_frame", which holds the buttons and the cat.
    engine::Node* getPopFrame() const { return popFrame; }

    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }

private:
    // A press shrinks a button to 0.9; a release finds it pressed below 0.95.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.95f;

    /// Every way out: a new map over the level, and the music the game scene paused.
    void leaveToMap();

    int chapter = 0;
    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    engine::Vec2 ribbon;  ///< the middle of the cat's ribbon, in popFrame
    engine::Node* btnMenu = nullptr;
    engine::Node* btnClose = nullptr;
    engine::Node* btnRetry = nullptr;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
