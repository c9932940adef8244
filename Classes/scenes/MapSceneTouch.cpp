// The map's input: touches on the bar, the map bar's buttons and the level buttons, and the
// back key.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/store/SettingsStore.h"
#include "layers/PopupButtons.h"
#include "layers/StatusBarLayer.h"
#include "scenes/MapScene.h"
#include "scenes/MapSceneLayout.h"
#include "scenes/StartScene.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"

using namespace map_layout;

namespace {

// A locked level shakes its head: a few quick turns and back.
constexpr float kShakeStep = 0.05f;
constexpr float kShakeDegrees = 8;
// Marks the running shake so that shake() can find it on the button.
constexpr int kShakeTag = 0x5a;

// Turns to 8, −8, 8 and back to 0 degrees, 0.05 s each, 0.2 s in all. A tap during a shake is
// ignored, so two sets of turns never work on one button.
void shake(engine::Node* button) {
    if (button->getActionByTag(kShakeTag))
        return;
    engine::Action* shaking = engine::Sequence::create(engine::RotateTo::create(kShakeStep, kShakeDegrees),
                                                       engine::RotateTo::create(kShakeStep, -kShakeDegrees),
                                                       engine::RotateTo::create(kShakeStep, kShakeDegrees),
                                                       engine::RotateTo::create(kShakeStep, 0));
    shaking->setTag(kShakeTag);
    button->runAction(shaking);
}

}  // namespace

void MapScene::listenForInput() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touches->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touches->onTouchCancelled = [this](engine::Touch*) {
        // Taken away by the system: every pressed button goes back without acting.
        for (engine::Sprite* button : {backButton, dailyButton, shopButton, spinButton})
            button->setScale(scaleY);
        // A press on the daily button pauses it, so it has to be resumed here as well as on
        // release.
        dailyButton->resume();
        // Level buttons rest at scale 1, unlike the map bar's, which rest at scaleY. Entries of
        // the array may be null.
        for (engine::Sprite* button : levelButtons) {
            if (button)
                button->setScale(1);
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = engine::EventListenerKeyboard::forBackKey([this] { onBackKey(); }, false);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

// The first hit wins, in the order status bar, map bar, level buttons, so a bar button lying over
// the path takes the touch. No field records which button was pressed: its shrunken scale is the
// record, and the release methods look for it.
bool MapScene::onTouchBegan(engine::Touch* touch) {
    touchOnBar = statusBar->onTouchBegan(touch);
    if (touchOnBar)
        return true;
    const engine::Vec2 point = touch->getLocation();
    for (engine::Sprite* button : {backButton, dailyButton, shopButton, spinButton}) {
        if (PopupButtons::contains(button, point)) {
            button->setScale(scaleY * kPressScale);
            AudioMgr::playBubbleDockSound();
            // The button's running scale animation would overwrite the pressed scale, and the
            // release could then no longer tell that it was pressed.
            if (button == dailyButton)
                dailyButton->pause();
            return true;
        }
    }
    for (engine::Sprite* button : levelButtons) {
        if (button && PopupButtons::contains(button, point)) {
            button->setScale(kPressScale);
            AudioMgr::playBubbleDockSound();
            return true;
        }
    }
    return true;
}

// The status bar hears of the end of each touch, claimed or not. A touch it claimed goes no
// further; otherwise the map bar is asked before the level buttons.
void MapScene::onTouchEnded(engine::Touch* touch) {
    statusBar->onTouchEnded(touch);
    if (touchOnBar || releaseMapButton(touch->getLocation()))
        return;
    releaseLevelButton(touch);
}

bool MapScene::releaseMapButton(engine::Vec2 point) {
    auto released = [this](engine::Sprite* button) {
        // Only the button the touch pressed answers, and only when let go on it.
        if (button->getScaleX() >= scaleY * kReleaseThreshold)
            return false;
        // Restored before the callers test the point, so a finger let go elsewhere still leaves
        // the button at its normal size.
        button->setScale(scaleY);
        return true;
    };
    if (released(backButton)) {
        if (PopupButtons::contains(backButton, point)) {
            StartScene::goBackToTitle();
            AudioMgr::playBubbleBreakSound();
        }
        // True even when let go off the button: the touch was this button's and must not go on to
        // the level buttons.
        return true;
    }
    if (released(dailyButton)) {
        // Resumed before the point is tested, so the animation goes on whether or not the popup
        // opens.
        dailyButton->resume();
        if (PopupButtons::contains(dailyButton, point))
            openDailyLayer();
        return true;
    }
    if (released(shopButton)) {
        if (PopupButtons::contains(shopButton, point))
            openPeasShopLayer();
        return true;
    }
    if (released(spinButton)) {
        if (PopupButtons::contains(spinButton, point))
            openSpinLayer();
        return true;
    }
    return false;
}

void MapScene::releaseLevelButton(engine::Touch* touch) {
    // The distance is measured from where the touch began, and the limit itself still counts: 12
    // across and 16 up is exactly 20, a tap, while 21 straight up is a drag.
    const engine::Vec2 point = touch->getLocation();
    // A drag of the path carries the button along under the finger; only a tap opens a level.
    const bool tap = point.distance(touch->getStartLocation()) <= kTapSlop;
    for (int index = 0; index < kChapterCount; ++index) {
        engine::Sprite* button = levelButtons[static_cast<std::size_t>(index)];
        // Finds the pressed button by its scale, 0.95 against a limit of 0.98. Missing buttons are
        // skipped, and the first match ends the search whatever comes of it.
        if (!button || button->getScaleX() >= kReleaseThreshold)
            continue;
        button->setScale(1);
        if (!tap || !PopupButtons::contains(button, point))
            return;
        const int level = index + 1;
        // The flag is also up while rewards are still being shown, so neither a shake nor a second
        // start happens then.
        if (levelPopupOpen)
            return;
        if (!isPlayable(level)) {
            shake(button);
            return;
        }
        // Reported only for level 1 and only while the stored value is exactly 1; a value never
        // written reads as 0 and does not count.
        if (index == 0 && engine::SettingsStore::get().getIntegerForKey(profile::kHighPlayedChapter, 0) == 1)
            addScreenEvents(UserMoment::MapFirstLevelTap);
        openLevelStart(level);
        return;
    }
}

// Leads to the title as the back button does, but reports its own event first and plays the other
// sound.
void MapScene::onBackKey() {
    addScreenEvents(UserMoment::MapBackKey);
    StartScene::goBackToTitle();
    AudioMgr::playBubbleDockSound();
}
