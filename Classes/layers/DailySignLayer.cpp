/*
 * Gives out one reward a day along a seven-day streak. init works out from the stored day and date
 * how far the streak has come, marks those days taken and, if today is still open, lights the next
 * one. A release on the reward button collects through getReward, which stores the reward and
 * streak together before the celebration; a later release closes the popup. serialDay is the
 * number of days already taken, so the day on offer is serialDay + 1, while the signs and rewards
 * are indexed from 0.
 */
#include "layers/DailySignLayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "utility/AudioMgr.h"
#include "utility/DailyStreak.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"
#include "utility/TimeRecorder.h"

namespace {

namespace names = layout_names::daily;

constexpr int kHammer = 1, kPaint = 2, kAimingLine = 3, kBomb = 4;
// Each row is peas, item and count, with day 1 first. A 0 in peas or item means that part is not
// given, so the last row grants both: 90 peas and two of item 4.
constexpr std::array<DailySignLayer::DayReward, DailyStreak::kDaysInWeek> kRewards = {{
    {50, 0, 0},
    {0, kHammer, 1},
    {0, kPaint, 2},
    {90, 0, 0},
    {0, kBomb, 1},
    {0, kAimingLine, 3},
    {90, kBomb, 2},
}};
// The daily reward reads a balance that was never written as 0.
constexpr int kPeasReadDefault = 0;

constexpr const char* kCollectedLabelFrame = "font_ok.png";
constexpr const char* kTakenFrame = "daily_reward_got1.png";
constexpr const char* kLastDayTakenFrame = "daily_reward_got2.png";

// The glow behind a collectable button breathes: out in 1 s, in again in 1 s.
constexpr const char* kGlowFrame = "buylife_light.png";
// A negative order draws the glow behind the parent it is added to.
constexpr int kGlowZ = -1;
constexpr float kGlowScaleX = 1.6f, kGlowScaleY = 0.7f;
constexpr float kGlowFadeSeconds = 1.0f;
// Today's day sign glows the same way behind its picture and swells gently until it is taken.
constexpr float kTodayGlowScale = 0.7f;
constexpr float kTodayPulseScale = 1.06f;
constexpr float kTodayPulseSeconds = 0.5f;
constexpr int kTodayPulseTag = 1;

// The day just taken bounces, and a flash behind its picture fades away.
struct BounceStep {
    float seconds;
    float scale;
};
constexpr std::array<BounceStep, 5> kBounce = {
    {{0.05f, 0.9f}, {0.05f, 1.15f}, {1.0f / 15, 0.98f}, {1.0f / 15, 1.11f}, {1.0f / 15, 1.0f}}};
// The sum of the times in kBounce, 0.05 + 0.05 + 0.2 = 0.3 s, written out by hand; it has to
// follow any change there, as it decides how long a tap is held off.
constexpr float kBounceSeconds = 0.05f + 0.05f + 3.0f / 15;
constexpr float kFlashScale = 0.4f;
constexpr float kFlashFadeSeconds = 0.8f;
constexpr const char* kCelebrationKey = "dailyCelebration";

// A collected day counts up over a second on the peas display.
constexpr int kCreditFrames = 60;

}  // namespace

// Days outside the week are pulled to its ends: day 0 gives the first row and day 9 the seventh,
// so the index stays within the table.
const DailySignLayer::DayReward& DailySignLayer::rewardOfDay(int day) {
    const int index = std::clamp(day, 1, DailyStreak::kDaysInWeek) - 1;
    return kRewards[static_cast<std::size_t>(index)];
}

DailySignLayer* DailySignLayer::create(FunnyNumber* peasWidget) {
    return engine::createAndInit<DailySignLayer>(peasWidget);
}

