#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;
namespace engine {
class Sprite;
class Touch;
}  // namespace engine

/// The daily sign-in reward: a week of seven day signs and one reward per calendar day,
/// growing along an unbroken streak of days (see DailyStreak). Collectable, the button
/// glows; collected, it shows "OK" and closes the popup.
class DailySignLayer : public engine::LayerColor {
public:
    /// What collecting one day of the week gives.
    struct DayReward {
        int peas;
        int item;  ///< booster 1 … 4, or 0 for none
        int count;
    };
    /// The reward of day 1 … 7 of the streak.
    static const DayReward& rewardOfDay(int day);

    /// The popup; `peasWidget` (may be absent) shows the player's peas and counts a reward.
    /// Yields nothing when its layout cannot be built.
    static DailySignLayer* create(FunnyNumber* peasWidget);
    using LayerColor::init;
    /// Builds the popup for today: the streak as stored, restarted when a day was missed or
    /// the week is complete, and the button collectable or collected.
    bool init(FunnyNumber* peasWidget);
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }

    /// Collects today's reward: stores it and the streak, and shows the day's sign taken.
    void getReward();
    /// Switches the popup to the collected state.
    void changeBtnFont();

    /// Presses close or the reward button, or closes when the touch is beside the frame.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button: close closes; the reward button collects, or closes once
    /// today's reward is taken.
    void onTouchEnded(engine::Touch* touch);
    /// Clears the opener's flag and removes the popup.
    void close();

    /// Days of the streak collected, today's included once taken.
    int getSerialDay() const { return serialDay; }
    /// True once today's reward is taken.
    bool isCollectedToday() const { return collectedToday; }
    /// The glow behind a collectable button (nullptr once collected).
    engine::Sprite* getButtonGlow() const { return buttonGlow; }
    /// The glow behind the picture of the day a collection takes (nullptr once collected).
    engine::Sprite* getTodayGlow() const { return todayGlow; }

private:
    // Buttons shrink to 0.9 when pressed and count as pressed below 0.95.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.95f;

    /// The reward button's release.
    void rewardClicked();
    /// Shows a day's sign as taken.
    void showTaken(int day);
    /// The bounce and the flash of the day just taken.
    void celebrate(int day);
    /// Marks the day a collection would take: a glow behind its picture, and a gentle swell.
    void showToday(int day);
    /// A glow behind `parent`'s content that fades out and in again for ever; nullptr when
    /// the picture is missing.
    static engine::Sprite* breathingGlow(engine::Node* parent, float scaleX, float scaleY);

    engine::RefPtr<FunnyNumber> peasWidget;
    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    engine::Node* closeButton = nullptr;
    engine::Node* rewardButton = nullptr;
    std::vector<engine::Node*> daySigns;  // day 1 … 7
    int serialDay = 0;
    bool collectedToday = false;
    bool celebrating = false;  // the reward just taken is still being shown
    engine::Sprite* buttonGlow = nullptr;
    engine::Sprite* todayGlow = nullptr;  // behind today's sign until it is taken
    engine::Node* todaySign = nullptr;    // swelling gently until it is taken
    OpenerFlag opener;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
