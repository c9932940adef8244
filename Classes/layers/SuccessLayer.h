#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;

/// The popup of a won level: shows one to three stars and the peas bonus, records the
/// chapter in the profile, gives back one claw, and leads to the map, optionally straight
/// into the next chapter's level-start popup.
class SuccessLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The popup of a won chapter with its stars (1 … 3) and score; yields nothing when its
    /// layout cannot be built.
    static SuccessLayer* create(int chapter, int stars, int score);

    using LayerColor::init;
    /// Records the win, then builds the popup and sends its user actions. The win is recorded
    /// even when the layout cannot be built.
    bool init(int chapter, int stars, int score);

    /// Records the win: opens the next chapter, keeps the best stars, adds the peas bonus
    /// (score div 300), raises the highest chapter won, opens the cat the chapter brings and
    /// gives back one claw.
    void updateChapInfo();
    /// Shows the peas bonus counting up beside its caption.
    void showBonus();
    /// Plays the timeline of the stars won (scheduled once, 1 s after the popup opens).
    void showStars(float dt);
    /// Replaces the level by a new map.
    void clickBtnMenu();
    /// Marks the next chapter to be opened by the map, then as clickBtnMenu.
    void clickBtnNext();
    /// Asks the platform to post the highest chapter won to the leaderboard.
    void share();

    /// Presses the button under the touch; every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button; a press let go elsewhere brings the music back.
    void onTouchEnded(engine::Touch* touch);

    /// The chapter won.
    int getChapter() const { return chapter; }
    /// The stars won, 1 … 3.
    int getStars() const { return stars; }
    /// The level's final score.
    int getScore() const { return score; }
    /// The peas bonus display.
    FunnyNumber* getBonusNumber() const { return bonusNumber; }
    /// The level's final score, on the cheering cat's ribbon.
    FunnyNumber* getScoreNumber() const { return scoreNumber; }
    /// The layout's "pop_frame", which holds the buttons and the bonus.
    engine::Node* getPopFrame() const { return popFrame; }

    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }

    /// A won level gives back the claw its start cost, with no cap: a win on a full bar leaves
    /// one claw above the limit until the next bar brings the claws back to it.
    static constexpr int kClawsGivenBack = 1;

private:
    /// The peas the score earns: one per 300 points.
    int bonusPeas() const;
    /// Writes the final score on the ribbon whose middle stands at `ribbon` in the frame.
    void showScore(engine::Vec2 ribbon);

    // A press shrinks a button to 0.9; a release finds it pressed below 0.95.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.95f;

    int chapter = 0;
    int stars = 1;
    int score = 0;
    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    FunnyNumber* bonusNumber = nullptr;
    FunnyNumber* scoreNumber = nullptr;
    engine::Node* btnMenu = nullptr;
    engine::Node* btnNext = nullptr;
    engine::Node* btnShare = nullptr;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