bool DailySignLayer::init(FunnyNumber* widget) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, names::kFile, PopupLayout::heightScale()))
        return false;
    peasWidget = widget;
    collectedToday = false;
    popFrame = layout.find(names::kFrame);
    closeButton = layout.find(names::kClose);
    rewardButton = layout.find(names::kRewardButton);
    // A sign missing from the layout is stored as a null entry, which keeps day n at index n - 1.
    for (int day = 1; day <= DailyStreak::kDaysInWeek; ++day)
        daySigns.push_back(layout.find(names::kSignPrefix + std::to_string(day)));

    engine::SettingsStore& store = engine::SettingsStore::get();
    const DailyStreak streak =
        DailyStreak::on(store.getIntegerForKey(profile::kDailyRewardSerialDay, 0),
                        store.getIntegerForKey(profile::kDailyRewardLastDate, profile::kNoDate),
                        TimeRecorder::getCurrentDateCode());
    serialDay = streak.serialDay;
    // A broken streak is written back as soon as the popup opens, whether or not the player then
    // collects.
    if (streak.restarted)
        store.setIntegerForKey(profile::kDailyRewardSerialDay, 0);
    // No glow or pulse exists yet, so this only sets collectedToday and swaps the label. It has to
    // come before the test further down that decides whether today is lit.
    if (streak.collectedToday)
        changeBtnFont();
    // With serialDay 3, signs 1 to 3 are shown as taken; with 0, none is.
    for (int day = 1; day <= serialDay; ++day)
        showTaken(day);

    buttons.setPressOrder({closeButton, rewardButton});
    buttons.setReleaseOrder(
        {{closeButton, [this] { close(); }}, {rewardButton, [this] { rewardClicked(); }}});
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { close(); });

    // After three days taken, day 4 is the one lit. When today is already collected, neither glow
    // nor pulse is made.
    if (!collectedToday) {
        if (rewardButton)
            buttonGlow = breathingGlow(rewardButton, kGlowScaleX, kGlowScaleY);
        showToday(serialDay + 1);
    }
    return true;
}

// The glow becomes a child centred on the parent, so it moves and scales with it. nullptr comes
// back when the picture is not available, and callers simply go without.
engine::Sprite* DailySignLayer::breathingGlow(engine::Node* parent, float scaleX, float scaleY) {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(kGlowFrame);
    if (!glow)
        return nullptr;
    const engine::Size size = parent->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    glow->setScale(scaleX, scaleY);
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kGlowFadeSeconds), engine::FadeIn::create(kGlowFadeSeconds))));
    parent->addChild(glow, kGlowZ);
    return glow;
}

void DailySignLayer::showToday(int day) {
    // The clamp keeps the index inside the seven signs: day 8 would light the seventh.
    todaySign = daySigns[static_cast<std::size_t>(std::clamp(day, 1, DailyStreak::kDaysInWeek) - 1)];
    if (!todaySign)
        return;
    if (engine::Node* picture = todaySign->getChildByName(names::kSignPicture))
        todayGlow = breathingGlow(picture, kTodayGlowScale, kTodayGlowScale);
    engine::Action* pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kTodayPulseSeconds, kTodayPulseScale),
                                 engine::ScaleTo::create(kTodayPulseSeconds, 1.0f)));
    // The tag lets changeBtnFont end this endless pulse without stopping other actions on the
    // sign.
    pulse->setTag(kTodayPulseTag);
    todaySign->runAction(pulse);
}

// Serves both a popup opened after today's reward was taken and the moment of collecting. Each
// pointer is cleared once its glow or pulse has been ended, so calling it again does no harm.
void DailySignLayer::changeBtnFont() {
    collectedToday = true;
    if (rewardButton) {
        if (auto* label = dynamic_cast<engine::Sprite*>(rewardButton->getChildByName(names::kRewardLabel)))
            label->setSpriteFrame(kCollectedLabelFrame);
    }
    if (buttonGlow) {
        buttonGlow->removeFromParent();
        buttonGlow = nullptr;
    }
    if (todayGlow) {
        todayGlow->removeFromParent();
        todayGlow = nullptr;
    }
    if (todaySign) {
        todaySign->stopActionByTag(kTodayPulseTag);
        // The pulse can be stopped anywhere between 1.0 and 1.06, so the size is put back by hand.
        todaySign->setScale(1.0f);
        todaySign = nullptr;
    }
}

void DailySignLayer::getReward() {
    if (collectedToday)
        return;
    // Sets collectedToday before anything is granted, so a second call returns at the guard above.
    // It also ends the pulse, which would otherwise work against the bounce celebrate starts on
    // the same sign.
    changeBtnFont();
    const int day = serialDay + 1;
    const DayReward& reward = rewardOfDay(day);
    {
        // The day, its reward and the streak in one save: a game ended in between never marks
        // the day taken without its reward.
        const engine::SettingsBatch together;
        TimeRecorder::recordCurrentDate(profile::kDailyRewardLastDate);
        // The reward is added to the stored balance first, and the result is what the display
        // counts up to.
        if (reward.peas > 0)
            Rewards::showPeas(peasWidget.get(), Rewards::addPeas(reward.peas, kPeasReadDefault),
                              kCreditFrames, 0);
        if (reward.item > 0)
            Rewards::addItems(reward.item, reward.count);
        serialDay = day;
        engine::SettingsStore::get().setIntegerForKey(profile::kDailyRewardSerialDay, serialDay);
    }
    celebrate(day);
    showTaken(day);
}

void DailySignLayer::celebrate(int day) {
    AudioMgr::energyfulSound();
    // Set and scheduled before the sign is looked up, so the flag falls back after 0.3 s even if
    // the layout lacks that sign.
    celebrating = true;
    scheduleOnce([this](float) { celebrating = false; }, kBounceSeconds, kCelebrationKey);
    engine::Node* sign = daySigns[static_cast<std::size_t>(day - 1)];
    if (!sign)
        return;
    std::vector<engine::FiniteTimeAction*> bounce;
    for (const BounceStep& step : kBounce)
        bounce.push_back(engine::ScaleTo::create(step.seconds, step.scale));
    // The last step is scale 1.0, so the sign ends at its normal size.
    sign->runAction(engine::Sequence::createWithVector(bounce));
    engine::Node* picture = sign->getChildByName(names::kSignPicture);
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(kGlowFrame);
    if (picture && flash) {
        const engine::Size size = picture->getContentSize();
        flash->setPosition(size.width / 2, size.height / 2);
        flash->setScale(kFlashScale);
        // The flash takes itself off the picture after 0.8 s, well after the bounce has ended, so
        // nothing has to keep a pointer to it.
        flash->runAction(engine::Sequence::create(engine::FadeOut::create(kFlashFadeSeconds),
                                                  engine::RemoveSelf::create()));
        picture->addChild(flash, kGlowZ);
    }
}

// The day must be 1 to 7, as the index is not clamped here. A missing sign, or one that is not a
// sprite, fails the cast and is passed over.
void DailySignLayer::showTaken(int day) {
    if (auto* sign = dynamic_cast<engine::Sprite*>(daySigns[static_cast<std::size_t>(day - 1)]))
        sign->setSpriteFrame(day == DailyStreak::kDaysInWeek ? kLastDayTakenFrame : kTakenFrame);
}

// The first release collects and a later one closes, but releases in the 0.3 s of the bounce do
// nothing.
void DailySignLayer::rewardClicked() {
    if (!collectedToday)
        getReward();
    else if (!celebrating)  // a tap right after collecting lets the player see the reward first
        close();
}

void DailySignLayer::onTouchBegan(engine::Touch* touch) {
    if (buttons.press(touch->getLocation()))
        return;
    // If the layout has no frame, a touch that misses both buttons closes the popup.
    if (!popFrame || !PopupButtons::contains(popFrame, touch->getLocation())) {
        AudioMgr::playBubbleDockSound();
        close();
    }
}

void DailySignLayer::onTouchEnded(engine::Touch* touch) {
    buttons.release(touch->getLocation());
}

// Nothing is stored here, so closing without collecting does not mark the day as taken.
void DailySignLayer::close() {
    buttons.setEnabled(false);
    opener.clear();
    removeFromParent();
}
